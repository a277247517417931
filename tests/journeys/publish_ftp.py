#!/usr/bin/python3
"""Publishing to an FTP server on this machine: Save, Upload Now, the wizard makes the first
site (its proxy question opens the proxy window in front), Connect, Upload Files Here; every
file arrives. Then an upload that fails (a folder on the server where a file goes): the window
says which file failed and why."""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
from journey import run, wait_for  # noqa: E402
from journey.world import read_line  # noqa: E402


def start_ftp_server(j, root):
    os.makedirs(root)
    server = j.world.spawn("ftp-server", [
        "/usr/bin/python3", os.path.join(j.source, "tools", "servers", "ftp_server.py"),
        "--root", root, "--user", "webmaster", "--password", "s3cret"], stdout=subprocess.PIPE)
    return int(read_line(server.stdout, "the FTP server", 30).split()[1])


def arrived(local_folder, server_root, names):
    """Every file is on the server, whole. The settings file is left out of the size check:
    after the upload it is written again with the site it went to."""
    def whole(name):
        there = os.path.join(server_root, name)
        return os.path.isfile(there) and (name.endswith(".xml") or
                                          os.path.getsize(there) == os.path.getsize(os.path.join(local_folder, name)))
    return all(whole(n) for n in names)


def connect_and_upload(j, app, sites, port):
    sites.item("Local Server").click()
    sites.field("Port").type(str(port))
    sites.click_button("Connect")
    sites.wait_closed()
    ftp = app.window("Remote Server - Local Server", timeout=30)
    wait_for(lambda: ftp.has("Connected", "label"), "the connection", 30)
    ftp.click_button("Upload Files Here")
    return ftp


def session(j):
    server_root = os.path.join(j.folder, "server")
    port = start_ftp_server(j, server_root)
    app = j.start_program()
    app.window("Quick Tips").click_button("Close")
    main = app.main
    row = main.item("BBC News - World")
    row.click(at=(10, row.extents()[3] // 2))
    wait_for(lambda: row.checked, "the feed to be ticked")

    j.step("Save, then Upload Now from the Files window")
    folder = j.world.path("Documents")
    app.click("Save...")
    app.dialog("Save").type_path(os.path.join(folder, "news.xml"))
    files = app.window("Files")
    names = [files.item(n).name for n in ("news.xml", "news.html", "news.js", "news.php")]
    files.click_button("Upload Now")

    j.step("No site yet: the wizard opens by itself")
    wizard = app.window("Server Profile Wizard")
    wizard.field("Profile Name: (example: My Home Site)").type("Local Server")
    wizard.click_button("Next >>")
    wizard.field("Username:").type("webmaster")
    wizard.field("Password:").type("s3cret")
    wizard.click_button("Next >>")
    wizard.field("Hostname: (ftp.example.com)").type("127.0.0.1")
    wizard.click_button("Next >>")

    j.step("'Yes, I use a proxy' opens the proxy window in front of the wizard")
    wizard.click_button("Yes, I use a proxy or socks server.")
    proxy = app.window("Proxy Server")
    wait_for(lambda: app.in_front_and_focused("Proxy Server"), "the proxy window in front and focused", 10)
    owner, opener = app.owner_of("Proxy Server"), app.x_window_titled("Server Profile Wizard")
    j.check(owner == opener, f"the proxy window belongs to the wizard ({owner} is {opener})")
    proxy.click_button("Cancel")
    proxy.wait_closed()
    wizard.click_button("Next >>")
    wizard.click_button("Finish")
    wizard.wait_closed()

    j.step("Connect to the new site on the server's port and upload")
    sites = app.window("My Sites")
    ftp = connect_and_upload(j, app, sites, port)
    wait_for(lambda: arrived(folder, server_root, names), f"{names} to arrive on the server", 60)
    # "Done." stays in view until the user closes the window.
    wait_for(lambda: ftp.has("Done.", "label"), "the upload to finish", 60)
    ftp.click_button("Close")
    ftp.wait_closed(30)

    j.step("A folder on the server where news.html goes: the upload fails and says so")
    os.remove(os.path.join(server_root, "news.html"))
    os.makedirs(os.path.join(server_root, "news.html"))
    app.click("Publish")
    sites = app.window("My Sites")
    ftp = connect_and_upload(j, app, sites, port)
    status = wait_for(lambda: next((label for label in ftp.all("label") if "fail" in label.name.lower()), None),
                      "the upload to end with a failure", 60)
    j.log(f"status: {status.name}")
    j.check("news.html" in status.name and "directory" in status.name.lower(),
            f"the status names news.html and the server's reason: {status.name!r}")
    ftp.click_button("Close")
    ftp.wait_closed()

    j.step("Exit")
    app.menu("File", "Exit")
    j.close_program()


run("publish_ftp", session)
