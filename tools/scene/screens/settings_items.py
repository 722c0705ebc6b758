"""The item lists of the five settings pages: one entry per variant, the entry of look id k at child
k - 1.

Each entry of an item for sale carries lock elements, which the appearance controller hides once the
item is owned: child 4 of a background or countdown-line entry (one holder with a veil, the padlock and
the buy control), children 3 and 4 of an option-bar or text-colour entry (the veil with the padlock,
then the buy control). Those positions are the lists' tables of parts
(game/appearance/settings_scene_parts.h), which --check holds this scene against. The veil lies over the entry's choose control and, having no button above it,
swallows its taps; the buy control lies over the veil. So a locked variant can only be bought, and an
owned one can only be chosen. The entries of the five defaults have no lock elements.

Prices are written in plain digits: a static label cannot follow the device's group separator.
"""

from scene_nodes import button, call, image, node, text
from scene_style import INK, LOCK_VEIL, MUTED_INK, OPTION_TEXT, WHITE

APPEARANCE = "SCAyarlar"

BACKGROUND_NAMES = ["Deniz", "Gün Batımı", "Gece", "Çayır", "Mor Desen"]
BAR_NAMES = ["Klasik", "Gökyüzü", "Lavanta", "Nane", "Parşömen"]
LINE_NAMES = ["Alev", "Turkuaz", "Şeker", "Gökkuşağı", "Neon"]
# The palette's nine colours, colour id 1 to 9.
COLOURS = [("#FFFFFF", "Beyaz"), ("#999999", "Açık Gri"), ("#4C4C4C", "Koyu Gri"), ("#B133FF", "Lila"),
           ("#6A1F99", "Mor"), ("#350F4C", "Patlıcan"), ("#00DDFF", "Buz Mavisi"), ("#008599", "Turkuaz"),
           ("#00424C", "Petrol")]

PRICES = {
    102: 1000, 103: 2000, 104: 2000, 105: 3000,
    202: 1000, 203: 1000, 204: 1000, 205: 1000,
    **{300 + k: 1000 for k in range(1, 9)},
    **{400 + k: 1000 for k in range(2, 10)},
    502: 2000, 503: 3000, 504: 4000, 505: 5000,
}


ROW = (768, 192)  # the aspect of Panel/KartKucuk, whose tinted copy is the veil of a row
GAP = 24  # between two entries, so that a thumb meant for one never lands on the next


def _row_rect(k):
    # Five rows and their gaps leave the same margin above and below them on the page's card.
    return [96, 22 + (k - 1) * (ROW[1] + GAP), ROW[0], ROW[1]]


def _choose_control(rect, handler, arg, pill):
    # An invisible face over the entry takes the tap; the pill says what the tap does.
    return node("SecButonu", rect, image=image(color="#FFFFFF00"),
                button=button(call(APPEARANCE, handler, arg), label="{../Ad}: {}"),
                children=[node("Etiket", pill, image=image("Buton/Yesil", raycast=False),
                               text=text("SEÇ", WHITE, 36, bold=True))])


def _veil(rect, lock, sprite=None):
    # On a row or a cell the veil is a card sprite of the same aspect tinted dark, so it keeps round corners.
    return node("Ortu", rect, image=image(sprite, LOCK_VEIL), children=[
        node("Kilit", lock, image=image("Ikon/Kilit", raycast=False)),
    ])


