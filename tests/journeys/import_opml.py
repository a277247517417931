#!/usr/bin/python3
"""Importing an OPML file: its feeds join the list, and a ticked one is saved with the ticker
(and the imported feeds are still there at the next start)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
from journey import run, wait_for  # noqa: E402
from journey.files import settings_of  # noqa: E402

OPML = """<?xml version="1.0" encoding="UTF-8"?>
<opml version="1.0">
  <head><title>Harbour feeds</title></head>
  <body>
    <outline text="Harbour Radio" title="Harbour Radio" type="rss" xmlUrl="https://harbour.example/radio.rss"/>
    <outline text="Lighthouse Weekly" title="Lighthouse Weekly" type="rss" xmlUrl="https://lighthouse.example/weekly.xml"/>
  </body>
</opml>
"""


def session(j):
    opml = j.world.path("Documents", "harbour.opml")
    with open(opml, "w") as f:
        f.write(OPML)
    app = j.start_program()
    app.window("Quick Tips").click_button("Close")
    main = app.main

    j.step("File > Import OPML File...")
    app.menu("File", "Import OPML File...")
    app.dialog("Open").type_path(opml)
    app.answer("Import Complete.", "OK")
    for feed in ("Harbour Radio", "Lighthouse Weekly"):
        main.item(feed)

    j.step("Tick an imported feed and save")
    row = main.item("Lighthouse Weekly")
    row.click(at=(10, row.extents()[3] // 2))
    wait_for(lambda: row.checked, "the imported feed to be ticked")
    path = j.world.path("Documents", "imported.xml")
    app.click("Save...")
    app.dialog("Save").type_path(path)
    app.window("Files").dismiss()
    urls = [v for k, v in settings_of(path).items() if k.startswith("newsurl")]
    j.check(urls == ["https://lighthouse.example/weekly.xml"], f"the ticked imported feed is saved: {urls}")
    app.menu("File", "Exit")
    j.close_program()

    j.step("The imported feeds are there at the next start")
    app = j.start_program()
    app.window("Quick Tips").click_button("Close")
    for feed in ("Harbour Radio", "Lighthouse Weekly"):
        app.main.item(feed)
    app.menu("File", "Exit")
    j.close_program()


run("import_opml", session)
