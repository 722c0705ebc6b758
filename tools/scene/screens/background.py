"""Children 0 and 1 of the canvas: a plain base colour and the holder of the chosen background.

The appearance controller gives child 0 of child 1 of the canvas the background sprite, so both keep
their place in front of every screen.
"""

from scene_nodes import image, node
from scene_style import TEAL

CANVAS = "/Canvas"
BACKGROUND_IMAGE = CANVAS + "/ArkaPlan/Resim"


def build():
    return [
        node("Zemin", image=image(color=TEAL, raycast=False)),
        node("ArkaPlan", children=[node("Resim", image=image("ArkaPlan/aPlan01", raycast=False))]),
    ]
