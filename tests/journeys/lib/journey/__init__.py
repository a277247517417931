"""Journeys: the real program, started as a user starts it, driven through its windows.

A journey script reads like a session:

    from journey import run

    def session(j):
        app = j.start_program()
        app.window("Quick Tips").click_button("Close")
        app.click("Save...")
        app.window("Save").type_path(j.world.path("Documents", "news.xml"))

    run("first_start", session)

On failure the journey keeps, in its folder under the build tree, a picture of the screen
(failure.png), the program's standard error (tickerine.stderr), the step log (steps.log) and
the accessibility tree (a11y-tree.txt).
"""
import contextlib
import os
import shutil
import signal
import sys
import time
import traceback

from . import screen as screen_module
from .screen import Element, Screen, Window
from .world import JourneyError, JourneySkip, World, wait_for

__all__ = ["run", "Journey", "JourneyError", "JourneySkip", "wait_for", "Element", "Window", "Screen"]

# The exit status that tells ctest a journey was skipped (SKIP_RETURN_CODE).
SKIPPED = 77


class Program(Screen):
    """The running program: its windows and the keyboard and mouse."""

    @property
    def main(self):
        return self.window("Velmora RSS Tickerine 4.5", "frame")

    def front_windows(self):
        """Showing windows, message boxes and dialogs first (they take the input)."""
        order = {"alert": 0, "dialog": 1}
        return sorted(self.windows(), key=lambda w: order.get(w.getRoleName(), 2))

    def click(self, caption, role=None, timeout=15):
        """Clicks the control captioned caption in the window that takes the input."""
        def look():
            for w in self.front_windows():
                for acc in screen_module.walk(w):
                    if screen_module.matches(acc, caption, role, True) and \
                            acc.getRoleName() not in ("label", "filler", "panel"):
                        return acc
            return None
        acc = wait_for(look, f"a control captioned '{caption}'", timeout)
        return Element(self, acc, f"'{caption}'").click()

    def dialog(self, title, timeout=20):
        return self.window(title, timeout=timeout)

    def menu(self, *path):
        """Opens the main window's menus along path ("File", "Reopen", "1 news.xml")."""
        main = self.main
        item = main.find(path[0], "menu item")
        item.click()
        for name in path[1:]:
            item = wait_for(lambda: self._menu_item(name), f"menu item '{name}'", 10)
            item.click()
        return item

    def _menu_item(self, name):
        for w in [self.app_acc()] + self.windows():
            for acc in screen_module.walk(w):
                if acc.getRoleName() in ("menu item", "menu") and (acc.name or "").replace("&", "") == name:
                    _, _, width, height = acc.queryComponent().getExtents(screen_module.pyatspi.DESKTOP_COORDS)
                    if width > 0 and height > 0:
                        return Element(self, acc, f"menu item '{name}'")
        return None

    def answer(self, containing, button, timeout=20):
        """Waits for the message box saying containing and presses button; returns its text."""
        box = self.alert(containing, timeout)
        text = box.message()
        box.click_button(button)
        box.wait_closed()
        return text


