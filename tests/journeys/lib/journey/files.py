"""What the program leaves on disk: settings files and the per-user store."""
import json
import os
import xml.etree.ElementTree as ET

STORE_FORMAT = "tickerine-userstore"
PROFILES = ["Software", "Velmora Software", "Internet", "Profiles"]


def settings_of(path):
    """The attributes of a ticker settings file."""
    return dict(ET.parse(path).getroot().attrib)


def store_path(world):
    return world.path(".config", "Velmora Software", "userstore.json")


def _new_key(name):
    return {"name": name, "values": {}, "keys": {}}


def read_store(world):
    with open(store_path(world)) as f:
        return json.load(f)["root"]


def key_of(root, parts):
    """The key at parts (names in any case), or None."""
    key = root
    for part in parts:
        key = key["keys"].get(part.casefold())
        if key is None:
            return None
    return key


def values_of(key):
    return {v["name"]: v["value"] for v in key["values"].values()}


def profiles(world):
    """The stored site profiles: {name: {value name: value}}."""
    key = key_of(read_store(world), PROFILES)
    if key is None:
        return {}
    return {sub["name"]: values_of(sub) for sub in key["keys"].values()}


def store_profiles(world, profiles_by_name):
    """Writes site profiles into a fresh store, as an earlier run of the program would have."""
    root = _new_key("")
    key = root
    for part in PROFILES:
        key = key["keys"].setdefault(part.casefold(), _new_key(part))
    for name, values in profiles_by_name.items():
        sub = key["keys"].setdefault(name.casefold(), _new_key(name))
        for value_name, value in {"ItemName": name, **values}.items():
            sub["values"][value_name.casefold()] = {"name": value_name, "value": value}
    path = store_path(world)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump({"format": STORE_FORMAT, "version": 1, "root": root}, f, indent=2)


MAIN_WINDOW = ["Software", "Velmora Software", "Velmora Tickerine", "wMain"]


def stored_value(world, parts, name):
    """A value the program keeps in its store, or None."""
    key = key_of(read_store(world), parts)
    return values_of(key).get(name) if key else None


def frame_of_placement(saved):
    """The frame rectangle (x, y, width, height) in a placement kept as QWidget::saveGeometry
    gives it (base64)."""
    import base64
    import struct
    data = base64.b64decode(saved)
    magic, major, _minor = struct.unpack(">IHH", data[:8])
    if magic != 0x1D9D0CB or major < 2:
        raise ValueError(f"not a saved placement: {saved!r}")
    left, top, right, bottom = struct.unpack(">iiii", data[8:24])
    return left, top, right - left + 1, bottom - top + 1
