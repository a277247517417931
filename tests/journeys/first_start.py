#!/usr/bin/python3
"""First start: close the tips, tick three feeds, design a 468 x 60 ticker that scrolls left and
right, and save it into a new folder. The output set is there and the settings say what was
chosen."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
from journey import run, wait_for  # noqa: E402
from journey.files import settings_of  # noqa: E402

FEEDS = ["BBC News - World", "The New York Times - World", "The Guardian - World News"]


def session(j):
    app = j.start_program()
    j.step("The tips show at first start; close them")
    app.window("Quick Tips").click_button("Close")
    main = app.main

    j.step("Tick three feeds")
    for feed in FEEDS:
        row = main.item(feed)
        row.click(at=(10, row.extents()[3] // 2))  # the row's check box
        wait_for(lambda: row.checked, f"'{feed}' to be ticked")

    j.step("Designer: 468 x 60, Left and Right, a background colour")
    main.find("Designer", "page tab").click()
    for label, value in (("Width:", "468"), ("Height:", "60")):
        main.field(label).type(value)
        app.key("Tab")
        wait_for(lambda: main.field(label).text == value, f"'{label}' to show {value}")
    j.step("Edit > Undo takes the height back; Redo sets it again")
    app.menu("Edit", "Undo Height 60")
    wait_for(lambda: main.field("Height:").text != "60", "the height to go back")
    app.menu("Edit", "Redo Height 60")
    wait_for(lambda: main.field("Height:").text == "60", "the height to be 60 again")
    main.choose("Scroll Direction:", "Left and Right")
    main.field("Background Color:").click()
    colours = app.window("Select Color")
    colours.field("HTML:").type("#336699")
    app.key("Return")
    colours.wait_closed()

    j.step("The headline sample is selected: its font size")
    main.choose("Font Size:", "14")
    wait_for(lambda: not app.alerts() and main.field("Font Size:").name == "14",
             "the headline's font size to show 14, without a message", 10)

    j.step("Save into a new folder")
    app.click("Save...")
    save = app.dialog("Save")
    save.click_button("Create New Folder")
    app.type("Ticker Output")  # the new folder's name, edited in place
    app.key("Return")
    folder = j.world.path("Documents", "Ticker Output")
    wait_for(lambda: os.path.isdir(folder), "the new folder")
    save.type_path(os.path.join(folder, "news.xml"))
    files = app.window("Files")
    j.step("The Files window lists the set; close it")
    for name in ("news.xml", "news.html", "news.js"):
        files.item(name)
    files.dismiss()

    j.step("The output set is in the new folder and its settings say what was chosen")
    present = sorted(os.listdir(folder))
    for name in ("news.xml", "news.html", "news.js", "news.php"):
        j.check(name in present, f"{name} written (folder holds {present})")
    settings = settings_of(os.path.join(folder, "news.xml"))
    for attribute, value in (("mainwidth", "468"), ("mainheight", "60"), ("newshorz", "true"),
                             ("entrybkcolor", "0x336699")):
        j.check(settings.get(attribute) == value, f'{attribute}="{settings.get(attribute)}" (chose {value})')
    urls = [value for key, value in settings.items() if key.startswith("newsurl")]
    j.check(len(urls) == 3, f"three feed addresses saved: {urls}")
    j.check(settings.get("titlefontsize") == "14", f'titlefontsize="{settings.get("titlefontsize")}"')

    j.step("Exit from the File menu: nothing unsaved, so no question")
    app.menu("File", "Exit")
    j.close_program()


run("first_start", session)
