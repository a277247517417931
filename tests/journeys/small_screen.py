#!/usr/bin/python3
"""A laptop's 1366 x 768 screen at 150 %: every window that opens, with its frame, lies on the
screen, and the small windows belong to the window that opened them, so they stand in front.
Driven by the keyboard where it can be: at a scale other than 100 % the accessibility bus
reports positions without the scale, so a click goes to the reported position times the scale."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
from journey import run  # noqa: E402
from journey.files import store_profiles  # noqa: E402

SCREEN = (1366, 768)
SCALE = 1.5
MAIN = "Velmora RSS Tickerine 4.5"


def press(app, window_title, caption):
    """Clicks the push button captioned caption in the window, where it is on the screen."""
    button = app.window(window_title).find(caption, "push button")
    x, y = button.centre()
    app.log(f"click '{caption}' in '{window_title}' at {x} x {SCALE}, {y} x {SCALE}")
    app.mouse(x * SCALE, y * SCALE)


def check_fits(j, app, title):
    app.window(title)
    x, y, width, height = app.frame_of(title)
    j.check(x >= 0 and y >= 0 and x + width <= SCREEN[0] and y + height <= SCREEN[1],
            f"'{title}' lies on the {SCREEN[0]} x {SCREEN[1]} screen: {width} x {height} at {x}, {y}")


def check_owned(j, app, title, owner_title):
    owner, opener = app.owner_of(title), app.x_window_titled(owner_title)
    j.check(owner == opener, f"'{title}' belongs to '{owner_title}' ({owner} is {opener})")


def session(j):
    store_profiles(j.world, {"Harbour": {"HostName": "harbour.example", "Port": "21"}})
    app = j.start_program(QT_SCALE_FACTOR=str(SCALE))

    j.step("The tips and the main window at first start")
    check_fits(j, app, "Quick Tips")
    check_owned(j, app, "Quick Tips", MAIN)
    app.window("Quick Tips").dismiss()
    check_fits(j, app, MAIN)

    j.step("Help > About (the menu's last item)")
    app.key("alt+h", "Up", "Return")
    check_fits(j, app, "About")
    check_owned(j, app, "About", MAIN)
    app.window("About").dismiss()

    j.step("Add News Feed")
    press(app, MAIN, "Add")
    check_fits(j, app, "Add News Feed")
    check_owned(j, app, "Add News Feed", MAIN)
    app.window("Add News Feed").dismiss()

    j.step("Save: the file dialog, then the Files window")
    app.key("ctrl+s")
    check_fits(j, app, "Save")
    app.type(j.world.path("Documents", "laptop.xml"))  # the file name box has the keyboard
    app.key("Return")
    check_fits(j, app, "Files")
    check_owned(j, app, "Files", MAIN)
    app.window("Files").dismiss()

    j.step("Publish: the Sites window")
    app.key("ctrl+u")
    check_fits(j, app, "My Sites")
    check_owned(j, app, "My Sites", MAIN)
    press(app, "My Sites", "Proxy Setup")
    check_fits(j, app, "Proxy Server")
    check_owned(j, app, "Proxy Server", "My Sites")
    app.window("Proxy Server").dismiss()
    press(app, "My Sites", "Add")
    check_fits(j, app, "Server Profile Wizard")
    app.window("Server Profile Wizard").dismiss()
    app.window("My Sites").dismiss()

    j.step("Exit (the File menu's last item)")
    app.key("alt+f", "Up", "Return")
    j.close_program()


run("small_screen", session, timeout=180, screen=f"{SCREEN[0]}x{SCREEN[1]}")
