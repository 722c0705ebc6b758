"""Pieces that more than one screen shows."""

from scene_nodes import image, node, text
from scene_style import WHITE


def balance(name, icon, rect):
    """An icon with its amount beside it; child 0 of the text's holder is the icon, 'Metin' the amount."""
    return node(name, rect, children=[
        node("Ikon", [0, 15, 80, 80], image=image(icon, raycast=False)),
        node("Metin", [95, 0, rect[2] - 95, 110], text=text("0", WHITE, 54, bold=True, align="left")),
    ])
