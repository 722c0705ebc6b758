"""The settings screen: the top bar with the balances, the small panel and the large panel.

The small panel has one row per selection (each shows its default indicator and opens its page),
the sound switch and the untimed-play switch. Child 0 of the large panel is a placeholder; its
children 1 to 5 are the pages, numbered as the appearance selections: background, option-bar style,
option text colour, question text colour, countdown-line style. A default indicator shows its child 0 at the default and its
child 1 once changed. The appearance controller reaches these by position through its tables of parts
(game/appearance/settings_scene_parts.h), which --check holds this scene against. Opening a page leaves the pages opened before as they were, so every way out
of a page hides that page itself.
"""

from scene_parts import balance
from scene_nodes import BACK, EASE_IN, ENTER, button, call, image, node, outline, set_active, text
from scene_style import CARD_TEAL, INK, MUTED_INK, OPTION_TEXT, TEAL, TEXT_SHADOW, WHITE
from screens import settings_items as items

PATH = "/Canvas/Ayarlar"
GOLD_TEXT = PATH + "/UstBar/Altin/Metin"
DIAMOND_TEXT = PATH + "/UstBar/Elmas/Metin"
CATEGORIES = "/Canvas/Kategoriler"

SMALL = PATH + "/KucukAyarSlotlari"
LARGE = PATH + "/BuyukAyarSlotlari"
SOUND_ON = SMALL + "/Ses/AcikButonu"
SOUND_OFF = SMALL + "/Ses/KapaliButonu"
UNTIMED_ON = SMALL + "/SuresizOyun/AcikButonu"
UNTIMED_OFF = SMALL + "/SuresizOyun/KapaliButonu"

APPEARANCE = "SCAyarlar"
UNTIMED_PLAY = "UntimedPlay"

# (page name, title on the small panel and the page, description on the small panel), pages 1 to 5.
PAGES = [
    ("ArkaPlan", "ARKA PLAN", "Yarışma ekranının arka planı"),
    ("SecenekCubugu", "SEÇENEK ÇUBUĞU", "Cevap seçeneklerinin görünümü"),
    ("SecenekYazisi", "SEÇENEK YAZI RENGİ", "Cevap seçeneklerinin yazı rengi"),
    ("SoruYazisi", "SORU YAZI RENGİ", "Sorunun yazı rengi"),
    ("SayacCizgisi", "SAYAÇ ÇİZGİSİ", "Geri sayım çizgisinin görünümü"),
]
PAGE = [LARGE + "/" + name for name, _, _ in PAGES]
PAGE_INDICATOR = [page + "/Gosterge" for page in PAGE]
SMALL_INDICATOR = [SMALL + "/" + name + "/Gosterge" for name, _, _ in PAGES]
ITEM_LIST = [page + "/Liste" for page in PAGE]
BAR_PREVIEW = PAGE[1] + "/Onizleme"
OPTION_TEXT_PREVIEW = PAGE[2] + "/Onizleme/Metin"
QUESTION_TEXT_PREVIEW = PAGE[3] + "/Onizleme/Metin"

# Seven rows, 24 apart, between the title and the bottom of the screen.
ROW_W, ROW_H, ROW_X, FIRST_ROW_Y, ROW_STEP = 960, 188, 60, 270, 212
# Below the rows, 24 px apart from the last: the way to the move screen.
MOVE_BUTTON = [60, FIRST_ROW_Y + 6 * ROW_STEP + ROW_H + 24, 960, 124]
# Siblings that replace one another: the small panel or a page, and one page at a time.
ONE_AT_A_TIME = [[SMALL, LARGE], PAGE]

CARD = [60, 620, 960, 1100]  # the item list's card on a page with a preview
TALL_CARD = [60, 470, 960, 1100]  # on a page without one


