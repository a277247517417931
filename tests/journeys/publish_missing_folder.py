#!/usr/bin/python3
"""Publishing from the window to a stored site without a saved password: the window asks for
it, the set arrives in the site's folder, the settings file records it and the main window
says what was published. Then the folder
is gone from the server: the window names the missing folder, nothing lands in the login
folder, and the settings file keeps the folder of the last publish."""
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
from journey import run, wait_for  # noqa: E402
from journey.files import settings_of, store_profiles  # noqa: E402
from journey.world import read_line  # noqa: E402


def start_ftp_server(j, root):
    os.makedirs(root)
    server = j.world.spawn("ftp-server", [
        "/usr/bin/python3", os.path.join(j.source, "tools", "servers", "ftp_server.py"),
        "--root", root, "--user", "webmaster", "--password", "s3cret"], stdout=subprocess.PIPE)
    return int(read_line(server.stdout, "the FTP server", 30).split()[1])


def connect_with_password(j, app):
    """My Sites: Connect; the site has no saved password, so the window asks for it."""
    sites = app.window("My Sites")
    sites.item("Local Server").click()
    sites.click_button("Connect")
    sites.wait_closed()
    prompt = app.dialog("Password for Local Server")
    prompt.field('Password of the user "webmaster" on 127.0.0.1:').type("s3cret")
    prompt.click_button("OK")
    prompt.wait_closed()
    return app.window("Remote Server", exact=False, timeout=30)


def files_in(folder):
    return sorted(n for n in os.listdir(folder) if os.path.isfile(os.path.join(folder, n)))


def session(j):
    server_root = os.path.join(j.folder, "server")
    port = start_ftp_server(j, server_root)
    os.makedirs(os.path.join(server_root, "www"))
    store_profiles(j.world, {"Local Server": {
        "HostName": "127.0.0.1", "Port": str(port), "Username": "webmaster", "HostDirName": "www",
        "PassiveMode": "1", "Protocol": "0"}})
    app = j.start_program()
    app.window("Quick Tips").click_button("Close")
    settings = j.world.path("Documents", "news.xml")

    j.step("Publish: name the ticker, Connect, give the password, upload")
    app.click("Publish")
    app.dialog("Save").type_path(settings)
    ftp = connect_with_password(j, app)
    wait_for(lambda: ftp.has("Connected", "label"), "the connection", 30)
    ftp.click_button("Upload Files Here")
    wait_for(lambda: "news.html" in files_in(os.path.join(server_root, "www")), "the page to arrive", 60)
    # "Done." stays in view until the user closes the window.
    wait_for(lambda: ftp.has("Done.", "label"), "the upload to finish", 60)
    ftp.click_button("Close")
    ftp.wait_closed(30)
    wait_for(lambda: settings_of(settings).get("fd") == "/www", "the settings file to record /www", 10)
    j.check(settings_of(settings).get("fn") == "Local Server", "the settings file names the site")
    result = wait_for(lambda: next((label.name for label in app.main.all("label")
                                    if label.name.startswith("Published ")), None),
                      "the main window to say what was published", 10)
    j.check(" files to Local Server at " in result, f"the main window's result line: {result!r}")

    j.step("The site's folder is gone: the window names it and uploads nothing")
    shutil.rmtree(os.path.join(server_root, "www"))
    app.click("Publish")
    ftp = connect_with_password(j, app)
    box = app.alert('"www"', timeout=30)
    text = box.message()
    j.log(f"message: {text}")
    j.check("cannot be opened" in text, f"the message says the folder cannot be opened: {text!r}")
    box.click_button("OK")
    box.wait_closed()
    status = wait_for(lambda: next((label for label in ftp.all("label") if '"www"' in label.name), None),
                      "the window's status to name the folder", 10)
    j.log(f"status: {status.name}")
    ftp.click_button("Upload Files Here")
    wait_for(lambda: ftp.has("Not connected: nothing was uploaded.", "label"), "the upload to be refused", 10)
    j.check(files_in(server_root) == [], f"nothing in the login folder: {files_in(server_root)}")
    j.check(settings_of(settings).get("fd") == "/www", "the settings file keeps its folder /www")
    ftp.click_button("Close")
    ftp.wait_closed()

    j.step("Exit")
    app.menu("File", "Exit")
    j.close_program()


run("publish_missing_folder", session)
