"""The category screen: balances, the five ways to start and their information lines.

A lockable category's panel is addressed by child position (the table of
game/categories/category_scene_parts.h, which --check holds this scene against), and its lock is only
what the panel shows: the unlock control sits among the elements
that are hidden on unlock, the start control among those that are shown. The scene starts locked.
"""

from scene_parts import balance
from scene_nodes import EASE_IN, ENTER, button, call, image, node, outline, set_active, sound, text
from scene_style import INK, LOCK_VEIL, MUTED_INK, TEXT_SHADOW, WHITE

PATH = "/Canvas/Kategoriler"
SETTINGS = "/Canvas/Ayarlar"
STATS = "/Canvas/Istatistikler"
GOLD_TEXT = PATH + "/UstBar/Altin/Metin"
DIAMOND_TEXT = PATH + "/UstBar/Elmas/Metin"
SHUFFLE_LINE = PATH + "/KaristirVeBaslat/Bilgi"
GENERAL_LINE = PATH + "/GenelKultur/Bilgi"
RANDOM_GOLD = PATH + "/ReklamButonu"
# The sound of an advert's reward paid, which the adverts start themselves (the double prize too).
REWARD_SOUND = PATH + "/ReklamOdulu"
POPULAR_PANEL = PATH + "/PopulerKultur"
SCIENCE_PANEL = PATH + "/Bilim"
ART_PANEL = PATH + "/Sanat"

CONTEST = "SCYarismaIslemleri"
CATEGORIES = "SCKategoriIslemleri"
ADVERTS = "SCSRNowStream"

PANEL_W, PANEL_H = 960, 240
# Panels 24 apart, so that two cards never take one thumb.
PANEL_X, FIRST_PANEL_Y, PANEL_STEP = 60, 370, 264
# The pill on a panel: a button sprite at its own aspect; the whole panel takes the tap.
PILL = [690, 125, 3 * 80, 80]
INFO_RECT = [205, 96, 480, 136]



def _top_bar():
    return node("UstBar", [0, 0, 1080, 170], image=image("Panel/UstBar", raycast=False), children=[
        balance("Altin", "Ikon/Altin", [30, 30, 360, 110]),
        balance("Elmas", "Ikon/Elmas", [380, 30, 280, 110]),
        # The settings screen takes this screen's place, opening on its small panel with fresh indicators.
        # Well clear of the quit button beside it, so a thumb meant for one never ends the game.
        node("AyarlarButonu", [680, 15, 140, 140], image=image("Ikon/Ayarlar"),
             button=button(set_active(PATH, False), set_active(SETTINGS, True),
                           call("SCAyarlar", "BTN_KucukAyarSlotuBTNDegerleri"), label="Ayarlar")),
        # Quits at once: every change has been saved when it was made.
        node("CikisButonu", [920, 15, 140, 140], image=image("Ikon/Cikis"),
             button=button(call("SCOnYukleyici", "BTN_OyundanCik"), label="Oyundan çık")),
    ])


def _title():
    return node("Baslik", [0, 190, 1080, 110],
                text=text("YEDİ SORU", WHITE, 84, bold=True), outline=outline(color=TEXT_SHADOW, width=5),
                children=[node("AltBaslik", [0, 105, 1080, 60],
                               text=text("Bir kategori seç, yedi soruyu bil!", WHITE, 36),
                               outline=outline(color=TEXT_SHADOW, width=2))])


def _card(title):
    return node("Kart", [0, 0, PANEL_W, PANEL_H], image=image("Panel/KartKucuk", raycast=False), children=[
        node("Ad", [205, 28, 500, 70], text=text(title, INK, 46, bold=True, align="left", wrap=False)),
    ])


def _icon(sprite):
    return node("Ikon", [30, 45, 150, 150], image=image(sprite, raycast=False))


def _start_control(category_id, spoken, active=True, primary=False):
    # An invisible face over the whole card takes the tap; the pill says what the tap does. The first
    # card's is the screen's primary control; Escape here does nothing, quitting stays a deliberate press.
    return node("BaslatButonu", [0, 0, PANEL_W, PANEL_H], active=active,
                image=image(color="#FFFFFF00"),
                button=button(call(CONTEST, "YarismaBaslatmaIslemleri", category_id),
                              keys=ENTER if primary else (), primary=primary, label=spoken + ": {}"),
                children=[node("Etiket", PILL, image=image("Buton/Turuncu", raycast=False),
                               text=text("BAŞLA", WHITE, 36, bold=True))])


