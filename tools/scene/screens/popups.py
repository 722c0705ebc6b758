"""The pop-up container: a veil that swallows taps, the not-enough-gold pop-up, the purchase-not-saved
pop-up and the two result pop-ups.

The contest and the wallet reach into the pop-ups by child position; the positions are their tables
of parts (game/contest/contest_scene_parts.h, game/wallet/kaynaklar.h), which --check holds this scene
against. Nothing in the code closes the not-enough-gold pop-up: its own controls do.
"""

from scene_nodes import BACK, EASE_IN, ENTER, button, call, image, node, set_active, sound, text
from scene_style import DIM, INK, MUTED_INK, ORANGE, TEAL, WHITE

PATH = "/Canvas/PopUPlar"
NOT_ENOUGH = PATH + "/YetersizAltin"
NOT_SAVED = PATH + "/KayitHatasi"
RIGHT = PATH + "/DogruCevap"
WRONG = PATH + "/YanlisCevap"
RIGHT_PRIZE = RIGHT + "/Odul/Metin"
WRONG_PRIZE = WRONG + "/Odul/Metin"
RIGHT_DOUBLE = RIGHT + "/Dugmeler/IkiKatButonu"
WRONG_DOUBLE = WRONG + "/Dugmeler/IkiKatButonu"

CONTEST = "SCYarismaIslemleri"
# Collecting the prize is a sound of its own: the coins go to the purse.
PRIZE_SOUND = "Efekt/OdulAl"
# The result pop-ups stand above the options, so the revealed bars stay in sight under the veil.
CARD_W, CARD_H = 960, 1060
CARD_X, CARD_Y = 60, 100


def _veil():
    return node("Karartma", image=image(color=DIM))


def _label_button(name, rect, sprite, label, size, bindings=(), active=True, **button_options):
    return node(name, rect, active=active, image=image(sprite), button=button(*bindings, **button_options),
                text=text(label, WHITE, size, bold=True))


def _notice(name, path, title, explanation_height, explanation, middle=()):
    # A card with a title and an explanation, closed by its cross or its OK button; `middle` goes
    # between the card and the controls, so that it keeps child position 1.
    close = [set_active(path, False), set_active(PATH, False)]
    return node(name, [90, 600, 900, 690], active=False, sound=sound("Efekt/YetersizAltin"),
                motion=EASE_IN, children=[
        node("Kart", [0, 0, 900, 690], image=image("Panel/Kart"), children=[
            node("Baslik", [0, 50, 900, 100], text=text(title, ORANGE, 60, bold=True)),
            node("Aciklama", [70, 170, 760, explanation_height], text=text(explanation, MUTED_INK, 38)),
        ]),
        *middle,
        node("Kapat", [780, -20, 140, 140], image=image("Ikon/Kapat"), button=button(*close, keys=BACK, label="Kapat")),
        _label_button("TamamButonu", [240, 500, 420, 140], "Buton/Turuncu", "TAMAM", 44, close, keys=ENTER),
    ])


def _not_enough_gold():
    return _notice("YetersizAltin", NOT_ENOUGH, "YETERSİZ ALTIN", 120, "Bunun için gereken altın:", [
        # Child 0 is the amount that the wallet writes.
        node("Miktar", [150, 290, 600, 150], children=[
            node("Metin", [125, 0, 475, 150], text=text("", TEAL, 80, bold=True, align="left")),
            node("Ikon", [0, 25, 100, 100], image=image("Ikon/Altin", raycast=False)),
        ]),
    ])


def _not_saved():
    # A purchase refused because its record cannot be kept now: the player learns that no gold went.
    return _notice("KayitHatasi", NOT_SAVED, "KAYDEDİLEMEDİ", 290,
                   "Satın alma kaydedilemediği için yapılmadı; altınınızdan hiçbir şey alınmadı. "
                   "Daha sonra yeniden deneyin.")


def _card(header_sprite, header_text):
    return node("Kart", [0, 0, CARD_W, CARD_H], image=image("Panel/Kart"), children=[
        node("Serit", [30, -70, 900, 180], image=image(header_sprite, raycast=False),
             text=text(header_text, WHITE, 54, bold=True)),
    ])


