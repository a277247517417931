"""What a person sees and does: windows and controls read from the accessibility tree,
mouse and keyboard through the X server (xdotool).

Controls are found by what the screen shows: a button or check box by its caption, a box by
the label beside or above it, a list item by its text.
"""
import subprocess
import time

from .world import JourneyError, wait_for

# Imported once the world's buses exist (see use_buses): pyatspi connects on import.
pyatspi = None

INTERACTIVE = {"push button", "toggle button", "check box", "radio button", "text", "password text",
               "spin button", "combo box", "slider", "list", "tree", "table", "tree table", "filler",
               "panel", "canvas", "entry"}
# Lists and trees can hold many rows; searches for controls do not walk them.
ROWS = {"list", "tree", "table", "tree table"}


def use_buses():
    global pyatspi
    if pyatspi is None:
        import pyatspi as module
        pyatspi = module
        # A program that is busy answers late; none of the journeys' questions takes long.
        module.Atspi.set_timeout(8000, 15000)
    return pyatspi


def showing(acc):
    try:
        return acc.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:  # noqa: BLE001 - a control that has gone is not showing
        return False


def children(acc):
    try:
        count = acc.childCount
    except Exception:  # noqa: BLE001
        return []
    found = []
    for i in range(count):
        try:
            child = acc.getChildAtIndex(i)
        except Exception:  # noqa: BLE001
            continue
        if child is not None:
            found.append(child)
    return found


def walk(acc, into_rows=False):
    """Every showing descendant of acc, breadth first."""
    queue = [acc]
    while queue:
        node = queue.pop(0)
        for child in children(node):
            if not showing(child):
                continue
            yield child
            if into_rows or child.getRoleName() not in ROWS:
                queue.append(child)


def matches(acc, name, role, exact):
    if role and acc.getRoleName() != role:
        return False
    text = acc.name or ""
    if exact:
        return text.replace("&", "") == name
    return name.lower() in text.lower()


