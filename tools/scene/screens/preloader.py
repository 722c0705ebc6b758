"""The preloader: what the player sees first, drawn over every other screen until its start button.

A full-screen backdrop swallows every tap meant for the screens beneath. The loading group (the bar
and its label) is hidden when the bar is full and the start button takes its place; the start button
gives the quiz screen its stored text colours and then closes the preloader, which leaves the category
screen in view.
"""

from scene_nodes import ENTER, button, call, centred, image, node, outline, set_active, text
from scene_style import SCREEN_W, TEXT_SHADOW, WHITE, WIDE_BUTTON

PATH = "/Canvas/OnYukleyici"
LOADING = PATH + "/Yukleme"
BAR = LOADING + "/Dolgu"
START = PATH + "/BaslatButonu"

BAR_FRAME = (820, 70)
BAR_FILL = (800, 50)
BAR_Y = 1400


def _loading():
    frame_x = (SCREEN_W - BAR_FRAME[0]) // 2
    return node("Yukleme", [0, BAR_Y, SCREEN_W, 200], children=[
        node("Cerceve", [frame_x, 0, *BAR_FRAME], image=image("Preloader/BarCerceve", raycast=False)),
        # Starts empty: the preloader fills it over three seconds.
        node("Dolgu", [frame_x + 10, 10, *BAR_FILL], image=image("Preloader/BarDolgu", fill=0, raycast=False)),
        node("Metin", [0, 100, SCREEN_W, 70], text=text("Yükleniyor...", WHITE, 38),
             outline=outline(color=TEXT_SHADOW, width=2)),
    ])


def build():
    return node("OnYukleyici", children=[
        # The backdrop catches taps, so nothing under the preloader can be reached through it.
        node("Zemin", image=image("ArkaPlan/aPlan01")),
        node("Logo", centred(600, 420, SCREEN_W, 430), image=image("Preloader/Logo", raycast=False)),
        node("Baslik", [0, 880, SCREEN_W, 130], text=text("YEDİ SORU", WHITE, 96, bold=True),
             outline=outline(color=TEXT_SHADOW, width=6)),
        node("AltBaslik", [0, 1010, SCREEN_W, 70], text=text("Yedi soru, tek geri sayım", WHITE, 40),
             outline=outline(color=TEXT_SHADOW, width=2)),
        _loading(),
        node("BaslatButonu", centred(*WIDE_BUTTON, SCREEN_W, BAR_Y - 40), active=False,
             image=image("Buton/GenisTuruncu"), text=text("BAŞLA", WHITE, 56, bold=True),
             button=button(call("SCOnYukleyici", "BTN_RenkAta"), set_active(PATH, False), keys=ENTER)),
    ])
