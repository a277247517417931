#!/usr/bin/python3
"""A ticker saved as "Sports Ticker.xml" is written in lower case and File > Reopen finds it;
closing with changes, Yes, then Cancel in the Save dialog keeps the window and the change."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
from journey import run, wait_for  # noqa: E402
from journey.files import settings_of  # noqa: E402

SAVE_QUESTION = "Save changes to current file?"


def tick(main, feed):
    row = main.item(feed)
    row.click(at=(10, row.extents()[3] // 2))
    wait_for(lambda: row.checked, f"'{feed}' to be ticked")


def session(j):
    documents = j.world.path("Documents")
    app = j.start_program()
    app.window("Quick Tips").click_button("Close")
    main = app.main

    j.step("Tick a feed and save as 'Sports Ticker.xml'")
    tick(main, "BBC News - World")
    app.click("Save...")
    app.dialog("Save").type_path(os.path.join(documents, "Sports Ticker.xml"))
    app.window("Files").dismiss()
    written = os.path.join(documents, "sports ticker.xml")
    j.check(os.path.isfile(written), "the settings file is written in lower case")

    j.step("A change, close the window, Yes, then Cancel in the Save dialog")
    tick(main, "Sky News - World")
    main.click(at=(main.extents()[2] // 2, -8))  # the title bar, so the window manager's key reaches it
    app.key("alt+F4")
    app.answer(SAVE_QUESTION, "Yes")
    app.dialog("Save").dismiss()
    j.check(app.program_alive() and app.has_window("Velmora RSS Tickerine 4.5"), "the program stays open")
    j.check(main.item("Sky News - World").checked, "the change is still there")
    wait_for(lambda: main.has("sports ticker.xml \u2014 modified", "label"), "the status line to say modified")
    urls = [v for k, v in settings_of(written).items() if k.startswith("newsurl")]
    j.check(urls == ["https://feeds.bbci.co.uk/news/world/rss.xml"], f"the file is as it was saved: {urls}")

    j.step("File > Reopen > 1 sports ticker.xml, without the change")
    app.menu("File", "Reopen", "1 sports ticker.xml")
    app.answer(SAVE_QUESTION, "No")
    wait_for(lambda: not main.item("Sky News - World").checked, "the unsaved tick to go")
    j.check(main.item("BBC News - World").checked, "the reopened ticker's feed is ticked")
    wait_for(lambda: main.has("sports ticker.xml", "label"), "the status line to name the reopened file")

    j.step("Exit asks nothing for an unchanged ticker")
    app.menu("File", "Exit")
    j.close_program()


run("save_questions", session, timeout=180)