class Element:
    """One control on the screen."""

    def __init__(self, screen, acc, what):
        self.screen = screen
        self.acc = acc
        self.what = what

    def __repr__(self):
        return self.what

    @property
    def name(self):
        return self.acc.name or ""

    @property
    def role(self):
        return self.acc.getRoleName()

    @property
    def path(self):
        return self.acc.path

    def extents(self):
        return tuple(self.acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS))

    def centre(self):
        """The middle of the part of the control that its parent shows (list rows report
        their full width also where the list cuts them off)."""
        x, y, w, h = self.extents()
        try:
            px, py, pw, ph = self.acc.parent.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        except Exception:  # noqa: BLE001 - a window has no parent to clip it
            return x + w // 2, y + h // 2
        if pw > 0 and ph > 0 and self.role in ("list item", "table cell", "tree item", "menu item"):
            left, top = max(x, px), max(y, py)
            right, bottom = min(x + w, px + pw), min(y + h, py + ph)
            if right > left and bottom > top:
                return (left + right) // 2, (top + bottom) // 2
        return x + w // 2, y + h // 2

    @property
    def text(self):
        """The text a box shows (or the caption of a control without text)."""
        try:
            t = self.acc.queryText()
            return t.getText(0, t.characterCount)
        except NotImplementedError:
            return self.name

    @property
    def value(self):
        return self.acc.queryValue().currentValue

    @property
    def checked(self):
        return self.acc.getState().contains(pyatspi.STATE_CHECKED)

    @property
    def enabled(self):
        return self.acc.getState().contains(pyatspi.STATE_ENABLED)

    @property
    def focused(self):
        return self.acc.getState().contains(pyatspi.STATE_FOCUSED)

    def is_showing(self):
        return showing(self.acc)

    def clipping_ancestor(self):
        """The nearest enclosing control that cuts this one's middle off (a scrolled panel's
        view), or None when the middle can be seen."""
        x, y = self.centre()
        acc = self.acc.parent
        while acc is not None and acc.getRole() not in (pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG,
                                                         pyatspi.ROLE_WINDOW, pyatspi.ROLE_APPLICATION):
            try:
                ax, ay, aw, ah = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            except NotImplementedError:
                ax, ay, aw, ah = x, y, 1, 1
            if aw > 0 and ah > 0 and not (ax <= x < ax + aw and ay <= y < ay + ah):
                return (ax, ay, aw, ah), acc.parent
            acc = acc.parent
        return None, None

    def scroll_into_view(self):
        """Turns the mouse wheel over a scrolled panel, as a person would, until this control
        is in sight."""
        for _ in range(40):
            view, frame = self.clipping_ancestor()
            if view is None:
                return
            ax, ay, aw, ah = view
            # Over the scroll bar beside the view where there is one: a wheel over a drop-down
            # list or a number box would change its value instead.
            wheel_x = ax + aw // 2
            try:
                fx, _, fw, _ = frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                if fx + fw > ax + aw + 4:
                    wheel_x = (ax + aw + fx + fw) // 2
            except Exception:  # noqa: BLE001 - no frame around the view: turn the wheel over it
                pass
            _, y = self.centre()
            self.screen.log(f"scroll towards {self}")
            self.screen.mouse(wheel_x, ay + ah // 2, 5 if y >= ay + ah else 4)
            pause_for_paint(0.1)
            if self.centre()[1] == y:
                return  # the panel cannot scroll further: click where the control is

    def click(self, button=1, repeat=1, at=None):
        """A mouse click in the middle of the control (or at (dx, dy) from its top left)."""
        wait_for(self.is_showing, f"{self} to show", 10)
        self.scroll_into_view()
        if at:
            x, y, _, _ = self.extents()
            x, y = x + at[0], y + at[1]
        else:
            x, y = self.centre()
        self.screen.log(f"click {self}" + (" twice" if repeat == 2 else ""))
        self.screen.mouse(x, y, button, repeat)
        return self

    def act(self, *names):
        """Does the first of the control's accessibility actions named names ("Press",
        "Toggle"), as a screen reader does: the input where no X server carries the mouse."""
        action = self.acc.queryAction()
        offered = [action.getName(i) for i in range(action.nActions)]
        chosen = next((n for n in names if n in offered), None)
        if chosen is None:
            raise JourneyError(f"{self} offers none of the actions {names} (it offers {offered})")
        self.screen.log(f"{chosen} {self}")
        # Sent without waiting for the answer, as an event would come: an action that opens a
        # modal window answers only once that window has closed.
        self.screen.world.call_accessible(self.acc.app.bus_name, self.acc.path, "org.a11y.atspi.Action.DoAction",
                                          f"int32:{offered.index(chosen)}")
        return self

    def double_click(self):
        return self.click(repeat=2)

    def focus(self):
        self.click()
        wait_for(lambda: self.focused, f"{self} to take the keyboard focus", 10)
        return self

    def type(self, text, replace=True):
        """Clicks into the box, selects what it holds when replace, and types text."""
        self.focus()
        if replace:
            self.screen.key("ctrl+a")
        self.screen.type(text)
        return self

    def find(self, name, role=None, exact=True, timeout=15, into_rows=False):
        """The showing control captioned name (waits for it)."""
        what = f"{role or 'control'} '{name}' in {self}"

        def look():
            for acc in walk(self.acc, into_rows):
                if matches(acc, name, role, exact):
                    return acc
            return None
        return Element(self.screen, wait_for(look, what, timeout), what)

    def has(self, name, role=None, exact=True, into_rows=False):
        return any(matches(acc, name, role, exact) for acc in walk(self.acc, into_rows))

    def all(self, role):
        return [Element(self.screen, acc, f"{role} in {self}") for acc in walk(self.acc) if acc.getRoleName() == role]

    def click_button(self, caption, role="push button"):
        return self.find(caption, role).click()

    def field(self, label, timeout=15):
        """The box beside or below the label with this text: what a person means by "the
        Width: box". A box whose own name is the label (a label's buddy) is taken first."""
        what = f"box '{label}' in {self}"

        def look():
            labels = []
            for acc in walk(self.acc):
                role = acc.getRoleName()
                if role in INTERACTIVE and role not in ("push button", "check box", "filler", "panel") \
                        and (acc.name or "").replace("&", "") == label:
                    return acc
                if role == "label" and (acc.name or "").replace("&", "") == label:
                    labels.append(acc)
            for lab in labels:
                near = nearest_control(lab)
                if near is not None:
                    return near
            return None
        return Element(self.screen, wait_for(look, what, timeout), what)

    def item(self, text, timeout=15, exact=True):
        """A row of a list, tree or table showing text."""
        return self.find(text, None, exact, timeout, into_rows=True)

    def choose(self, label, item):
        """Opens the drop-down list under label (or captioned label) and clicks item."""
        combo = self.field(label)
        self.screen.log(f"choose '{item}' in {combo}")
        combo.click()
        # A list that is still opening takes no click: click again while it stays open.
        for attempt in range(4):
            popup = wait_for(lambda: self.screen.popup_item(combo, item), f"'{item}' in the open list of {combo}", 10)
            popup.click()
            try:
                # A message box the choice brings up comes before the list has gone.
                wait_for(lambda: self.screen.alerts() or not self.screen.popup_item(combo, item),
                         f"the list of {combo} to close", 3 if attempt < 3 else 10)
                return combo
            except JourneyError:
                if attempt == 3:
                    raise
        return combo


def nearest_control(label):
    """The control a label names: among the label's siblings, the nearest one to its right
    on the same line or below it."""
    lx, ly, lw, lh = label.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    best, best_distance = None, None
    for sibling in children(label.parent):
        if sibling == label or not showing(sibling) or sibling.getRoleName() not in INTERACTIVE:
            continue
        x, y, w, h = sibling.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        same_line = abs((y + h / 2) - (ly + lh / 2)) < max(lh, h) / 2 and x >= lx + lw - 2
        below = y >= ly + lh - 2 and x < lx + lw and x + w > lx
        if not (same_line or below):
            continue
        distance = (x - lx - lw) if same_line else (y - ly - lh)
        if best is None or distance < best_distance:
            best, best_distance = sibling, distance
    return best


class Window(Element):
    """A top-level window of the program."""

    @property
    def title(self):
        return self.name

    def wait_closed(self, timeout=20):
        wait_for(lambda: not self.screen.program_alive() or not self.is_showing()
                 or self.acc not in children(self.screen.app_acc()), f"{self} to close", timeout)

    def message(self):
        """The text of a message box: its longest label."""
        labels = [acc.name or "" for acc in walk(self.acc) if acc.getRoleName() == "label"]
        return max(labels, key=len) if labels else ""

    def x_window(self):
        """The X window id of this window, found by its title among the managed windows."""
        return self.screen.x_window_titled(self.title)

    def dismiss(self):
        """Presses Escape once this window has the keyboard, and waits for it to close."""
        wait_for(lambda: self.screen.active_window() == self.x_window(), f"{self} to take the keyboard", 15)
        self.screen.key("Escape")
        self.wait_closed()

    def type_path(self, path):
        """A file dialog: types the path into "File name:" and presses Enter."""
        self.field("File name:").type(path)
        self.screen.key("Return")
        return self


class Screen:
    """The program's windows as the accessibility tree shows them, and the X server's input."""

    def __init__(self, world, process, log):
        self.world = world
        self.process = process
        self.log = log
        self._app = None
        self._focus_events = None

    # --- keyboard focus, as the accessibility bus reports it -------------------------------
    # Some controls, such as a tree's in-place editor, are not in the tree; the focus events
    # still tell when one takes the keyboard.

    def watch_focus(self):
        if self._focus_events is None:
            self._focus_events = []

            def seen(event):
                if event.detail1:
                    try:
                        self._focus_events.append(event.source.getRoleName())
                    except Exception:  # noqa: BLE001 - a control gone by now
                        self._focus_events.append("")
            self._focus_listener = seen
            pyatspi.Registry.registerEventListener(seen, "object:state-changed:focused")
        self._pump_events()
        return len(self._focus_events)

    def _pump_events(self):
        from gi.repository import GLib
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)

    def focus_mark(self):
        """A mark for wait_for_focus: focus changes after it count."""
        return self.watch_focus()

    def wait_for_focus(self, role, mark, what, timeout=15):
        """Waits until a control of role takes the keyboard focus after mark."""
        def taken():
            self._pump_events()
            return role in self._focus_events[mark:]
        wait_for(taken, what, timeout, interval=0.05)

    def program_alive(self):
        return self.process.poll() is None

    def app_acc(self):
        if self._app is not None:
            return self._app
        desktop = pyatspi.Registry.getDesktop(0)
        for acc in children(desktop):
            try:
                if acc.get_process_id() == self.process.pid:
                    self._app = acc
                    return acc
            except Exception:  # noqa: BLE001 - an application that went away meanwhile
                continue
        return None

    def wait_ready(self, timeout=60):
        """Waits until the program shows on the accessibility bus; fails as soon as it ends."""
        wait_for(lambda: self.app_acc() or not self.program_alive(), "the program on the accessibility bus", timeout)
        if not self.program_alive():
            raise JourneyError(f"the program ended (exit status {self.process.returncode}) before it showed on "
                               "the accessibility bus")

    def windows(self):
        app = self.app_acc()
        return [w for w in children(app) if showing(w)] if app else []

    def window(self, title, role=None, timeout=20, exact=True):
        """The showing top-level window with this title (waits for it)."""
        what = f"window '{title}'"

        def look():
            if not self.program_alive():
                raise JourneyError(f"the program ended (exit status {self.process.returncode}) "
                                   f"while waiting for {what}")
            for w in self.windows():
                if matches(w, title, role, exact):
                    return w
            return None
        try:
            acc = wait_for(look, what, timeout)
        except JourneyError:
            if not self.program_alive():
                raise JourneyError(f"the program ended (exit status {self.process.returncode}) "
                                   f"while waiting for {what}") from None
            raise
        return Window(self, acc, what)

    def has_window(self, title, exact=True):
        return any(matches(w, title, None, exact) for w in self.windows())

    def alerts(self):
        """The message boxes showing now, as (object path, text)."""
        return [(w.path, Window(self, w, "message box").message()) for w in self.windows()
                if w.getRoleName() == "alert"]

    def alert(self, containing, timeout=20):
        """The message box whose text holds containing (waits for it)."""
        what = f"a message box saying '{containing}'"

        def look():
            if not self.program_alive():
                raise JourneyError(f"the program ended (exit status {self.process.returncode}) "
                                   f"while waiting for {what}")
            for w in self.windows():
                if w.getRoleName() == "alert":
                    box = Window(self, w, f"message box '{containing}'")
                    if containing.lower() in box.message().lower():
                        return box
            return None
        return wait_for(look, what, timeout)

    def popup_item(self, combo, item):
        """The item of a drop-down list while its list is open."""
        for acc in walk(combo.acc, into_rows=True):
            if acc.getRoleName() in ("list item", "menu item", "table cell") and (acc.name or "") == item:
                x, y, w, h = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                if w > 0 and h > 0 and showing(acc):
                    return Element(self, acc, f"'{item}' in the list")
        return None

    # --- input through the X server ------------------------------------------------------

    def mouse(self, x, y, button=1, repeat=1):
        # "--sync" waits for the pointer to move, so it is left out when it is there already.
        where = dict(line.split("=", 1) for line in self.world.x("xdotool", "getmouselocation", "--shell").split())
        if (int(where["X"]), int(where["Y"])) != (int(x), int(y)):
            self.world.x("xdotool", "mousemove", "--sync", str(int(x)), str(int(y)))
        args = ["xdotool", "click"]
        if repeat > 1:
            args += ["--repeat", str(repeat), "--delay", "80"]
        self.world.x(*args, str(button))

    def key(self, *keys):
        self.log("key " + " ".join(keys))
        self.world.x("xdotool", "key", "--delay", "60", *keys)

    def type(self, text):
        self.log(f"type {text!r}")
        self.world.x("xdotool", "type", "--delay", "25", "--", text, timeout=60)

    # --- the window manager's view --------------------------------------------------------

    def x_window_titled(self, title):
        """The X window of the program's window titled title (the title bar may add the
        program's name after a dash)."""
        literal = "".join("\\" + c if c in ".[]()*+?{}|^$\\" else c for c in title)
        pattern = "^" + literal + "( — Velmora RSS Tickerine 4\\.5)?$"
        found = {int(w) for w in self.world.x("xdotool", "search", "--all", "--onlyvisible", "--pid",
                                               str(self.process.pid), "--name", pattern, check=False).split()}
        # Windows the window manager shows, topmost first (a closed message box with the same
        # title may linger unmanaged for a moment).
        managed = [w for w in reversed(self.stacking()) if w in found]
        return managed[0] if managed else None

    def owner_of(self, title):
        """The X window the window titled title is transient for (its owner), or None."""
        wid = self.x_window_titled(title)
        out = self.world.x("xprop", "-id", str(wid), "WM_TRANSIENT_FOR", check=False) if wid else ""
        return int(out.split("#", 1)[1].strip(), 16) if "#" in out else None

    def frame_of(self, title):
        """The window's frame on the screen, as the window manager draws it: x, y, width,
        height."""
        wid = wait_for(lambda: self.x_window_titled(title), f"the X window of '{title}'", 10)
        info = self.world.x("xwininfo", "-id", str(wid))
        value = {line.split(":")[0].strip(): line.split(":")[1].strip() for line in info.splitlines() if ":" in line}
        x, y = int(value["Absolute upper-left X"]), int(value["Absolute upper-left Y"])
        width, height = int(value["Width"]), int(value["Height"])
        extents = self.world.x("xprop", "-id", str(wid), "_NET_FRAME_EXTENTS", check=False)
        left, right, top, bottom = ([int(n) for n in extents.split("=", 1)[1].split(",")] if "=" in extents
                                    else (0, 0, 0, 0))
        return x - left, y - top, width + left + right, height + top + bottom

    def stacking(self):
        """Managed windows from bottom to top."""
        out = self.world.x("xprop", "-root", "_NET_CLIENT_LIST_STACKING")
        return [int(w, 16) for w in out.split("#", 1)[1].replace(",", " ").split()] if "#" in out else []

    def active_window(self):
        out = self.world.x("xprop", "-root", "_NET_ACTIVE_WINDOW")
        return int(out.split("#", 1)[1].split(",")[0], 16) if "#" in out else None

    def picture(self, window_id, drawn=False):
        """The pixels of an X window (raw RGB). With drawn, None while the window shows
        fewer than three colours (not drawn yet)."""
        pixels = subprocess.run(["import", "-window", str(window_id), "rgb:-"], env=self.world.env(),
                                capture_output=True, timeout=30, check=True).stdout
        if drawn and len({pixels[i:i + 3] for i in range(0, len(pixels) - 2, 3 * 31)}) < 3:
            return None
        return pixels

    def in_front_and_focused(self, title):
        """True when the window titled title is the topmost managed window and the active one."""
        wid = self.x_window_titled(title)
        if wid is None:
            return False
        frame_ids = self.stacking()
        return bool(frame_ids) and frame_ids[-1] == wid and self.active_window() == wid


def pause_for_paint(seconds=0.3):
    """Lets a window finish drawing before a picture of it is taken (never used as a check)."""
    time.sleep(seconds)
