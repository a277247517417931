"""The program's windows as a Wayland compositor knows them, read from the requests the
program made (libwayland's WAYLAND_DEBUG log in its standard error): each top-level window
(xdg_toplevel) with its title and the window it belongs to (set_parent), which the compositor
keeps it in front of."""
import re

REQUEST = re.compile(r"->\s+(\w+)@(\d+)\.(\w+)\((.*)\)\s*$")


class Toplevel:
    def __init__(self, number):
        self.number = number
        self.title = None
        self.parent = None

    def __repr__(self):
        return f"'{self.title}' (xdg_toplevel@{self.number})"


def toplevels(log_path):
    """Every top-level window the program made, in order, with its title and parent as last
    set. A window's number is reused once it is destroyed; each use is a window of its own."""
    made, live = [], {}
    with open(log_path, errors="replace") as log:
        for line in log:
            found = REQUEST.search(line)
            if not found:
                continue
            interface, number, request, args = found.groups()
            if interface == "xdg_surface" and request == "get_toplevel":
                child = re.search(r"xdg_toplevel@(\d+)", args)
                if child:
                    live[child.group(1)] = Toplevel(child.group(1))
                    made.append(live[child.group(1)])
            elif interface == "xdg_toplevel" and number in live:
                window = live[number]
                if request == "set_title":
                    window.title = args.strip()[1:-1]
                elif request == "set_parent":
                    parent = re.search(r"xdg_toplevel@(\d+)", args)
                    window.parent = live.get(parent.group(1)) if parent else None
                elif request == "destroy":
                    del live[number]
    return made


def titled(log_path, title):
    """The last top-level window made with this title (or a title that goes on after it with
    " - ", as "Remote Server - Harbour"), or None."""
    found = [w for w in toplevels(log_path) if w.title and (w.title == title or w.title.startswith(title + " - "))]
    return found[-1] if found else None