class Journey:
    def __init__(self, name, folder, log, screen="1280x1024"):
        self.name = name
        self.folder = folder
        self.log = log
        self.source = os.environ.get("TK_SOURCE_DIR", os.path.abspath(os.path.join(
            os.path.dirname(__file__), "..", "..", "..", "..")))
        self.world = World(folder, os.environ["TK_PROGRAM_DIR"], log, screen)
        self.program = None
        self.faults_mended = []
        self.known_faults_seen = []

    def start_program(self, *args, wayland=False, **env):
        """Starts the program from the private program folder and waits until it shows on the
        accessibility bus. With wayland, on the world's Wayland compositor (see
        World.start_wayland) with no X display to fall back on; the program's requests to the
        compositor are logged into its standard error (see journey.wayland)."""
        w = self.world
        program_env = w.env(**{"QT_QPA_PLATFORM": "xcb", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
                               "QT_ACCESSIBILITY": "1", "QTWEBENGINE_DISABLE_SANDBOX": "1", **env})
        if wayland:
            program_env.pop("DISPLAY", None)
            program_env.update(QT_QPA_PLATFORM="wayland", WAYLAND_DISPLAY=w.wayland_display, WAYLAND_DEBUG="client")
        process = w.spawn("tickerine", [os.path.join(w.program, "tickerine"), *args], env=program_env)
        self.program = Program(w, process, self.log)
        self.program.wait_ready()
        return self.program

    def step(self, text):
        self.log(f"--- {text}")

    def check(self, condition, message):
        if not condition:
            raise JourneyError(message)
        self.log(f"ok: {message}")

    @contextlib.contextmanager
    def known_fault(self, note):
        """A check that fails on this branch for a fault another change mends. Its failure is
        logged and passed over; once it passes, the journey fails so the marker is removed."""
        try:
            yield
        except (JourneyError, AssertionError) as error:
            self.known_faults_seen.append(note)
            self.log(f"KNOWN FAULT (expected failure): {note}\n    {error}")
            self.world.screenshot(os.path.join(self.folder, f"known-fault-{len(self.known_faults_seen)}.png"))
            return
        self.faults_mended.append(note)
        self.log(f"KNOWN FAULT NOW PASSES: {note}")

    def close_program(self, timeout=30):
        """Waits for the program to end by itself (after Exit or closing its window) and
        checks that it ended cleanly."""
        process = self.program.process
        wait_for(lambda: process.poll() is not None, "the program to end", timeout)
        self.check(process.returncode == 0, f"the program ended with status {process.returncode}")

    def dump_tree(self, path):
        if not self.program or not self.program.app_acc():
            return
        with open(path, "w") as out:
            def dump(acc, depth):
                try:
                    ext = acc.queryComponent().getExtents(screen_module.pyatspi.DESKTOP_COORDS)
                    out.write(f"{'  ' * depth}[{acc.getRoleName()}] {acc.name!r} {tuple(ext)}\n")
                except Exception:  # noqa: BLE001
                    out.write(f"{'  ' * depth}[{acc.getRoleName()}] {acc.name!r}\n")
                kids = screen_module.children(acc)
                if acc.getRoleName() in screen_module.ROWS and len(kids) > 30:
                    out.write(f"{'  ' * (depth + 1)}({len(kids)} rows)\n")
                    return
                for child in kids:
                    if screen_module.showing(child):
                        dump(child, depth + 1)
            dump(self.program.app_acc(), 0)


def run(name, session, timeout=150, screen="1280x1024"):
    """Runs one journey in a world of its own (an X screen of that size) and exits with its
    result."""
    out_root = os.environ.get("TK_JOURNEY_OUT") or os.path.join(os.getcwd(), "journeys")
    folder = os.path.join(out_root, name)
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    started = time.monotonic()
    log_file = open(os.path.join(folder, "steps.log"), "w", buffering=1)

    def log(text):
        line = f"[{time.monotonic() - started:6.1f}s] {text}"
        print(line, flush=True)
        log_file.write(line + "\n")

    def too_long(signum, frame):
        raise JourneyError(f"the journey took longer than {timeout} s")

    signal.signal(signal.SIGALRM, too_long)
    signal.signal(signal.SIGTERM, lambda s, f: (_ for _ in ()).throw(JourneyError("ended by SIGTERM")))
    signal.alarm(timeout)
    j = Journey(name, folder, log, screen)
    failed = skipped = False
    try:
        j.world.start()
        os.environ["DISPLAY"] = j.world.display
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = j.world.bus_address
        screen_module.use_buses()
        log(f"world ready on display {j.world.display}")
        session(j)
        if j.faults_mended:
            raise JourneyError("a known fault is mended; remove its known_fault marker: "
                               + "; ".join(j.faults_mended))
    except JourneySkip as reason:
        skipped = True
        log(f"SKIPPED: {reason}")
    except BaseException as error:  # noqa: BLE001 - every failure keeps its evidence
        failed = True
        signal.alarm(0)
        log("FAILED: " + "".join(traceback.format_exception_only(type(error), error)).strip())
        log_file.write(traceback.format_exc())
        j.world.screenshot(os.path.join(folder, "failure.png"))
        with contextlib.suppress(Exception):
            signal.alarm(20)
            j.dump_tree(os.path.join(folder, "a11y-tree.txt"))
    finally:
        signal.alarm(0)
        signal.signal(signal.SIGTERM, signal.SIG_DFL)
        j.world.end()
    if failed:
        log(f"evidence kept in {folder}: failure.png, tickerine.stderr, steps.log, a11y-tree.txt")
        sys.exit(1)
    if skipped:
        sys.exit(SKIPPED)
    if j.known_faults_seen:
        log("known faults seen: " + "; ".join(j.known_faults_seen))
    # A passing journey keeps only its log; the homes and program copies are large.
    for sub in ("home", "program"):
        shutil.rmtree(os.path.join(folder, sub), ignore_errors=True)
    log(f"passed in {time.monotonic() - started:.1f} s")
    sys.exit(0)