def _unlock_control(category_id, spoken):
    # The veil is the card's own sprite tinted dark, so it dims the card and nothing around it.
    return node("AcButonu", [0, 0, PANEL_W, PANEL_H], image=image("Panel/KartKucuk", LOCK_VEIL),
                # Said with the card's line, which carries the price.
                button=button(call(CATEGORIES, "BTN_KategoriAc", category_id),
                              label=spoken + ", kilitli. {../../Bilgi/Kilitli/Satir}"),
                children=[
                    node("Kilit", [50, 65, 110, 110], image=image("Ikon/Kilit", raycast=False)),
                    node("Etiket", PILL, image=image("Buton/Camgobegi", raycast=False),
                         text=text("KİLİDİ AÇ", WHITE, 36, bold=True)),
                ])


def _info_line(name="Bilgi", rect=INFO_RECT, active=True):
    return node(name, rect, active=active, text=text("", MUTED_INK, 36, align="left", valign="top"))


def _open_panel(name, title, spoken, icon, category_id, index):
    return node(name, [PANEL_X, FIRST_PANEL_Y + index * PANEL_STEP, PANEL_W, PANEL_H], motion=EASE_IN, children=[
        _card(title),
        node("Kontroller", [0, 0, PANEL_W, PANEL_H], children=[_icon(icon), _start_control(category_id, spoken,
                                                                                           primary=index == 0)]),
        _info_line(),
    ])


def _lockable_panel(name, title, spoken, icon, category_id, index):
    return node(name, [PANEL_X, FIRST_PANEL_Y + index * PANEL_STEP, PANEL_W, PANEL_H], motion=EASE_IN, children=[
        _card(title),
        # 0 the icon, 1 the unlock control (hidden on unlock), 2 the start control (shown on unlock).
        node("Kontroller", [0, 0, PANEL_W, PANEL_H], children=[
            _icon(icon),
            _unlock_control(category_id, spoken),
            _start_control(category_id, spoken, active=False),
        ]),
        # 0 the unlocked information block, 1 the locked one; each line is its block's child 0.
        node("Bilgi", [0, 0, PANEL_W, PANEL_H], children=[
            node("Acik", [0, 0, PANEL_W, PANEL_H], active=False, children=[_info_line("Satir")]),
            node("Kilitli", [0, 0, PANEL_W, PANEL_H], children=[_info_line("Satir")]),
        ]),
    ])


def _advert_button():
    # The random-gold advert: usable only while an advert is loaded, so it starts disabled.
    return node("ReklamButonu", [140, 1690, 800, 150], image=image("Buton/GenisYesil"),
                button=button(call(ADVERTS, "ReklamGoster", 1), interactable=False), children=[
                    node("Ikon", [25, 5, 140, 140], image=image("Ikon/Reklam", raycast=False)),
                    node("Metin", [170, 0, 600, 140], text=text("İZLE, ALTIN KAZAN", WHITE, 40, bold=True)),
                ])


def build():
    return node("Kategoriler", children=[
        _top_bar(),
        _title(),
        _open_panel("KaristirVeBaslat", "KARIŞTIR VE BAŞLA", "Karıştır ve başla", "Ikon/Karistir", 0, 0),
        _open_panel("GenelKultur", "GENEL KÜLTÜR", "Genel Kültür", "Ikon/GenelKultur", 1, 1),
        _lockable_panel("PopulerKultur", "POPÜLER KÜLTÜR", "Popüler Kültür", "Ikon/PopulerKultur", 2, 2),
        _lockable_panel("Bilim", "BİLİM", "Bilim", "Ikon/Bilim", 3, 3),
        _lockable_panel("Sanat", "SANAT", "Sanat", "Ikon/Sanat", 4, 4),
        _advert_button(),
        node("ReklamOdulu", [0, 0, 0, 0], sound=sound("Efekt/ReklamOdulu", on_show=False)),
        # Beside the title, clear of the top bar and the first card: the player's record.
        node("IstatistikButonu", [40, 195, 140, 140], image=image("Ikon/Istatistik"),
             button=button(set_active(PATH, False), set_active(STATS, True), call("StatsController", "OpenStats"),
                           label="İstatistikler")),
    ])