def _buy_control(item_id, rect, name="../Ad"):
    # The tap area is taller than the pill, so a thumb finds it.
    w, h = rect[2], rect[3]
    pill_h = w // 3
    return node("SatinAlButonu", rect, image=image(color="#FFFFFF00"),
                button=button(call(APPEARANCE, "BTN_NesneSatinAl", item_id),
                              label="{%s}: satın al, {} altın" % name), children=[
                    node("Etiket", [0, (h - pill_h) // 2, w, pill_h], image=image("Buton/Turuncu", raycast=False),
                         children=[
                             node("Ikon", [18, (pill_h - 50) // 2 - 4, 50, 50], image=image("Ikon/Altin", raycast=False)),
                             node("Fiyat", [72, 0, w - 86, pill_h - 8],
                                  text=text(str(PRICES[item_id]), WHITE, 36, bold=True)),
                         ]),
                ])


# ---- Backgrounds and countdown lines: the lock elements are one holder at child 4 ---------------------

def _background_entry(k):
    col, row = ((k - 1) % 3, (k - 1) // 3)
    x = 30 + col * 310 if row == 0 else 185 + col * 310
    w, h = 280, 500
    children = [
        node("Cerceve", [44, 14, 192, 332], image=image(color=MUTED_INK, raycast=False)),
        node("Resim", [50, 20, 180, 320], image=image("ArkaPlan/aPlan0%d" % k, raycast=False)),
        node("Ad", [0, 342, w, 48], text=text(BACKGROUND_NAMES[k - 1], INK, 36, bold=True, wrap=False)),
        _choose_control([0, 0, w, h], "BTN_ArkaPlanSecici", k, [50, 410, 180, 60]),
    ]
    if k != 1:
        children.append(node("Kilit", [0, 0, w, h], children=[
            _veil([0, 0, w, h], [85, 125, 110, 110]),
            _buy_control(100 + k, [10, 374, 260, 124], "../../Ad"),
        ]))
    return node("Secenek%d" % k, [x, 40 + row * (h + GAP), w, h], children=children)


def backgrounds():
    return [_background_entry(k) for k in range(1, 6)]


def _line_entry(k):
    w, h = ROW
    children = [
        node("Iz", [25, 108, 497, 28], image=image("Sayac/Cerceve", raycast=False)),
        node("Cizgi", [30, 113, 487, 19], image=image("SayacLineTuru/%d" % k, raycast=False)),
        node("Ad", [95, 30, 430, 60], text=text(LINE_NAMES[k - 1], INK, 38, bold=True, align="left", wrap=False)),
        _choose_control([0, 0, w, h], "BTN_GeriSSayaciSecici", k, [570, 66, 180, 60]),
    ]
    if k != 1:
        children.append(node("Kilit", [0, 0, w, h], children=[
            _veil([0, 0, w, h], [25, 30, 60, 60], "Panel/KartKucuk"),
            _buy_control(500 + k, [550, 34, 206, 124], "../../Ad"),
        ]))
    return node("Secenek%d" % k, _row_rect(k), children=children)


def countdown_lines():
    return [_line_entry(k) for k in range(1, 6)]


# ---- Option bars and text colours: the lock elements are children 3 and 4 ------------------------------

def _bar_entry(k):
    w, h = ROW
    children = [
        node("Resim", [20, 55, 460, 81], image=image("StabilBarlar/%d" % k, raycast=False)),
        node("Ad", [60, 55, 400, 81], text=text(BAR_NAMES[k - 1], OPTION_TEXT, 36, bold=True, align="left")),
        _choose_control([0, 0, w, h], "BTN_SecenekBTNStilSecici", k, [570, 66, 180, 60]),
    ]
    if k != 1:
        children += [_veil([0, 0, w, h], [486, 66, 60, 60], "Panel/KartKucuk"),
                     _buy_control(200 + k, [550, 34, 206, 124])]
    return node("Secenek%d" % k, _row_rect(k), children=children)


def bar_styles():
    return [_bar_entry(k) for k in range(1, 6)]


def _colour_entry(group, k, default):
    colour, name = COLOURS[k - 1]
    w, h = 290, 332  # the aspect of Panel/Kart, whose tinted copy is the veil
    children = [
        node("Renk", [75, 20, 140, 140], image=image("Ikon/Renk", colour, raycast=False)),
        node("Ad", [0, 166, w, 50], text=text(name, INK, 36, bold=True, wrap=False)),
        _choose_control([0, 0, w, h], "BTN_MetinRenkAtamasi", group * 100 + k, [55, 238, 180, 60]),
    ]
    if k != default:
        children += [_veil([0, 0, w, h], [190, 8, 60, 60], "Panel/Kart"),
                     _buy_control(group * 100 + k, [20, 202, 250, 124])]
    col, row = (k - 1) % 3, (k - 1) // 3
    return node("Renk%d" % k, [21 + col * (w + GAP), 25 + row * (h + GAP), w, h], children=children)


def option_colours():
    return [_colour_entry(3, k, 9) for k in range(1, 10)]


def question_colours():
    return [_colour_entry(4, k, 1) for k in range(1, 10)]
