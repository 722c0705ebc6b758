"""The quiz screen: level and prize badges, the question, the countdown and the options panel.

The contest addresses child 0 of child 1 (the level badge) and child 1 of child 0 of child 2 (the
prize badge), and every child of the options panel as bar (child 0) with its text (child 0 of the
bar). Child 3 of the options panel is the tap-catcher shown from a tap until the next question: it
covers the whole quiz screen, the back control included, so no second answer and no retreat can slip
into the reveal. It is drawn last on the screen, and so on top of everything the screen holds.
"""

from scene_nodes import BACK, button, call, image, motion, node, option_keys, outline, sound, text
from scene_style import CARD_TEAL, OPTION_TEXT, SCREEN_H, SCREEN_W, TEXT_SHADOW, WHITE

PATH = "/Canvas/Yarisma"
TOP_BAR = PATH + "/UstBar"
CATEGORY_TAG = TOP_BAR + "/KategoriTag"
QUESTION = PATH + "/SoruKarti/SoruMetni"
SECONDS = PATH + "/Sayac/Saniye"
LINE = PATH + "/Sayac/Line"
OPTIONS = PATH + "/Secenekler"
OPTION_TEXTS = [OPTIONS + "/Secenek" + letter + "/Bar/Metin" for letter in "ABC"]
MUSIC = PATH + "/Muzik"
# The bar sprites of the answer check (the contest's tiklananBarBTN, dogruBarBTN, yanlisBarBTN).
TAPPED_BAR, RIGHT_BAR, WRONG_BAR = "Barlar/Tiklanan", "Barlar/Dogru", "Barlar/Yanlis"
# The countdown's tick, which the countdown starts itself in its last ten seconds.
TICK = PATH + "/Sayac/Tik"

CONTEST = "SCYarismaIslemleri"

OPTIONS_RECT = [60, 1170, 960, 580]
OPTION_STEP = 200


def _top_bar():
    return node("UstBar", [0, 0, SCREEN_W, 170], image=image("Panel/UstBar", raycast=False), children=[
        # Leaves the contest without a prize.
        node("GeriButonu", [20, 15, 140, 140], image=image("Ikon/Geri"),
             button=button(call("SCButonIslemleri", "BTN_YarismaEkraniGeri"), keys=BACK,
                           label="Geri: yarışmadan çık")),
        node("KategoriTag", [180, 30, 720, 110], text=text("", WHITE, 46, bold=True, wrap=False)),
        # Switches the question's outline off and on.
        node("KonturButonu", [920, 15, 140, 140], image=image("Ikon/Kontur"),
             button=button(call("SCButonIslemleri", "MetinKonturAK"), label="Soru yazısının çerçevesi")),
    ])


def _level_badge():
    return node("Seviye", [60, 200, 200, 200], children=[
        node("Rozet", [0, 0, 200, 200], image=image("PreloaderSeviye/1", raycast=False)),
    ])


def _prize_badge():
    return node("Odul", [600, 210, 420, 180], children=[
        node("Kapsul", [0, 0, 420, 180], children=[
            node("Etiket", [0, 0, 420, 56], text=text("SORUNUN ÖDÜLÜ", WHITE, 36, bold=True),
                 outline=outline(color=TEXT_SHADOW, width=2)),
            node("Rozet", [50, 62, 320, 110], image=image("AltinBirimleri/1", raycast=False)),
        ]),
    ])


def _question():
    # The card is the cream panel tinted a middle teal, so the question reads in every colour on every background.
    return node("SoruKarti", [60, 430, 960, 540], image=image("Panel/Kart", CARD_TEAL, raycast=False), children=[
        node("SoruMetni", [50, 40, 860, 460], text=text("", WHITE, 52, bold=True),
             outline=outline(color="#00262E", width=3)),
    ])


def _countdown():
    return node("Sayac", [50, 1000, 980, 140], children=[
        node("Saniye", [0, 0, 980, 70], text=text("60", WHITE, 54, bold=True),
             outline=outline(color=TEXT_SHADOW, width=3)),
        node("Cerceve", [0, 76, 980, 56], image=image("Sayac/Cerceve", raycast=False)),
        node("Line", [10, 86, 960, 36], image=image("SayacLineTuru/1", raycast=False)),
        node("Tik", [0, 0, 0, 0], sound=sound("Efekt/SayacTik", on_show=False)),
    ])


def _bar(rect, sprite, label="", pulse=None):
    # The option's bar carries its text; the text's outline is off until the reveal marks the option.
    return node("Bar", rect, image=image(sprite) if sprite else image(color="#FFFFFF00", raycast=False),
                motion=motion(pulse_on_sprite=pulse) if pulse else None,
                children=[node("Metin", [50, 0, 870, rect[3]] if rect[2] else [0, 0, 0, 0],
                               text=text(label, OPTION_TEXT, 44, bold=True, align="left"),
                               outline=outline(False, "#00262E", 3))])


def _option(letter, number):
    return node("Secenek" + letter, [0, (number - 1) * OPTION_STEP, 960, 170],
                button=button(call(CONTEST, "BTN_SoruCevabiKontrolEdici", number), keys=option_keys(number),
                              primary=number == 1, press_sound="Efekt/Secenek"),
                # The right answer's bar swells once as the reveal marks it.
                children=[_bar([0, 0, 960, 170], "StabilBarlar/1", pulse=RIGHT_BAR)])


def _tap_catcher():
    x, y = OPTIONS_RECT[0], OPTIONS_RECT[1]
    # Invisible and without a button: a tap on it goes nowhere. Its bar has no size, so the bar style
    # that the option reset gives every child never shows.
    return node("Engel", [-x, -y, SCREEN_W, SCREEN_H], active=False, image=image(color="#00000000"),
                children=[_bar([0, 0, 0, 0], None)])


def _music():
    # Both start hidden; the start-up shows one of them, which then plays while the quiz screen is shown.
    return node("Muzik", [0, 0, 0, 0], children=[
        node("Yarisma1", active=False, music="Muzik/Yarisma1"),
        node("Yarisma2", active=False, music="Muzik/Yarisma2"),
    ])


def build():
    return node("Yarisma", active=False, children=[
        _top_bar(),
        _level_badge(),
        _prize_badge(),
        _question(),
        _countdown(),
        node("Secenekler", OPTIONS_RECT, children=[
            _option("A", 1),
            _option("B", 2),
            _option("C", 3),
            _tap_catcher(),
        ]),
        _music(),
    ])
