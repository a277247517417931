"""A world of its own for one journey: an X server, a window manager, a D-Bus session with the
accessibility bus, fresh home folders and a private copy of the program folder.

The journey's process makes itself a child subreaper, so every helper that daemonises stays
its descendant; at the end every descendant is ended by its process id.
"""
import ctypes
import os
import select
import shutil
import signal
import subprocess
import time

PR_SET_CHILD_SUBREAPER = 36
PR_SET_PDEATHSIG = 1


class JourneyError(AssertionError):
    """A step that did not come true; the journey fails with its text."""


class JourneySkip(Exception):
    """The machine cannot give the journey what it needs (a compositor that does not start):
    the journey is reported as skipped, with the reason."""


def become_subreaper():
    libc = ctypes.CDLL(None, use_errno=True)
    if libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
        raise OSError(ctypes.get_errno(), "prctl(PR_SET_CHILD_SUBREAPER)")


def die_with_parent():
    """Run in each child before it starts: it is killed when the journey's process dies, even
    when the journey itself is killed without a chance to clean up."""
    ctypes.CDLL(None).prctl(PR_SET_PDEATHSIG, signal.SIGKILL, 0, 0, 0)


def wait_for(condition, what, timeout=20.0, interval=0.1):
    """Polls condition until it returns a true value, which is returned. Errors raised while
    polling count as "not yet" (a window that is still being made, a bus not yet up)."""
    deadline = time.monotonic() + timeout
    last_error = None
    while True:
        try:
            value = condition()
            if value:
                return value
        except Exception as error:  # noqa: BLE001 - any failure means "not yet"
            last_error = error
        if time.monotonic() > deadline:
            detail = f" (last error: {last_error})" if last_error else ""
            raise JourneyError(f"timed out after {timeout:.0f} s waiting for {what}{detail}")
        time.sleep(interval)


def read_line(stream, what, timeout):
    """One line from a child's pipe, with a deadline."""
    deadline = time.monotonic() + timeout
    data = b""
    fd = stream.fileno()
    while not data.endswith(b"\n"):
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([fd], [], [], left)[0]:
            raise JourneyError(f"timed out after {timeout:.0f} s waiting for {what}")
        chunk = os.read(fd, 1)
        if not chunk:
            raise JourneyError(f"{what}: the process ended without answering")
        data += chunk
    return data.decode().strip()


def children_of(pid):
    """Process ids whose parent is pid (read from /proc)."""
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat", "rb") as f:
                stat = f.read().decode(errors="replace")
        except OSError:
            continue
        # The command name may hold blanks and brackets; the fields after it are fixed.
        fields = stat[stat.rfind(")") + 2:].split()
        if int(fields[1]) == pid:
            found.append(int(entry))
    return found


def end_descendants(grace=3.0):
    """Ends every descendant of this process: TERM, a short grace, then KILL; reaps them."""
    me = os.getpid()
    for sig in (signal.SIGTERM, signal.SIGKILL):
        pids = []
        stack = children_of(me)
        while stack:
            pid = stack.pop()
            pids.append(pid)
            stack.extend(children_of(pid))
        for pid in pids:
            try:
                os.kill(pid, sig)
            except ProcessLookupError:
                pass
        deadline = time.monotonic() + grace
        while time.monotonic() < deadline and children_of(me):
            reap()
            time.sleep(0.05)
        reap()
        if not children_of(me):
            return


def reap():
    while True:
        try:
            pid, _ = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            return
        if pid == 0:
            return


