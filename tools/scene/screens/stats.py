"""The statistics page and the missed-questions page, reached from the category screen.

The statistics controller reaches both by child position (the tables of
game/stats/stats_page_parts.cpp, which --check holds this scene against). The statistics page: child 1
is the summary card (the figure rows, each a label and its value at child 1; a heading; the seven level
rows, each a medal, a track whose child 0 is the bar, and the count at child 2), child 2 the categories
card (a heading; the shuffle row with its count at child 1; the four category rows, each an icon, a
name, the contests at child 2 and at child 3 a track holding the red bar, the green bar over it and
the two counts). The missed page: child 0 the top bar with the page number at child 2, child 1 the
question card (what it is about, the question, the empty list's line, the verdict), child 2 the three options
(each a bar with its text, the right mark and the chosen mark), children 3 and 4 the ways through.
"""

from scene_nodes import BACK, ENTER, button, call, image, node, outline, set_active, text
from scene_style import INK, MUTED_INK, OPTION_TEXT, ORANGE, SCREEN_W, TEAL, TEXT_SHADOW, WHITE

PATH = "/Canvas/Istatistikler"
MISSED = "/Canvas/Yanlislarim"
CATEGORIES = "/Canvas/Kategoriler"
STATS = "StatsController"
# The bars of a missed question's options (the controller's rightBar, chosenBar, otherBar).
RIGHT_BAR, CHOSEN_BAR, OTHER_BAR = "Barlar/Dogru", "Barlar/Yanlis", "StabilBarlar/1"

FIGURES = ("Oynanan yarışma", "En büyük ödül", "Yarışmalardan altın", "Reklamlardan altın",
           "En uzun doğru serisi")
CATEGORY_ROWS = (("GENEL KÜLTÜR", "Ikon/GenelKultur"), ("POPÜLER KÜLTÜR", "Ikon/PopulerKultur"),
                 ("BİLİM", "Ikon/Bilim"), ("SANAT", "Ikon/Sanat"))

CARD_X, CARD_W = 60, 960
SUMMARY_Y, SUMMARY_H = 180, 850
CATEGORIES_Y, CATEGORIES_H = 1046, 630
FIGURE_Y, FIGURE_STEP = 28, 54
LEVEL_Y, LEVEL_STEP = 376, 60
CATEGORY_Y, CATEGORY_STEP = 146, 110
TRACK_W, TRACK_H = 700, 52


def _top_bar(title, back_bindings, extra=()):
    return node("UstBar", [0, 0, SCREEN_W, 170], image=image("Panel/UstBar", raycast=False), children=[
        node("GeriButonu", [20, 15, 140, 140], image=image("Ikon/Geri"),
             button=button(*back_bindings, keys=BACK, label="Geri")),
        node("Baslik", [180, 30, 720, 110], text=text(title, WHITE, 52, bold=True, wrap=False),
             outline=outline(color=TEXT_SHADOW, width=3)),
        *extra,
    ])


def _figure_row(i, label):
    return node("Rakam%d" % (i + 1), [40, FIGURE_Y + i * FIGURE_STEP, 880, 56], children=[
        node("Ad", [0, 0, 620, 56], text=text(label, INK, 40, align="left", wrap=False)),
        node("Deger", [620, 0, 260, 56], text=text("0", ORANGE, 44, bold=True, align="right", wrap=False)),
    ])


def _heading(name, y, words):
    return node(name, [40, y, 880, 60], text=text(words, TEAL, 42, bold=True, align="left", wrap=False))


def _level_row(level):
    return node("Seviye%d" % level, [40, LEVEL_Y + (level - 1) * LEVEL_STEP, 880, 56], children=[
        node("Rozet", [0, 0, 56, 56], image=image("PreloaderSeviye/%d" % level, raycast=False)),
        node("Iz", [80, 2, TRACK_W, TRACK_H], image=image("Istatistik/Iz", raycast=False), children=[
            node("Cubuk", [0, 0, TRACK_W, TRACK_H], image=image("Istatistik/Seviye", fill=0, raycast=False)),
        ]),
        node("Sayi", [790, 0, 90, 56], text=text("0", INK, 40, bold=True, align="right", wrap=False)),
    ])


def _summary():
    return node("Ozet", [CARD_X, SUMMARY_Y, CARD_W, SUMMARY_H],
                image=image("Panel/KartIstatistik", raycast=False), children=[
        *[_figure_row(i, label) for i, label in enumerate(FIGURES)],
        _heading("SeviyeBasligi", LEVEL_Y - 68, "Yarışmaların bittiği seviye"),
        *[_level_row(level) for level in range(1, 8)],
    ])


def _shuffle_row():
    return node("Karistir", [40, 86, 880, 52], children=[
        node("Ad", [0, 0, 560, 52], text=text("KARIŞTIR VE BAŞLA", INK, 38, bold=True, align="left", wrap=False)),
        node("Yarisma", [560, 0, 320, 52], text=text("0 yarışma", MUTED_INK, 38, align="right", wrap=False)),
    ])


