#!/usr/bin/python3
"""The program on a Wayland compositor (weston, headless, with no X display to fall back on):
it runs natively; each small window belongs to the window that opened it, so the compositor
keeps it in front (Quick Tips, Add News Feed, Insert Link, HTML, My Sites, Proxy Server, the
wizard, Remote Server with its password question, Files, About); what it keeps of its place on closing (Wayland tells no position) puts the window on
the screen at the next start under X11; and a first start on a small screen, where the window
opens maximised beside the compositor's panel, keeps to the size the compositor gives (a larger
window is cut off by the compositor). Driven through the accessibility bus: no X server
carries the input here."""
import os
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
from journey import run, wait_for  # noqa: E402
from journey import wayland  # noqa: E402
from journey.files import MAIN_WINDOW, frame_of_placement, store_path, store_profiles, stored_value  # noqa: E402

MAIN = "Velmora RSS Tickerine 4.5"
SCREEN = (1280, 1024)


def write_ticker(j, name):
    root = ET.parse(os.path.join(j.source, "tests", "data", "ticker", "default.xml")).getroot()
    path = j.world.path("Documents", name)
    ET.ElementTree(root).write(path, encoding="UTF-8", xml_declaration=True)
    return path


def menu(app, name, item):
    """Opens the main window's menu name and chooses item, through their actions."""
    app.main.find(name, "menu item").act("ShowMenu")
    wait_for(lambda: app._menu_item(item), f"'{item}' in the {name} menu").act("Press")


def session(j):
    # A port nothing listens on: the Remote Server window opens and says it cannot connect.
    store_profiles(j.world, {"Harbour": {"HostName": "127.0.0.1", "Port": "9", "UserName": "harbour"}})
    ticker = write_ticker(j, "harbour.xml")
    j.world.start_wayland(f"{SCREEN[0]}x{SCREEN[1]}")

    j.step("Start on Wayland with a ticker file")
    app = j.start_program(ticker, wayland=True)
    log = os.path.join(j.folder, "tickerine.stderr")

    def check_owner(title, owner_title):
        def owned():
            window = wayland.titled(log, title)
            return window and window.parent and window.parent.title == owner_title
        try:
            wait_for(owned, f"'{title}' to belong to '{owner_title}'", 5)
        except AssertionError:
            pass
        window = wayland.titled(log, title)
        j.check(window is not None and window.parent is not None and window.parent.title == owner_title,
                f"{window or title} belongs to '{owner_title}' on the compositor (its parent: "
                f"{window.parent if window else None})")

    main = app.main
    j.check(wayland.titled(log, MAIN) is not None, "the main window is a Wayland window (xdg_toplevel)")
    tips = app.window("Quick Tips")
    check_owner("Quick Tips", MAIN)
    tips.find("Close", "push button").act("Press")
    tips.wait_closed()

    j.step("Add News Feed, and Insert Link in the My News view")
    main.find("Add", "push button").act("Press")
    add_feed = app.window("Add News Feed")
    check_owner("Add News Feed", MAIN)
    add_feed.find("Cancel", "push button").act("Press")
    add_feed.wait_closed()
    main.find("My News", "check box").act("Toggle")
    main.find("My News", "page tab").act("Press", "Switch")
    main.find("Add Link", "push button").act("Press")
    link = app.window("Insert Link")
    check_owner("Insert Link", MAIN)
    link.find("Cancel", "push button").act("Press")
    link.wait_closed()
    main.find("News Feeds", "check box").act("Toggle")

    j.step("Get Code")
    main.find("Get Code", "push button").act("Press")
    html = app.window("HTML")
    check_owner("HTML", MAIN)
    html.find("Close", "push button").act("Press")
    html.wait_closed()

    j.step("Publish: My Sites, Proxy Server, the wizard, Remote Server")
    main.find("Publish", "push button").act("Press")
    app.dialog("Save").find("Save", "push button").act("Press")
    app.alert("already exists").find("Yes", "push button").act("Press")
    sites = app.window("My Sites")
    check_owner("My Sites", MAIN)
    sites.find("Proxy Setup", "push button").act("Press")
    proxy = app.window("Proxy Server")
    check_owner("Proxy Server", "My Sites")
    proxy.find("Cancel", "push button").act("Press")
    proxy.wait_closed()
    sites.find("Add", "push button").act("Press")
    wizard = app.window("Server Profile Wizard")
    check_owner("Server Profile Wizard", "My Sites")
    wizard.find("Cancel", "push button").act("Press")
    wizard.wait_closed()
    sites.item("Harbour").act("Toggle")
    sites.find("Connect", "push button").act("Press")
    remote = app.window("Remote Server", exact=False)
    check_owner("Remote Server", MAIN)
    check_owner("Password for Harbour", "Remote Server")
    app.window("Password for Harbour").find("Cancel", "push button").act("Press")
    remote.find("Close", "push button").act("Press")
    remote.wait_closed()

    j.step("Save: the Files window")
    main.find("Save...", "push button").act("Press")
    app.dialog("Save").find("Save", "push button").act("Press")
    app.alert("already exists").find("Yes", "push button").act("Press")
    files = app.window("Files")
    check_owner("Files", MAIN)
    files.find("Close", "push button").act("Press")
    files.wait_closed()

    j.step("Help > About, then File > Exit")
    menu(app, "Help", "About")
    about = app.window("About")
    check_owner("About", MAIN)
    about.find("Close", "push button").act("Press")
    about.wait_closed()
    menu(app, "File", "Exit")
    j.close_program()

    j.step("What was kept of the place: the middle of the screen, where the next start under X11 puts it")
    saved = frame_of_placement(stored_value(j.world, MAIN_WINDOW, "Geometry"))
    j.log(f"kept frame: {saved}")
    centre = (saved[0] + saved[2] / 2, saved[1] + saved[3] / 2)
    # Centred with the frame the program draws on Wayland, whose title bar (some 26 pixels) may
    # or may not be there yet when the placement is first kept: its middle is the screen's to
    # within half of that, far from the (0, 0) Wayland reports.
    j.check(abs(centre[0] - SCREEN[0] / 2) <= 2 and abs(centre[1] - SCREEN[1] / 2) <= 16,
            f"the kept frame {saved} has its middle in the middle of the {SCREEN[0]} x {SCREEN[1]} screen")
    app = j.start_program()
    app.window("Quick Tips").click_button("Close")
    x, y, width, height = app.frame_of(MAIN)
    j.check(x >= 0 and y >= 0 and x + width <= SCREEN[0] and y + height <= SCREEN[1],
            f"the main window's frame lies on the {SCREEN[0]} x {SCREEN[1]} screen: {width} x {height} at {x}, {y}")
    app.menu("File", "Exit")
    j.close_program()

    j.step("A first start on a small screen: maximised below the compositor's panel")
    os.remove(store_path(j.world))
    j.world.start_wayland("1024x640", name="small-screen")
    app = j.start_program(wayland=True)
    app.window("Quick Tips").find("Close", "push button").act("Press")
    main = app.main
    wait_for(lambda: "configure(1024, " in open(log, errors="replace").read(), "the compositor to size the window", 10)
    j.check(app.program_alive(), "the program runs on in the size the compositor gave")
    menu(app, "File", "Exit")
    j.close_program()


run("wayland_windows", session, timeout=240)