def _indicator(rect, size, color, shadow=None):
    """Child 0 at the default, child 1 once changed."""
    def state(name, icon, label, active):
        return node(name, [0, 0, rect[2], rect[3]], active=active, children=[
            node("Ikon", [0, (rect[3] - 60) // 2, 60, 60], image=image(icon, raycast=False)),
            node("Metin", [75, 0, rect[2] - 75, rect[3]],
                 text=text(label, color, size, bold=True, align="left", wrap=False),
                 outline=outline(color=shadow, width=2) if shadow else None),
        ])
    return node("Gosterge", rect, children=[
        state("Varsayilan", "Ikon/Varsayilan", "Varsayılan", True),
        state("Degisti", "Ikon/Degisti", "Değiştirildi", False),
    ])


def _leave_settings():
    # Back to the category screen with the large panel closed, so the next visit starts on the small one.
    return [set_active(PATH, False), set_active(CATEGORIES, True), *[set_active(p, False) for p in PAGE],
            set_active(LARGE, False), set_active(SMALL, True)]


def _top_bar():
    return node("UstBar", [0, 0, 1080, 170], image=image("Panel/UstBar", raycast=False), children=[
        node("GeriButonu", [20, 15, 140, 140], image=image("Ikon/Geri"),
             button=button(*_leave_settings(), keys=BACK, label="Geri")),
        balance("Altin", "Ikon/Altin", [200, 30, 360, 110]),
        balance("Elmas", "Ikon/Elmas", [580, 30, 300, 110]),
    ])


def _title(label):
    return node("Baslik", [0, 172, 1080, 90], text=text(label, WHITE, 68, bold=True),
                outline=outline(color=TEXT_SHADOW, width=5))


# ---- Small panel -----------------------------------------------------------------------------------

def _row_card(name, index, title, line, children=(), control=None):
    return node(name, [ROW_X, FIRST_ROW_Y + index * ROW_STEP, ROW_W, ROW_H], children=[
        node("Kart", [0, 0, ROW_W, ROW_H], image=image("Panel/KartSatir", raycast=False)),
        node("Ad", [60, 12, 560, 60], text=text(title, INK, 44, bold=True, align="left", wrap=False)),
        node("Aciklama", [60, 70, 560, 48], text=text(line, MUTED_INK, 36, align="left", wrap=False)),
        *children,
        *([control] if control else []),
    ])


def _page_row(index):
    name, title, line = PAGES[index]
    page = index + 1
    # An invisible face over the card takes the tap; the pill says what the tap does.
    opener = node("AcButonu", [0, 0, ROW_W, ROW_H], image=image(color="#FFFFFF00"),
                  button=button(call(APPEARANCE, "BTN_BuyukAyarSlotlariniAc", page), primary=index == 0,
                                label="{../Ad}: {}"),
                  children=[node("Etiket", [660, 60, 240, 80], image=image("Buton/Camgobegi", raycast=False),
                                 text=text("DEĞİŞTİR", WHITE, 36, bold=True))])
    return _row_card(name, index, title, line, [_indicator([60, 120, 460, 52], 36, TEAL)], opener)


def _switch(name, icon, label, color, binding, active, spoken, is_on, keys=()):
    # Said as one switch `spoken`: the face shown says whether the setting is on (`is_on`).
    return node(name, [560, 30, 360, 140], active=active, image=image(color="#FFFFFF00"),
                button=button(binding, keys=keys, label=spoken, switch_on=is_on), children=[
                    node("Ikon", [0, 0, 140, 140], image=image(icon, raycast=False)),
                    node("Metin", [155, 0, 205, 140], text=text(label, color, 40, bold=True, align="left")),
                ])


def _sound_row():
    # The button shown while the sound is on turns it off, and the other way round.
    return _row_card("Ses", 5, "SES", "Müzik ve bütün sesler", [
        _switch("AcikButonu", "Ikon/SesAcik", "AÇIK", TEAL, call(APPEARANCE, "BTN_SesDegerDegistirici", False),
                True, "Ses", True, keys=("M",)),
        _switch("KapaliButonu", "Ikon/SesKapali", "KAPALI", MUTED_INK,
                call(APPEARANCE, "BTN_SesDegerDegistirici", True), False, "Ses", False, keys=("M",)),
    ])


def _untimed_row():
    # Off by default: the scene starts with the switch that turns it on; the setting shows its own state.
    return _row_card("SuresizOyun", 6, "SÜRESİZ OYUN", "Süre bonusu verilmez", [
        _switch("AcikButonu", "Ikon/Suresiz", "AÇIK", TEAL, call(UNTIMED_PLAY, "SetUntimed", False), False,
                "Süresiz oyun", True),
        _switch("KapaliButonu", "Ikon/Sureli", "KAPALI", MUTED_INK, call(UNTIMED_PLAY, "SetUntimed", True), True,
                "Süresiz oyun", False),
    ])


def _small_panel():
    return node("KucukAyarSlotlari", motion=EASE_IN, children=[
        _title("AYARLAR"),
        *[_page_row(i) for i in range(len(PAGES))],
        _sound_row(),
        _untimed_row(),
        node("TasiButonu", MOVE_BUTTON, image=image("Buton/Camgobegi"),
             button=button(call("SCOyunTasima", "BTN_TasimaEkraniniAc")),
             text=text("OYUNU TAŞI", WHITE, 44, bold=True)),
    ])


# ---- Large panel -----------------------------------------------------------------------------------

def _close_page(page):
    return [set_active(PAGE[page - 1], False), set_active(LARGE, False), set_active(SMALL, True),
            call(APPEARANCE, "BTN_KucukAyarSlotuBTNDegerleri")]


def _page_buttons(page, reset):
    return node("Dugmeler", [0, 1750, 1080, 140], children=[
        node("VarsayilanButonu", [90, 0, 420, 140], image=image("Buton/Camgobegi"), button=button(*reset),
             text=text("VARSAYILAN", WHITE, 38, bold=True)),
        # OK closes the page: Enter presses it, and so does Escape, as it is the page's way back.
        node("TamamButonu", [570, 0, 420, 140], image=image("Buton/Turuncu"),
             button=button(*_close_page(page), keys=ENTER + BACK),
             text=text("TAMAM", WHITE, 44, bold=True)),
    ])


def _page(page, entries, reset, preview=None):
    name, title, _ = PAGES[page - 1]
    card = CARD if preview else TALL_CARD
    return node(name, active=False, motion=EASE_IN, children=[
        _title(title),
        _indicator([330, 282, 420, 70], 36, WHITE, TEXT_SHADOW),
        *([preview] if preview else []),
        node("Kart", card, image=image("Panel/Kart", raycast=False)),
        node("Liste", card, children=entries),
        _page_buttons(page, reset),
    ])


def _bar_preview():
    return node("Onizleme", [60, 400, 960, 170], image=image("StabilBarlar/1", raycast=False), children=[
        node("Metin", [50, 0, 870, 170], text=text("A: Örnek seçenek", OPTION_TEXT, 44, bold=True, align="left")),
    ])


def _option_text_preview():
    return node("Onizleme", [60, 400, 960, 170], image=image("StabilBarlar/1", raycast=False), children=[
        node("Metin", [50, 0, 870, 170],
             text=text("A: Örnek seçenek yazısı", OPTION_TEXT, 44, bold=True, align="left")),
    ])


def _question_text_preview():
    return node("Onizleme", [60, 370, 960, 240], image=image("Panel/KartKucuk", CARD_TEAL, raycast=False),
                children=[node("Metin", [50, 20, 860, 200], text=text("Örnek soru yazısı burada görünür?",
                                                                       WHITE, 48, bold=True),
                               outline=outline(color="#00262E", width=3))])


def _large_panel():
    # Page 1's reset leaves the page indicator to the scene; after it the background always is the default.
    background_reset = [call(APPEARANCE, "BTN_ArayuzVarsayilani"),
                        set_active(PAGE_INDICATOR[0] + "/Varsayilan", True),
                        set_active(PAGE_INDICATOR[0] + "/Degisti", False)]
    return node("BuyukAyarSlotlari", active=False, children=[
        node("Bos", [0, 0, 0, 0]),
        _page(1, items.backgrounds(), background_reset),
        _page(2, items.bar_styles(), [call(APPEARANCE, "BTN_SecenekBTNStilVarsayilani")], _bar_preview()),
        _page(3, items.option_colours(), [call(APPEARANCE, "BTN_MetinVarsayilanAtayici", 3)],
              _option_text_preview()),
        _page(4, items.question_colours(), [call(APPEARANCE, "BTN_MetinVarsayilanAtayici", 4)],
              _question_text_preview()),
        _page(5, items.countdown_lines(), [call(APPEARANCE, "BTN_GeriSSVarsayilanAtayici")]),
    ])


def build():
    return node("Ayarlar", active=False, children=[
        _top_bar(),
        _small_panel(),
        _large_panel(),
    ])
