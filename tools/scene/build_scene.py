#!/usr/bin/env python3
"""Writes assets/scene.json from the screen modules under screens/.

    python3 tools/scene/build_scene.py           # write assets/scene.json
    python3 tools/scene/build_scene.py --check   # exit 1 if assets/scene.json is not what the modules give

The scene is assembled in a fixed order (the order of the canvas's children is meaning: the game
addresses them by position), checked (every sprite and music path names a file under assets/, every
scene field and SetActive binding names an object that exists, no two siblings share a name, texts
and tap targets are large enough to read and press on a phone: scene_rules.py) and
written with a stable key order and defaults left out, so a change to one screen is a small diff.
"""

import argparse
import json
import os
import sys

sys.dont_write_bytecode = True  # nothing to clean up after a run
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import scene_rules  # noqa: E402
from scene_json import dumps  # noqa: E402
from screens import background, categories, controller, move, popups, preloader, quiz, settings, stats  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
SCENE = os.path.join(ASSETS, "scene.json")
DEFAULT_PARTS = os.path.join(ROOT, "build", "release", "scene_parts.json")

# The screens' groups of siblings that replace one another (a module's ONE_AT_A_TIME), for the
# spacing of tap targets.
ONE_AT_A_TIME = [group for screen in (background, categories, quiz, settings, popups, preloader)
                 for group in getattr(screen, "ONE_AT_A_TIME", [])]

SPRITE_ENDINGS = (".svg", ".png")
MUSIC_ENDINGS = (".ogg", ".wav")


def assemble():
    canvas = {"name": "Canvas", "rect": [0, 0, 1080, 1920], "children": [
        *background.build(),  # children 0 and 1: base colour and background holder
        categories.build(),   # the scene starts here
        quiz.build(),
        settings.build(),
        move.build(),
        stats.build(),
        stats.build_missed(),
        popups.build(),       # over every screen
        preloader.build(),    # over everything, until the player starts
    ]}
    return {"objects": [canvas, controller.build()]}


class SceneCheck:
    def __init__(self, scene):
        self.scene = scene
        self.errors = []

    def run(self):
        for root in self.scene["objects"]:
            self._walk(root, "/" + root["name"])
        self._check_unique(self.scene["objects"], "")
        self.errors += scene_rules.check(self.scene, ONE_AT_A_TIME)
        return self.errors

    def _resource(self, where, path, endings):
        if not any(os.path.isfile(os.path.join(ASSETS, path + e)) for e in endings):
            self.errors.append("%s: no file for resource path '%s' under assets/" % (where, path))

    def _resolve(self, path):
        parts = path.strip("/").split("/")
        level = self.scene["objects"]
        found = None
        for part in parts:
            if part.startswith("#"):
                index = int(part[1:])
                found = level[index] if index < len(level) else None
            else:
                found = next((o for o in level if o["name"] == part), None)
            if found is None:
                return None
            level = found.get("children", [])
        return found

    def check_parts(self, parts):
        """Each part a controller's table names (exported by yedisoru-scene-parts) lies under the object
        of its field, with the widgets it must carry: the game's loader would refuse the scene otherwise."""
        fields = {}
        for root in self.scene["objects"]:
            for comp in root.get("components", []):
                for field, value in comp.get("fields", {}).items():
                    fields[(comp["type"], field)] = value
        for p in parts:
            where = "%s.%s" % (p["component"], p["field"])
            path = fields.get((p["component"], p["field"]))
            if path is None:
                self.errors.append("%s: no such field for part %s" % (where, p["part"]))
                continue
            found = self._resolve("/".join([path.rstrip("/")] + p["steps"]))
            lacking = [w for w in p["widgets"] if found is None or w not in found]
            if found is None or lacking:
                self.errors.append("%s: '%s' has no child %s%s (part %s)" % (
                    where, path, "/".join(p["steps"]), "".join(" with " + w for w in lacking), p["part"]))
        return self.errors

    def _check_unique(self, siblings, where):
        names = [o["name"] for o in siblings]
        for name in set(names):
            if names.count(name) > 1:
                self.errors.append("%s: two siblings are named '%s'" % (where or "/", name))

    def _walk(self, obj, where):
        if "image" in obj and "sprite" in obj["image"]:
            self._resource(where, obj["image"]["sprite"], SPRITE_ENDINGS)
        if "music" in obj:
            self._resource(where, obj["music"]["clip"], MUSIC_ENDINGS)
        if "sound" in obj:
            self._resource(where, obj["sound"]["clip"], MUSIC_ENDINGS)
        if "pressSound" in obj.get("button", {}):
            self._resource(where, obj["button"]["pressSound"], MUSIC_ENDINGS)
        if "button" in obj and not obj["button"].get("label") and not _has_text(obj):
            self.errors.append("%s: a button with no text of its own needs a label for a screen reader" % where)
        for binding in obj.get("button", {}).get("onClick", []):
            if "object" in binding and self._resolve(binding["object"]) is None:
                self.errors.append("%s: SetActive names no object at '%s'" % (where, binding["object"]))
        for comp in obj.get("components", []):
            for field, value in comp.get("fields", {}).items():
                if value.startswith("/"):
                    if self._resolve(value) is None:
                        self.errors.append("%s: %s.%s names no object at '%s'" % (where, comp["type"], field, value))
                elif not value.startswith("#"):
                    self._resource("%s %s.%s" % (where, comp["type"], field), value, SPRITE_ENDINGS)
        children = obj.get("children", [])
        self._check_unique(children, where)
        for child in children:
            self._walk(child, where + "/" + child["name"])


def _has_text(obj):
    return "text" in obj or any(_has_text(child) for child in obj.get("children", []))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--check", action="store_true", help="compare with assets/scene.json instead of writing")
    parser.add_argument("--parts", default=DEFAULT_PARTS,
                        help="the controllers' parts as yedisoru-scene-parts exports them (default: %(default)s)")
    args = parser.parse_args()

    scene = assemble()
    check = SceneCheck(scene)
    errors = check.run()
    try:
        with open(args.parts, encoding="utf-8") as f:
            check.check_parts(json.load(f))  # adds to errors
    except FileNotFoundError:
        errors.append("no parts file '%s'; build the yedisoru_scene_parts target first" % args.parts)
    if errors:
        for e in errors:
            print("scene: " + e, file=sys.stderr)
        return 1
    text = dumps(scene)
    if args.check:
        try:
            with open(SCENE, encoding="utf-8") as f:
                current = f.read()
        except FileNotFoundError:
            current = None
        if current != text:
            print("assets/scene.json is not what tools/scene builds; run python3 tools/scene/build_scene.py",
                  file=sys.stderr)
            return 1
        return 0
    with open(SCENE, "w", encoding="utf-8") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
