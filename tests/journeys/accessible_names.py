#!/usr/bin/python3
"""Every window as a screen reader meets it: each control that takes the keyboard focus has a
name on the accessibility bus (main window with both views and every tab, the Designer with
its font panel and each background style, Quick Tips, Insert Link, Add News Feed, News Feed,
Preview, Files, HTML, My Sites with a site chosen, Proxy Server, every step of the Server
Profile Wizard, the password question, Remote Server with both pages, and About); the
"Toggle" action of "My News" switches the view as a click does."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
from journey import run, wait_for  # noqa: E402
from journey import screen  # noqa: E402
from journey.files import store_profiles  # noqa: E402

# Parts of Qt's own dialogs and of containers that are not controls a person operates.
NOT_CONTROLS = {"scroll bar", "page tab list", "viewport", "menu bar"}


def unnamed_controls(window):
    """The showing, focusable controls of window without a name, as 'role at (x, y)'."""
    pyatspi = screen.pyatspi
    found = []
    for acc in screen.walk(window.acc):
        try:
            states = acc.getState()
            role = acc.getRoleName()
        except Exception:  # noqa: BLE001 - a control gone meanwhile
            continue
        if not states.contains(pyatspi.STATE_FOCUSABLE) or role in NOT_CONTROLS:
            continue
        if (acc.name or "").replace("&", "").strip():
            continue
        # A tab widget hands its focus to its tab bar, which is named after the open tab.
        if role == "filler" and any(c.getRoleName() == "page tab list" for c in screen.children(acc)):
            continue
        try:
            x, y, _, _ = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        except Exception:  # noqa: BLE001
            x = y = -1
        found.append(f"{role} at ({x}, {y})")
    return found


def check_names(j, window, what):
    missing = unnamed_controls(window)
    j.check(not missing, f"every focusable control of {what} has a name (without: {missing})")


def toggle(element):
    action = element.acc.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Toggle" not in names:
        raise AssertionError(f"no Toggle action on {element} (actions: {names})")
    action.doAction(names.index("Toggle"))


def session(j):
    # A site on a port nothing listens on: the Remote Server window opens and cannot connect.
    store_profiles(j.world, {"Harbour": {"HostName": "127.0.0.1", "Port": "9", "UserName": "harbour"}})
    app = j.start_program()
    tips = app.window("Quick Tips")
    check_names(j, tips, "Quick Tips")
    tips.click_button("Close")
    main = app.main

    j.step("News Feeds view: the feed list and the tool bar")
    check_names(j, main, "the main window (News Feeds)")
    main.click_button("Add")
    add_feed = app.window("Add News Feed")
    check_names(j, add_feed, "Add News Feed")
    add_feed.click_button("Cancel")
    add_feed.wait_closed()
    main.item("BBC News - World").click()
    main.click_button("Edit")
    feed = app.window("News Feed")
    check_names(j, feed, "News Feed")
    feed.dismiss()

    j.step("My News through the accessibility action Toggle, as a screen reader presses it")
    toggle(main.find("My News", "check box"))
    wait_for(lambda: main.has("Headline:", "text") or main.has("Headline:", "label"), "the My News editor")
    for name in ("Headline:", "Author:", "Date", "Choose Date", "Time", "Description"):
        main.find(name)
    check_names(j, main, "the My News editor")
    toggle(main.find("News Feeds", "check box"))
    wait_for(lambda: not main.has("Headline:", "label"), "the feed list again")
    toggle(main.find("My News", "check box"))
    main.find("Headline:")

    j.step("Insert Link")
    main.click_button("Add Link")
    link = app.window("Insert Link")
    check_names(j, link, "Insert Link")
    link.click_button("Cancel")
    link.wait_closed()

    j.step("News History")
    main.find("News History", "page tab").click()
    check_names(j, main, "News History")
    main.find("My News", "page tab").click()

    j.step("Designer: sizes, transparency, track bars, colour buttons")
    main.find("Designer", "page tab").click()
    main.find("Width:", "spin button")
    for name in ("Scroll Speed", "Headline Pause"):
        main.find(name, "slider")
    for colour in ("Border Color", "Transition Color", "Font Color"):
        main.find(colour, "push button", exact=False)
    check_names(j, main, "the Designer")
    j.step("Designer: a sample line chosen with the keyboard shows its font panel")
    main.find("Entry font:", exact=False).focus()
    app.key("space")
    main.find("Font Style", exact=False)
    check_names(j, main, "the Designer's font panel")
    for style in ("Gradient", "Image"):
        main.choose("Style:", style)
        check_names(j, main, f"the Designer with the {style} background")
    main.find("Create and Upload", "page tab").click()

    j.step("Preview")
    app.click("Preview")
    preview = app.window("Preview", timeout=60)
    check_names(j, preview, "Preview")
    # The page takes Escape; the window manager closes the window.
    wait_for(lambda: app.active_window() == preview.x_window(), "the preview to take the keyboard", 15)
    app.key("alt+F4")
    preview.wait_closed()

    j.step("Save: the Files window")
    app.click("Save...")
    app.dialog("Save").type_path(j.world.path("Documents", "names.xml"))
    files = app.window("Files")
    check_names(j, files, "Files")
    files.dismiss()

    j.step("Get Code: the HTML window")
    app.click("Get Code")
    html = app.window("HTML")
    check_names(j, html, "HTML")
    html.click_button("Close")
    html.wait_closed()

    j.step("My Sites and the Server Profile Wizard")
    app.click("Publish")
    sites = app.window("My Sites")
    check_names(j, sites, "My Sites")
    sites.click_button("Add")
    wizard = app.window("Server Profile Wizard")
    check_names(j, wizard, "step 1 of the wizard")
    wizard.field("Profile Name: (example: My Home Site)").type("Lighthouse")
    wizard.click_button("Next >>")
    wizard.field("Username:").type("harbour")
    check_names(j, wizard, "step 2 of the wizard")
    wizard.click_button("Next >>")
    wizard.field("Hostname: (ftp.example.com)").type("127.0.0.1")
    check_names(j, wizard, "step 3 of the wizard")
    wizard.click_button("Next >>")
    wizard.find("Yes, I use a proxy or socks server.")
    check_names(j, wizard, "step 4 of the wizard")
    wizard.click_button("Next >>")
    wizard.find("Finish", "push button")
    check_names(j, wizard, "step 5 of the wizard")
    wizard.dismiss()
    sites.click_button("Proxy Setup")
    proxy = app.window("Proxy Server")
    check_names(j, proxy, "Proxy Server")
    proxy.click_button("Cancel")
    proxy.wait_closed()

    j.step("A site chosen, Connect: the password question and Remote Server")
    sites.item("Harbour").click()
    check_names(j, sites, "My Sites with a site chosen")
    sites.click_button("Connect")
    password = app.window("Password for Harbour")
    check_names(j, password, "the password question")
    password.click_button("Cancel")
    remote = app.window("Remote Server", exact=False)
    check_names(j, remote, "Remote Server (Server Directory)")
    remote.find("Log", "page tab").click()
    check_names(j, remote, "Remote Server (Log)")
    remote.click_button("Close")
    remote.wait_closed()

    j.step("About")
    app.menu("Help", "About")
    about = app.window("About")
    check_names(j, about, "About")
    about.click_button("Close")
    about.wait_closed()

    j.step("Exit")
    app.menu("File", "Exit")
    j.close_program()


run("accessible_names", session)
