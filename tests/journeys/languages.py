#!/usr/bin/python3
"""The program in the user's language: under German the menus and Qt's own file dialog are
German; under Arabic the main window reads right to left (its menus and tool bar mirrored)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
from journey import run  # noqa: E402
from journey import screen  # noqa: E402


def left(element):
    return element.extents()[0]


def language(code):
    return {"LANG": f"{code}.UTF-8", "LC_ALL": f"{code}.UTF-8", "LANGUAGE": ""}


def session(j):
    j.step("German: menus, tool bar and Qt's file dialog")
    app = j.start_program(**language("de_DE"))
    app.window("Kurztipps").click_button("Schließen")
    main = app.window("Velmora RSS Tickerine 4.5", "frame")
    for menu in ("&Datei", "&Bearbeiten", "&Hilfe"):
        main.find(menu.replace("&", ""), "menu item")
    main.find("Meine Nachrichten", "check box")
    main.find("Designer", "page tab")
    app.click("Öffnen ...")
    dialog = app.dialog("Öffnen")
    dialog.find("Abbrechen", "push button")
    dialog.click_button("Abbrechen")
    dialog.wait_closed()
    app.menu("Datei", "Beenden")
    j.close_program()

    j.step("Arabic: the window mirrors")
    app = j.start_program(**language("ar_EG"))
    app.window("نصائح سريعة").click_button("إغلاق")
    main = app.window("Velmora RSS Tickerine 4.5", "frame")
    file_menu, help_menu = main.find("ملف", "menu item"), main.find("مساعدة", "menu item")
    j.check(left(file_menu) > left(help_menu), "the first menu stands at the right")
    new, open_ = main.find("جديد", "push button"), main.find("فتح ...", "push button")
    j.check(left(new) > left(open_), "the tool bar starts at the right")
    app.menu("ملف", "خروج")
    j.close_program()


run("languages", session)
