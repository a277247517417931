#!/usr/bin/python3
"""Undo follows every change of the ticker, made anywhere: after a click on a sample line of
the Designer, a typed Width is still a step of Edit > Undo. Undoing back to the saved ticker
clears the "modified" mark of the status line; Redo sets it again."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
from journey import run, wait_for  # noqa: E402
from journey.screen import Element, walk  # noqa: E402


def edit_menu_item(app, starting):
    """Opens Edit and returns the shown item whose caption starts with starting."""
    app.main.find("Edit", "menu item").click()

    def look():
        for window in [app.app_acc()] + app.windows():
            for acc in walk(window):
                if acc.getRoleName() == "menu item" and (acc.name or "").replace("&", "").startswith(starting):
                    _, _, width, height = acc.queryComponent().getExtents(0)
                    if width > 0 and height > 0:
                        return acc
        return None
    acc = wait_for(look, f"the Edit menu's '{starting}' item", 10)
    return Element(app, acc, f"menu item '{acc.name}'")


def set_width(app, main, width):
    main.field("Width:").type(str(width))
    app.key("Return")
    wait_for(lambda: main.field("Width:").text == str(width), f"the width to read {width}")


def status(main, text):
    wait_for(lambda: main.has(text, "label"), f"the status line to say '{text}'", 10)


def session(j):
    app = j.start_program()
    app.window("Quick Tips").click_button("Close")
    main = app.main
    main.find("Designer", "page tab").click()

    j.step("Click the Author Text sample line, then type a width")
    main.find("Author Text", "label").click()
    set_width(app, main, 310)
    undo = edit_menu_item(app, "Undo")
    j.check(undo.enabled and undo.name.replace("&", "") == "Undo Width 310",
            f"Edit offers '{undo.name}' (enabled: {undo.enabled})")
    undo.click()
    wait_for(lambda: main.field("Width:").text == "200", "Undo to bring back the width of a new ticker")
    status(main, "Untitled")

    j.step("Save, change the width, undo back to the saved ticker")
    set_width(app, main, 320)
    app.click("Save...")
    app.dialog("Save").type_path(j.world.path("Documents", "t.xml"))
    app.window("Files").dismiss()
    status(main, "t.xml")
    set_width(app, main, 330)
    status(main, "t.xml \u2014 modified")
    edit_menu_item(app, "Undo").click()
    wait_for(lambda: main.field("Width:").text == "320", "Undo to bring back the saved width")
    status(main, "t.xml")
    edit_menu_item(app, "Redo").click()
    wait_for(lambda: main.field("Width:").text == "330", "Redo to set the width again")
    status(main, "t.xml \u2014 modified")

    j.step("Exit: the question is asked for the redone change")
    app.menu("File", "Exit")
    app.answer("Save changes to current file?", "No")
    j.close_program()


run("edit_history", session, timeout=180)
