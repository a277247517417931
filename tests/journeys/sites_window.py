#!/usr/bin/python3
"""The Sites window with three stored sites: a rename to a taken name (one message, the
program keeps running, the name stays), a rename, renames left by clicking another site (they
stay with the site they were typed for), a delete, Proxy Setup in front, and the connection
type that is already shown chosen again."""
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
from journey import run, wait_for  # noqa: E402
from journey.files import profiles, store_profiles  # noqa: E402

TAKEN = "A site with that name already exists, please choose another one."


def rename(app, sites, old, new, leave_by_clicking=None):
    """F2 on the site old, type new, and leave the editor with Enter or by clicking another
    site."""
    sites.item(old).click()
    mark = app.focus_mark()
    app.key("F2")
    app.wait_for_focus("text", mark, "the name editor to open")
    app.key("ctrl+a")
    app.type(new)
    if leave_by_clicking:
        sites.item(leave_by_clicking).click()
    else:
        app.key("Return")


def messages_seen(app, seconds):
    """The message boxes (by object path) that show during the next seconds: a box shown
    twice shows as two paths."""
    paths = set()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline and app.program_alive():
        paths.update(path for path, text in app.alerts() if TAKEN in text)
        time.sleep(0.1)
    return paths


def session(j):
    store_profiles(j.world, {
        "Alpha": {"HostName": "alpha.example", "Port": "21"},
        "Beta": {"HostName": "beta.example", "Port": "21"},
        # Written by an older version: the Secure flag says SFTP, the protocol says FTP.
        "Gamma": {"HostName": "gamma.example", "Port": "21", "Secure": "1", "Protocol": "0"},
    })
    app = j.start_program()
    app.window("Quick Tips").click_button("Close")

    j.step("Publish: name the ticker, and the Sites window opens")
    app.click("Publish")
    app.dialog("Save").type_path(j.world.path("Documents", "sites.xml"))
    sites = app.window("My Sites")
    for name in ("Alpha", "Beta", "Gamma"):
        sites.item(name)

    j.step("Rename Beta to Alpha: one message, the program keeps running, Beta keeps its name")
    rename(app, sites, "Beta", "Alpha")
    app.alert(TAKEN)
    shown = messages_seen(app, 1.5)
    j.check(len(shown) == 1, f"the clash message shows once (shown {len(shown)} times)")
    mark = app.focus_mark()
    app.answer(TAKEN, "OK")
    app.wait_for_focus("text", mark, "the name editor to open again")
    app.key("Escape")  # leaves it: the old name stays
    wait_for(lambda: sites.has("Beta", into_rows=True), "Beta to be listed under its own name")
    j.check(app.program_alive() and not app.alerts(), "the program runs on, with no message left")

    j.step("Rename Beta to Beta Renamed")
    rename(app, sites, "Beta", "Beta Renamed")
    sites.item("Beta Renamed")
    wait_for(lambda: "Beta Renamed" in profiles(j.world) and "Beta" not in profiles(j.world),
             "the store to hold Beta Renamed in place of Beta")

    j.step("Rename Beta Renamed to Beta Two, leaving the editor by clicking Gamma")
    rename(app, sites, "Beta Renamed", "Beta Two", leave_by_clicking="Gamma")
    wait_for(lambda: "Beta Two" in profiles(j.world) and "Gamma" in profiles(j.world),
             "the store to hold Beta Two and Gamma")
    time.sleep(0.5)
    j.check(not app.alerts(), f"no message about the rename: {app.alerts()}")

    j.step("Rename Beta Two to Alpha, leaving by clicking Gamma: the editor opens again on Beta Two")
    rename(app, sites, "Beta Two", "Alpha", leave_by_clicking="Gamma")
    app.alert(TAKEN)
    mark = app.focus_mark()
    app.answer(TAKEN, "OK")
    app.wait_for_focus("text", mark, "the name editor to open again")
    app.key("ctrl+a")
    app.type("Beta Three")
    app.key("Return")
    wait_for(lambda: "Beta Three" in profiles(j.world), "the store to hold Beta Three")
    stored = sorted(profiles(j.world))
    j.check(stored == ["Alpha", "Beta Three", "Gamma"], f"only the site typed for was renamed: {stored}")
    sites.item("Gamma")

    j.step("Delete Alpha")
    sites.item("Alpha").click()
    sites.click_button("Delete")
    app.answer("Are you sure you want to delete the site profile Alpha?", "Yes")
    wait_for(lambda: not sites.has("Alpha", into_rows=True), "Alpha to leave the list")
    wait_for(lambda: "Alpha" not in profiles(j.world), "Alpha to leave the store")

    j.step("Proxy Setup opens the proxy window in front, focused, owned by the Sites window")
    sites.click_button("Proxy Setup")
    proxy = app.window("Proxy Server")
    wait_for(lambda: app.in_front_and_focused("Proxy Server"), "the proxy window in front and focused", 10)
    owner, opener = app.owner_of("Proxy Server"), app.x_window_titled("My Sites")
    j.check(owner == opener, f"the proxy window belongs to the Sites window ({owner} is {opener})")
    proxy.click_button("Cancel")
    proxy.wait_closed()

    j.step("Gamma shows SFTP; choosing SFTP again applies it")
    sites.item("Gamma").click()
    wait_for(lambda: sites.field("Connection Type:").name == "SFTP", "Connection Type: to show SFTP")
    j.check(sites.field("Port").text == "21", "Gamma's port shows 21")
    sites.choose("Connection Type:", "SFTP")
    wait_for(lambda: sites.field("Port").text == "22", "the port to follow the chosen type (22)")
    sites.click_button("Close")
    sites.wait_closed()
    gamma = profiles(j.world)["Gamma"]
    j.check((gamma["Protocol"], gamma["Secure"], gamma["Port"]) == ("1", "0", "22"),
            f"Gamma is stored as SFTP on port 22: {gamma}")

    j.step("Exit")
    app.menu("File", "Exit")
    j.close_program()


run("sites_window", session)
