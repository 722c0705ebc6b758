"""The settings screen, so far only its frame: the top bar with the balances and the way back.

Its pages, previews, item lists and sound switches join here with the appearance settings.
"""

from scene_parts import balance
from scene_nodes import button, image, node, set_active

PATH = "/Canvas/Ayarlar"
GOLD_TEXT = PATH + "/UstBar/Altin/Metin"
DIAMOND_TEXT = PATH + "/UstBar/Elmas/Metin"
CATEGORIES = "/Canvas/Kategoriler"



def build():
    back = [set_active(PATH, False), set_active(CATEGORIES, True)]
    return node("Ayarlar", active=False, children=[
        node("UstBar", [0, 0, 1080, 170], image=image("Panel/UstBar", raycast=False), children=[
            node("GeriButonu", [20, 15, 140, 140], image=image("Ikon/Geri"), button=button(*back)),
            balance("Altin", "Ikon/Altin", [200, 30, 360, 110]),
            balance("Elmas", "Ikon/Elmas", [580, 30, 300, 110]),
        ]),
    ])
