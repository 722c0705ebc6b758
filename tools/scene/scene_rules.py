"""What every screen keeps so that it reads and taps well on a small phone.

In the 1080 x 1920 reference layout: no text under MIN_TEXT px, no tap target under MIN_TARGET px in
either direction, and targets that are on screen together at least MIN_GAP px apart. A tap target is
an object with a button; its rectangle is the area it answers.

Which targets are on screen together is read from the scene and from the groups a screen module
declares: the canvas shows one screen at a time, and under a pop-up nothing else is tappable, so
targets of two different children of the canvas, or of two pop-ups, are never compared; a group of
`one_at_a_time` lists siblings that replace one another (the small and the large settings panel, the
pages). Two targets drawn over each other are two states of one control (start or unlock a category,
select or buy an item, sound on or off): only one of them is ever shown.
"""

MIN_TEXT = 36
MIN_TARGET = 124
MIN_GAP = 24


def _absolute(obj, parent):
    x, y, w, h = parent
    if "rect" not in obj:
        return parent
    rx, ry, rw, rh = obj["rect"]
    return (x + rx, y + ry, rw, rh)


def _gap(a, b):
    """The free space between two rectangles; negative when they overlap."""
    ax, ay, aw, ah = a
    bx, by, bw, bh = b
    return max(bx - (ax + aw), ax - (bx + bw), by - (ay + ah), ay - (by + bh))


class _Target:
    def __init__(self, path, rect):
        self.path = path
        self.rect = rect


def _collect(obj, path, rect, texts, targets):
    rect = _absolute(obj, rect)
    if "text" in obj:
        texts.append((path, obj["text"].get("size", 48)))
    if "button" in obj:
        targets.append(_Target(path, rect))
    for child in obj.get("children", []):
        _collect(child, path + "/" + child["name"], rect, texts, targets)


def _under(path, root):
    return path == root or path.startswith(root + "/")


def _apart(a, b, groups):
    """Whether two targets are never on screen together, by the groups that replace one another."""
    for group in groups:
        sides = [next((m for m in group if _under(t.path, m)), None) for t in (a, b)]
        if None not in sides and sides[0] != sides[1]:
            return True
    return False


def check(scene, one_at_a_time, screen_root="/Canvas", popups="/Canvas/PopUPlar"):
    """The rule breaks of `scene`, as messages naming the object and what it measures."""
    errors = []
    texts, targets = [], []
    for root in scene["objects"]:
        _collect(root, "/" + root["name"], (0, 0, 1080, 1920), texts, targets)
    for path, size in texts:
        if size < MIN_TEXT:
            errors.append("%s: text size %d is under %d" % (path, size, MIN_TEXT))
    for t in targets:
        if t.rect[2] < MIN_TARGET or t.rect[3] < MIN_TARGET:
            errors.append("%s: tap target %d x %d is under %d x %d" % (t.path, t.rect[2], t.rect[3], MIN_TARGET,
                                                                    MIN_TARGET))
    groups = [_children_of(scene, screen_root), _children_of(scene, popups), *one_at_a_time]
    for i, a in enumerate(targets):
        for b in targets[i + 1:]:
            gap = _gap(a.rect, b.rect)
            if 0 <= gap < MIN_GAP and not _apart(a, b, groups):
                errors.append("%s and %s: tap targets %d px apart, under %d" % (a.path, b.path, gap, MIN_GAP))
    return errors


def _children_of(scene, path):
    level, found = scene["objects"], None
    for name in path.strip("/").split("/"):
        found = next((o for o in level if o["name"] == name), None)
        if found is None:
            return []
        level = found.get("children", [])
    return [path + "/" + child["name"] for child in level]