class World:
    """Everything one journey runs in. Folders live under `folder` (the journey's artefact
    folder in the build tree)."""

    def __init__(self, folder, program_dir, log, screen="1280x1024"):
        self.folder = folder
        self.screen = screen
        self.program_source = program_dir
        self.log = log
        self.processes = {}
        self.display = None
        self.bus_address = None
        self.wayland_display = None
        self.home = os.path.join(folder, "home")
        self.program = os.path.join(folder, "program")

    # --- folders --------------------------------------------------------------------------

    def make_folders(self):
        for sub in ("", ".config", ".local/share", ".cache", "Documents", "runtime"):
            os.makedirs(os.path.join(self.home, sub), exist_ok=True)
        os.chmod(os.path.join(self.home, "runtime"), 0o700)
        shutil.copytree(self.program_source, self.program, symlinks=True)

    def path(self, *parts):
        """A path inside the fresh home folder."""
        return os.path.join(self.home, *parts)

    def env(self, **extra):
        env = {k: v for k, v in os.environ.items()
               if not k.startswith(("QT_", "TICKERINE_", "XDG_", "DBUS_", "AT_SPI", "WAYLAND"))}
        env.update(
            HOME=self.home,
            XDG_CONFIG_HOME=self.path(".config"),
            XDG_DATA_HOME=self.path(".local/share"),
            XDG_CACHE_HOME=self.path(".cache"),
            XDG_RUNTIME_DIR=self.path("runtime"),
            LANG="C.UTF-8",
            LC_ALL="C.UTF-8",
        )
        if self.display:
            env["DISPLAY"] = self.display
        if self.bus_address:
            env["DBUS_SESSION_BUS_ADDRESS"] = self.bus_address
        env.update(extra)
        return env

    # --- processes ------------------------------------------------------------------------

    def spawn(self, name, argv, env=None, stdout=None, pass_fds=(), stdin=subprocess.DEVNULL):
        err = open(os.path.join(self.folder, f"{name}.stderr"), "wb")
        out = stdout if stdout is not None else err
        process = subprocess.Popen(argv, env=env or self.env(), stdout=out, stderr=err, stdin=stdin,
                                   pass_fds=pass_fds, cwd=self.home,
                                   preexec_fn=die_with_parent)
        self.processes[name] = process
        self.log(f"started {name} (pid {process.pid})")
        return process

    def stop(self, name, timeout=5.0):
        process = self.processes.pop(name, None)
        if not process or process.poll() is not None:
            return
        process.terminate()
        try:
            process.wait(timeout)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait(timeout)

    def start_x(self):
        read_end, write_end = os.pipe()
        self.spawn("xvfb", ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{self.screen}x24",
                            "-nolisten", "tcp", "-noreset"], env=self.env(), pass_fds=(write_end,))
        os.close(write_end)
        with os.fdopen(read_end, "rb") as pipe:
            self.display = ":" + read_line(pipe, "the X server's display number", 30)

    def start_bus(self):
        bus = self.spawn("dbus", ["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                         stdout=subprocess.PIPE)
        self.bus_address = read_line(bus.stdout, "the session bus address", 30)

    def start_keyring(self):
        """An unlocked keyring, as a desktop session has one: without it the bus would start a
        keyring that asks for a new password in a window of its own."""
        keyring = self.spawn("keyring", ["gnome-keyring-daemon", "--foreground", "--unlock",
                                         "--components=secrets"],
                             env=self.env(XDG_CURRENT_DESKTOP="GNOME"), stdin=subprocess.PIPE)
        keyring.stdin.write(b"journey")
        keyring.stdin.close()
        ask = ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
               "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", "string:org.freedesktop.secrets"]
        wait_for(lambda: "boolean true" in subprocess.run(ask, env=self.env(), capture_output=True, text=True,
                                                           timeout=5).stdout,
                 "the keyring on the session bus", 30)

    def start_accessibility_bus(self):
        self.spawn("at-spi-bus", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        ask = ["dbus-send", "--session", "--dest=org.a11y.Bus", "--print-reply", "--reply-timeout=2000",
               "/org/a11y/bus", "org.a11y.Bus.GetAddress"]
        wait_for(lambda: subprocess.run(ask, env=self.env(), capture_output=True, timeout=5).returncode == 0,
                 "the accessibility bus", 30)

    def call_accessible(self, bus_name, path, method, *args):
        """Calls method of the object at path on the accessibility bus, without waiting for
        its answer."""
        if not getattr(self, "_a11y_address", None):
            ask = ["dbus-send", "--session", "--dest=org.a11y.Bus", "--print-reply=literal",
                   "/org/a11y/bus", "org.a11y.Bus.GetAddress"]
            self._a11y_address = subprocess.run(ask, env=self.env(), capture_output=True, text=True, timeout=10,
                                                check=True).stdout.strip()
        subprocess.run(["dbus-send", f"--bus={self._a11y_address}", f"--dest={bus_name}", "--type=method_call",
                        path, method, *args], env=self.env(), check=True, timeout=10)

    def start_window_manager(self):
        self.spawn("openbox", ["openbox", "--sm-disable"])

        def managed():
            result = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env(),
                                    capture_output=True, text=True, timeout=5)
            return "window id" in result.stdout
        wait_for(managed, "the window manager", 30)

    def start_wayland(self, size="1280x1024", name="tickerine-journey"):
        """A Wayland compositor (weston) with a socket of its own in this world's runtime
        folder; returns the socket's name (for WAYLAND_DISPLAY). It shows its screen in a window
        on this world's X server, which gives it what a desktop has and its headless backend
        lacks: a seat with a keyboard and a pointer (Qt's Wayland plugin ends with a
        segmentation fault when a line edit takes the focus on a compositor without one).
        Raises JourneySkip, with weston's own words, when weston is missing or cannot run here."""
        weston = shutil.which("weston")
        if not weston:
            raise JourneySkip("weston is not installed (run tools/install-deps.sh)")
        width, height = size.split("x")
        process = self.spawn(name, [weston, "--backend=x11-backend.so", f"--socket={name}",
                                        "--idle-time=0", "--use-pixman", f"--width={width}",
                                        f"--height={height}", "--no-config"], env=self.env())
        socket = self.path("runtime", name)
        try:
            wait_for(lambda: process.poll() is not None or os.path.exists(socket), "weston's socket", 30)
        except JourneyError:
            raise JourneySkip(f"weston made no socket within 30 s: {self._tail(name)}") from None
        if process.poll() is not None:
            raise JourneySkip(f"weston ended with status {process.returncode}: {self._tail(name)}")
        self.wayland_display = name
        return name

    def _tail(self, name, lines=5):
        with open(os.path.join(self.folder, f"{name}.stderr"), errors="replace") as f:
            return " | ".join(line.strip() for line in f.read().splitlines()[-lines:])

    def start(self):
        become_subreaper()
        self.make_folders()
        self.start_x()
        self.start_bus()
        self.start_keyring()
        self.start_accessibility_bus()
        self.start_window_manager()

    def x(self, *argv, timeout=10, check=True):
        """Runs an X tool (xdotool, xprop, ...) on this world's display; returns its output."""
        result = subprocess.run(list(argv), env=self.env(), capture_output=True, text=True, timeout=timeout)
        if check and result.returncode != 0:
            raise JourneyError(f"{' '.join(argv)} failed: {result.stderr.strip()}")
        return result.stdout

    def screenshot(self, path):
        try:
            self.x("import", "-window", "root", path, timeout=30)
            return True
        except Exception as error:  # noqa: BLE001 - a missing picture must not hide the fault
            self.log(f"no screenshot: {error}")
            return False

    def end(self):
        for name in reversed(list(self.processes)):
            self.stop(name, timeout=3)
        end_descendants()