def _message():
    return node("Mesaj", [40, 130, 880, 100], children=[
        node("Metin", [0, 0, 880, 100], text=text("", INK, 44, bold=True)),
    ])


def _gold_pile(sprite):
    return node("AltinYigini", [270, 225, 420, 300], image=image(sprite, raycast=False))


def _amount(name, y, label, size, color):
    # Child 0 is the number that the controllers write; the label beside it is fixed.
    return node(name, [60, y, 840, size + 40], children=[
        node("Metin", [440, 0, 400, size + 40], text=text("", color, size, bold=True, align="left")),
        node("Etiket", [0, 0, 420, size + 40], text=text(label, MUTED_INK, 38, align="right")),
    ])


def _double_prize_button(y):
    # Doubles the prize through a rewarded advert; usable only while an advert is loaded.
    return node("IkiKatButonu", [180, y, 600, 140], image=image("Buton/Mor"),
                button=button(call("SCSRNowStream", "ReklamGoster", 2), interactable=False),
                children=[
                    node("Ikon", [20, 0, 140, 140], image=image("Ikon/Reklam", raycast=False)),
                    node("Metin", [160, 0, 420, 140], text=text("ÖDÜLÜ 2 KAT AL", WHITE, 38, bold=True)),
                ])


def _right_answer():
    return node("DogruCevap", [CARD_X, CARD_Y, CARD_W, CARD_H], active=False, sound=sound("Efekt/DogruCevap"),
                motion=EASE_IN, children=[
        _card("PopUP/DogruBaslik", "DOĞRU!"),
        _message(),
        _gold_pile("PopUPAltin/1"),
        _amount("Bonus", 525, "Süre bonusu:", 46, TEAL),
        _amount("Odul", 600, "Ödül:", 72, ORANGE),
        node("Dugmeler", [0, 745, CARD_W, 304], children=[
            # Enter collects after level 7, where continue is hidden; below it continue, drawn later,
            # is the topmost control that carries Enter and wins.
            _label_button("TopluAlButonu", [40, 0, 420, 140], "Buton/Yesil", "ÖDÜLÜ AL", 40,
                          [call(CONTEST, "BTN_OdulAl", 1)], keys=ENTER,
                          press_sound=PRIZE_SOUND),
            _double_prize_button(164),
        ]),
        # Child 0 after levels 1 to 6, child 1 after level 7; both hidden until the pop-up opens.
        node("Ilerleme", [0, 745, CARD_W, 300], children=[
            _label_button("DevamButonu", [500, 0, 420, 140], "Buton/Turuncu", "DEVAM", 44,
                          [call(CONTEST, "BTN_YarismayaDevam")], active=False, keys=ENTER),
            node("Kupa", [600, -40, 220, 220], active=False, image=image("PopUP/Kupa", raycast=False)),
        ]),
    ])


def _wrong_answer():
    return node("YanlisCevap", [CARD_X, CARD_Y, CARD_W, CARD_H], active=False, sound=sound("Efekt/YanlisCevap"),
                motion=EASE_IN, children=[
        _card("PopUP/YanlisBaslik", "YANLIŞ!"),
        _message(),
        _gold_pile("PopUPAltin/0"),
        _amount("Odul", 560, "Ödül:", 72, ORANGE),
        node("Dugmeler", [0, 745, CARD_W, 300], children=[
            _label_button("TopluAlButonu", [270, 0, 420, 140], "Buton/Yesil", "ÖDÜLÜ AL", 40,
                          [call(CONTEST, "BTN_OdulAl", 2)], keys=ENTER,
                          press_sound=PRIZE_SOUND),
            _double_prize_button(164),
        ]),
    ])


def build():
    return node("PopUPlar", active=False, children=[
        _veil(),
        _not_enough_gold(),
        _right_answer(),
        # Child 3, where the wrong-answer pop-up at child 4 wants a neighbour.
        _not_saved(),
        _wrong_answer(),
    ])
