"""The move screen: the game saved as a file for another device, the same game as a code, a file
dropped on the window offered beside this device's game, and the undo of the last import. Reached from
the settings screen's last row; its back button returns there. Child order carries no meaning."""

from scene_nodes import BACK, ENTER, button, call, image, node, outline, set_active, text
from scene_style import DIM, INK, MUTED_INK, TEXT_SHADOW, WHITE

PATH = "/Canvas/Tasima"
STATUS = PATH + "/Durum"
CODE = PATH + "/KodKarti/Kod"
QR = PATH + "/KodKarti/QR"
SWITCH = PATH + "/KodKarti/DegistirButonu"
CONFIRM = PATH + "/Onay"
CONFIRM_TEXT = CONFIRM + "/Kart/Metin"
UNDO = PATH + "/GeriAlButonu"
SETTINGS = "/Canvas/Ayarlar"

MOVE = "SCOyunTasima"


def _confirm():
    # Over the whole screen, so that nothing under it is tapped while the player chooses.
    return node("Onay", [0, 0, 1080, 1920], active=False, image=image(color=DIM), children=[
        node("Kart", [60, 420, 960, 1080], image=image("Panel/Kart"), children=[
            node("Baslik", [40, 40, 880, 80], text=text("HANGİ OYUN KALSIN?", INK, 52, bold=True)),
            node("Metin", [40, 140, 880, 560], text=text("", INK, 38, align="left", valign="top")),
            node("AlButonu", [40, 740, 880, 140], image=image("Buton/Turuncu"),
                 button=button(call(MOVE, "BTN_GeleniAl"), keys=ENTER),
                 text=text("GELEN OYUNU AL", WHITE, 44, bold=True)),
            node("KoruButonu", [40, 904, 880, 140], image=image("Buton/Camgobegi"),
                 button=button(call(MOVE, "BTN_BuOyunuKoru"), keys=BACK),
                 text=text("BU OYUNU KORU", WHITE, 44, bold=True)),
        ]),
    ])


def build():
    return node("Tasima", active=False, children=[
        node("UstBar", [0, 0, 1080, 170], image=image("Panel/UstBar", raycast=False), children=[
            node("GeriButonu", [20, 15, 140, 140], image=image("Ikon/Geri"),
                 button=button(set_active(PATH, False), set_active(SETTINGS, True), keys=BACK, label="Geri")),
        ]),
        node("Baslik", [0, 185, 1080, 90], text=text("OYUNU TAŞI", WHITE, 68, bold=True),
             outline=outline(color=TEXT_SHADOW, width=5)),
        node("Aciklama", [60, 290, 960, 170], image=image("Panel/KartKucuk", raycast=False), children=[
            node("Metin", [30, 10, 900, 150], text=text(
                "Oyununuzu dosyaya kaydedip başka cihaza götürün ya da o cihazda aşağıdaki kodu girin.",
                INK, 36, align="left")),
        ]),
        node("KaydetButonu", [60, 484, 960, 140], image=image("Buton/Turuncu"),
             button=button(call(MOVE, "BTN_DosyayaKaydet"), primary=True),
             text=text("DOSYAYA KAYDET", WHITE, 44, bold=True)),
        node("Durum", [60, 640, 960, 200], text=text("", WHITE, 36, align="left"),
             outline=outline(color=TEXT_SHADOW, width=2)),
        node("KodKarti", [60, 860, 960, 800], image=image("Panel/Kart", raycast=False), children=[
            node("Baslik", [30, 40, 900, 50], text=text("OYUNUN KODU", MUTED_INK, 36, bold=True, align="left")),
            node("Kod", [30, 110, 900, 660], text=text("", INK, 36, align="left", valign="top")),
            # Shown in the code's place when the build knows the browser game's address.
            node("QR", [200, 90, 560, 560], active=False, image=image(raycast=False)),
            node("DegistirButonu", [180, 650, 600, 124], active=False, image=image("Buton/Camgobegi"),
                 button=button(call(MOVE, "BTN_KodQrDegistir")),
                 text=text("KOD / QR", WHITE, 40, bold=True)),
        ]),
        node("GeriAlButonu", [60, 1684, 960, 140], image=image("Buton/Camgobegi"),
             button=button(call(MOVE, "BTN_GeriAl")),
             text=text("SON TAŞIMAYI GERİ AL", WHITE, 44, bold=True)),
        _confirm(),
    ])
