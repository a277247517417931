#!/usr/bin/python3
"""My News: two entries, one with bold text and one with a link made in the Insert Link
window; Save; Preview shows the entries moving."""
import glob
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
from journey import run, wait_for  # noqa: E402


def write_entry(app, main, headline, text):
    main.field("Headline:").type(headline)
    main.field("Author:").type("Harbour Office")
    memo = memo_box(main)
    memo.type(text)
    return memo


def memo_box(main):
    """The entry's text box: the tallest text box of the My News page."""
    boxes = [b for b in main.all("text") if b.extents()[3] > 60]
    return max(boxes, key=lambda b: b.extents()[3])


def preview_pictures_differ(app, window_id, first):
    picture = app.picture(window_id)
    return picture != first and picture


def session(j):
    app = j.start_program()
    app.window("Quick Tips").click_button("Close")
    main = app.main
    main.find("My News", "check box").click()  # the tool bar's view button
    main.field("Headline:")

    j.step("First entry: its text in bold")
    memo = write_entry(app, main, "Harbour opens", "The new harbour opens on Monday")
    app.key("ctrl+a")
    main.click_button("B")
    wait_for(lambda: memo.text == "<b>The new harbour opens on Monday</b>", "the text to be bold")
    main.click_button("Save Entry")
    wait_for(lambda: main.field("Headline:").text == "", "the editor to clear for the next entry")

    j.step("Second entry: a link made with Insert Link")
    memo = write_entry(app, main, "Ferry timetable", "The summer timetable is out. Read more")
    app.key("ctrl+shift+Left", "ctrl+shift+Left")
    main.click_button("Add Link")
    link = app.window("Insert Link")
    link.field("URL:").type("https://harbour.example/ferry")
    link.click_button("Ok")
    link.wait_closed()
    wait_for(lambda: 'href="https://harbour.example/ferry"' in memo.text and "Read more</a>" in memo.text,
             "the link in the entry's text")
    main.click_button("Save Entry")
    main.find("News History", "page tab").click()
    for headline in ("Harbour opens", "Ferry timetable"):
        main.item(headline)

    j.step("Save: the news file holds both entries with their markup")
    folder = j.world.path("Documents")
    app.click("Save...")
    app.dialog("Save").type_path(os.path.join(folder, "harbour.xml"))
    app.window("Files").dismiss()
    news = [p for p in glob.glob(os.path.join(folder, "harbour*")) if "<rss" in open(p, errors="replace").read()]
    j.check(len(news) == 1, f"one news file written: {news}")
    text = open(news[0]).read()
    for expected in ("Harbour opens", "Ferry timetable", "&lt;b&gt;The new harbour opens on Monday&lt;/b&gt;",
                     "harbour.example/ferry"):
        j.check(expected in text, f"the news file holds {expected!r}")

    j.step("Preview: the entries move")
    app.click("Preview")
    preview = app.window("Preview", timeout=60)
    window_id = wait_for(lambda: preview.x_window(), "the preview window on the screen")
    # The page is drawn once it is more than one colour; then it must change by itself.
    first = wait_for(lambda: app.picture(window_id, drawn=True), "the preview to draw the ticker", 60)
    started = time.monotonic()
    wait_for(lambda: preview_pictures_differ(app, window_id, first), "the preview's entries to move", 30)
    j.log(f"the preview changed within {time.monotonic() - started:.1f} s")
    app.world.x("import", "-window", str(window_id), os.path.join(j.folder, "preview.png"), timeout=30)

    j.step("Exit: the ticker was saved, so nothing is asked")
    app.menu("File", "Exit")
    j.close_program()


run("my_news", session)
