#!/usr/bin/python3
"""A ticker saved in one session is reopened from the recent-files list in the next; closing
with unsaved changes asks first: Cancel keeps the program open, No closes it and keeps the
file as it was saved."""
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
    path = j.world.path("Documents", "harbour.xml")

    j.step("First session: tick a feed, save, exit")
    app = j.start_program()
    app.window("Quick Tips").click_button("Close")
    tick(app.main, "BBC News - World")
    app.click("Save...")
    app.dialog("Save").type_path(path)
    app.window("Files").dismiss()
    app.menu("File", "Exit")
    j.close_program()

    j.step("Second session: File > Reopen > 1 harbour.xml")
    app = j.start_program()
    app.window("Quick Tips").click_button("Close")
    main = app.main
    app.menu("File", "Reopen", "1 harbour.xml")
    wait_for(lambda: main.item("BBC News - World").checked, "the reopened ticker's feed to show ticked")
    j.check(not main.item("Sky News - World").checked, "an unticked feed stays unticked")

    j.step("A change, then close the window: Cancel keeps it open")
    tick(main, "Sky News - World")
    main.click(at=(main.extents()[2] // 2, -8))  # the title bar, so the window manager's key reaches it
    app.key("alt+F4")
    app.answer(SAVE_QUESTION, "Cancel")
    j.check(app.program_alive() and app.has_window("Velmora RSS Tickerine 4.5"), "the program stays open")

    j.step("Close again and answer No: the program ends, the file keeps the saved ticker")
    app.key("alt+F4")
    app.answer(SAVE_QUESTION, "No")
    j.close_program()
    urls = [v for k, v in settings_of(path).items() if k.startswith("newsurl")]
    j.check(urls == ["https://feeds.bbci.co.uk/news/world/rss.xml"], f"the saved file is unchanged: {urls}")


run("reopen_and_close", session, timeout=180)