def _category_row(i, title, icon):
    return node("Kategori%d" % (i + 1), [40, CATEGORY_Y + i * CATEGORY_STEP, 880, 110], children=[
        node("Ikon", [0, 10, 90, 90], image=image(icon, raycast=False)),
        node("Ad", [110, 0, 440, 52], text=text(title, INK, 38, bold=True, align="left", wrap=False)),
        node("Yarisma", [550, 0, 330, 52], text=text("0 yarışma", MUTED_INK, 38, align="right", wrap=False)),
        node("Iz", [110, 56, TRACK_W, TRACK_H], image=image("Istatistik/Iz", raycast=False), children=[
            node("Yanlis", [0, 0, TRACK_W, TRACK_H], image=image("Istatistik/Yanlis", fill=0, raycast=False)),
            node("Dogru", [0, 0, TRACK_W, TRACK_H], image=image("Istatistik/Dogru", fill=0, raycast=False)),
            node("DogruSayisi", [20, 0, 330, TRACK_H],
                 text=text("0 doğru", WHITE, 36, bold=True, align="left", wrap=False),
                 outline=outline(color=TEXT_SHADOW, width=2)),
            node("YanlisSayisi", [350, 0, 330, TRACK_H],
                 text=text("0 yanlış", WHITE, 36, bold=True, align="right", wrap=False),
                 outline=outline(color=TEXT_SHADOW, width=2)),
        ]),
    ])


def _categories():
    return node("KategoriKarti", [CARD_X, CATEGORIES_Y, CARD_W, CATEGORIES_H],
                image=image("Panel/KartOrta", raycast=False), children=[
        _heading("Baslik", 24, "Kategorilerde doğru ve yanlış"),
        _shuffle_row(),
        *[_category_row(i, title, icon) for i, (title, icon) in enumerate(CATEGORY_ROWS)],
    ])


def _missed_button():
    return node("YanlislarimButonu", [140, 1700, 800, 150], image=image("Buton/GenisTuruncu"),
                button=button(set_active(PATH, False), set_active(MISSED, True), call(STATS, "OpenMissed"),
                              keys=ENTER, primary=True),
                children=[node("Metin", [0, 0, 800, 138], text=text("YANLIŞ YANITLARIM", WHITE, 44, bold=True),
                               outline=outline(color=TEXT_SHADOW, width=2))])


def build():
    return node("Istatistikler", active=False, children=[
        _top_bar("İSTATİSTİKLER", (set_active(PATH, False), set_active(CATEGORIES, True))),
        _summary(),
        _categories(),
        _missed_button(),
    ])


# ---- The missed questions ----

OPTION_Y, OPTION_STEP = 860, 190


def _missed_card():
    return node("SoruKarti", [CARD_X, 200, CARD_W, 630], image=image("Panel/KartOrta", raycast=False), children=[
        node("Hakkinda", [40, 30, 880, 56], text=text("", TEAL, 38, bold=True, align="left", wrap=False)),
        node("Soru", [40, 96, 880, 410], text=text("", INK, 46, bold=True)),
        node("Bos", [40, 100, 880, 480], active=False,
             text=text("Henüz yanlış yanıtladığınız bir soru yok.", MUTED_INK, 44)),
        node("Sonuc", [40, 516, 880, 56], text=text("", MUTED_INK, 38, bold=True, align="left", wrap=False)),
    ])


def _missed_option(letter, index):
    return node("Secenek" + letter, [CARD_X, OPTION_Y + index * OPTION_STEP, CARD_W, 170],
                image=image(OTHER_BAR, raycast=False), children=[
        node("Metin", [60, 10, 720, 140], text=text(letter + ":", OPTION_TEXT, 44, align="left"),
             outline=outline(enabled=False)),
        node("DogruIsareti", [820, 30, 100, 100], active=False, image=image("Ikon/Tik", raycast=False)),
        node("SecilenIsareti", [820, 25, 110, 110], active=False, image=image("Ikon/Kapat", raycast=False)),
    ])


def _page_button(name, words, step, x):
    return node(name, [x, 1460, 420, 140], image=image("Buton/Turuncu"),
                button=button(call(STATS, "TurnMissedPage", step)),
                children=[node("Metin", [0, 0, 420, 128], text=text(words, WHITE, 42, bold=True),
                               outline=outline(color=TEXT_SHADOW, width=2))])


def build_missed():
    page_number = node("Sayfa", [900, 30, 170, 110], text=text("", WHITE, 40, bold=True, wrap=False),
                       outline=outline(color=TEXT_SHADOW, width=2))
    return node("Yanlislarim", active=False, children=[
        _top_bar("YANLIŞLARIM", (set_active(MISSED, False), set_active(PATH, True)), extra=(page_number,)),
        _missed_card(),
        node("Secenekler", [0, 0, SCREEN_W, 1920], children=[
            _missed_option(letter, i) for i, letter in enumerate("ABC")]),
        _page_button("OncekiButonu", "‹ ÖNCEKİ", -1, 60),
        _page_button("SonrakiButonu", "SONRAKİ ›", 1, 600),
    ])
