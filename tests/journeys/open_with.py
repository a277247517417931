#!/usr/bin/python3
"""Open With: the file manager starts `tickerine FILE`, which opens the ticker; a second start
with another file, while the program runs, hands that file to the running program, which
opens it, and ends without a window of its own."""
import os
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
from journey import run, wait_for  # noqa: E402

BBC = ("BBC News - World", "https://feeds.bbci.co.uk/news/world/rss.xml")
SKY = ("Sky News - World", "https://feeds.skynews.com/feeds/rss/world.xml")


def write_ticker(j, name, feed):
    """A ticker settings file showing one feed, made from the tests' default ticker."""
    root = ET.parse(os.path.join(j.source, "tests", "data", "ticker", "default.xml")).getroot()
    root.set("newsurl1", feed[1])
    path = j.world.path("Documents", name)
    ET.ElementTree(root).write(path, encoding="UTF-8", xml_declaration=True)
    return path


def session(j):
    first = write_ticker(j, "harbour.xml", BBC)
    write_ticker(j, "lighthouse.xml", SKY)

    j.step("Start with a file, as Open With does")
    app = j.start_program(first)
    app.window("Quick Tips").click_button("Close")
    main = app.main
    wait_for(lambda: main.item(BBC[0]).checked, "the file's feed to show ticked")

    j.step("A second start, with a path relative to its folder, hands the file over and ends")
    w = j.world
    second = w.spawn("second-start", [os.path.join(w.program, "tickerine"), os.path.join("Documents", "lighthouse.xml")],
                     env=w.env(QT_QPA_PLATFORM="xcb", QTWEBENGINE_DISABLE_SANDBOX="1"))
    wait_for(lambda: second.poll() is not None, "the second start to end", 20)
    j.check(second.returncode == 0, f"the second start ended with status {second.returncode}")
    wait_for(lambda: main.item(SKY[0]).checked, "the handed-over file's feed to show ticked")
    j.check(not main.item(BBC[0]).checked, "the first file's feed is no longer ticked")
    j.check(len(app.windows()) == 1, f"one window shows: {[w.name for w in app.windows()]}")

    j.step("Exit")
    app.menu("File", "Exit")
    j.close_program()


run("open_with", session)
