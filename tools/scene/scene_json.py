"""A JSON writer for the scene that keeps diffs small.

Keys are written in the order the builders put them. An object or array that holds no further
object or array of objects, and fits on one line, is written on one line ("rect": [0, 0, 1080, 170],
"image": {"sprite": "Panel/UstBar", "raycast": false}); everything else gets one entry a line.
"""

import json

LINE_LIMIT = 110
INDENT = "  "


def _inline(value):
    return json.dumps(value, ensure_ascii=False, separators=(", ", ": "))


def _is_leaf(value):
    if isinstance(value, dict):
        return all(not isinstance(v, (dict, list)) or (isinstance(v, list) and all(
            not isinstance(x, (dict, list)) for x in v)) for v in value.values())
    if isinstance(value, list):
        return all(not isinstance(x, (dict, list)) for x in value)
    return True


def _write(value, depth, prefix_len):
    if _is_leaf(value):
        one_line = _inline(value)
        if prefix_len + len(one_line) <= LINE_LIMIT or not isinstance(value, (dict, list)):
            return one_line
    pad = INDENT * (depth + 1)
    if isinstance(value, dict):
        items = []
        for key, v in value.items():
            head = pad + json.dumps(key, ensure_ascii=False) + ": "
            items.append(head + _write(v, depth + 1, len(head)))
        return "{\n" + ",\n".join(items) + "\n" + INDENT * depth + "}"
    items = [pad + _write(v, depth + 1, len(pad)) for v in value]
    return "[\n" + ",\n".join(items) + "\n" + INDENT * depth + "]"


def dumps(scene):
    return _write(scene, 0, 0) + "\n"
