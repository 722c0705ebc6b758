"""The controller object: every controller of the game as a component, in start order, with the
scene fields that point each one at its widgets.

The order matters in two places: the appearance controller finds its companions before the save
manager loads, because the loading writes through them; and the start-up forms the advert unit
identifier before the adverts make their first request, which then already carries it.
"""

from scene_nodes import component, node
from scene_style import OPTION_TEXT, WHITE
from screens import background, categories, popups, preloader, quiz, settings


def build():
    return node("Kontrol", [0, 0, 0, 0], components=[
        component("SCAyarlar",
                  kanvas=background.CANVAS,
                  yarismaMuzikDegeriTRA=quiz.MUSIC,
                  sesAktBTN=settings.SOUND_ON,
                  sesPasBTN=settings.SOUND_OFF,
                  sayacLineTRA=quiz.LINE,
                  kucukAyarSlotlari=settings.SMALL,
                  buyukAyarSlotlari=settings.LARGE,
                  secenekBTNStiliDenemeBTN=settings.BAR_PREVIEW,
                  secenekMetinTXT=settings.OPTION_TEXT_PREVIEW,
                  soruMetinTXT=settings.QUESTION_TEXT_PREVIEW,
                  seceneklerTRA=quiz.OPTIONS,
                  soruMetniTRA=quiz.QUESTION,
                  ayarVarsayilanBTNTRA=settings.PAGE_INDICATOR[0],
                  secenekBTNStiliBTNTRA=settings.PAGE_INDICATOR[1],
                  secenekMTNRengiBTNTRA=settings.PAGE_INDICATOR[2],
                  soruMTNRengiBTNTRA=settings.PAGE_INDICATOR[3],
                  geriSSStiliBTNTRA=settings.PAGE_INDICATOR[4],
                  kASArkaPVarsayilanBTNTRA=settings.SMALL_INDICATOR[0],
                  kASSecenekBTNStiliBTNTRA=settings.SMALL_INDICATOR[1],
                  kASSecenekMTNRengiBTNTRA=settings.SMALL_INDICATOR[2],
                  kASSoruMTNRengiBTNTRA=settings.SMALL_INDICATOR[3],
                  kASGeriSSStiliBTNTRA=settings.SMALL_INDICATOR[4],
                  arkaplanNesneleri=settings.ITEM_LIST[0],
                  secenekBTNStilNesneleri=settings.ITEM_LIST[1],
                  secenekMTNRenkNesneleri=settings.ITEM_LIST[2],
                  soruMTNRenkNesneleri=settings.ITEM_LIST[3],
                  geriSSNesneleri=settings.ITEM_LIST[4],
                  secenekTXTRengi=OPTION_TEXT,
                  soruTXTRengi=WHITE),
        component("SCRenkler"),
        component("SCSorular"),
        component("SCKaynaklar",
                  kategoriAltinMetni=categories.GOLD_TEXT,
                  ayarAltinMetni=settings.GOLD_TEXT,
                  kategoriElmasMetni=categories.DIAMOND_TEXT,
                  ayarElmasMetni=settings.DIAMOND_TEXT,
                  dogruTopKazAltinTXT=popups.RIGHT_PRIZE,
                  yanlisTopKazAltinTXT=popups.WRONG_PRIZE,
                  popUPlarGO=popups.PATH,
                  yetersizKaynakGO=popups.NOT_ENOUGH,
                  kayitHatasiGO=popups.NOT_SAVED),
        component("SCKategoriIslemleri",
                  karistirVeBaslatMetni=categories.SHUFFLE_LINE,
                  genelKulturMetni=categories.GENERAL_LINE,
                  populerKulturGO=categories.POPULAR_PANEL,
                  bilimGO=categories.SCIENCE_PANEL,
                  sanatGO=categories.ART_PANEL),
        component("SCYarismaIslemleri",
                  kategorilerGO=categories.PATH,
                  yarismaArayuzuGO=quiz.PATH,
                  seceneklerGO=quiz.OPTIONS,
                  popUPlarGO=popups.PATH,
                  soruMetni=quiz.QUESTION,
                  kategoriTagMetni=quiz.CATEGORY_TAG,
                  secenekMetniA=quiz.OPTION_TEXTS[0],
                  secenekMetniB=quiz.OPTION_TEXTS[1],
                  secenekMetniC=quiz.OPTION_TEXTS[2],
                  tiklananBarBTN=quiz.TAPPED_BAR,
                  dogruBarBTN=quiz.RIGHT_BAR,
                  yanlisBarBTN=quiz.WRONG_BAR,
                  geriSayimSuresiMetni=quiz.SECONDS,
                  sayacLine=quiz.LINE,
                  countdownTick=quiz.TICK),
        # Before the save manager, which loads the setting into it.
        component("UntimedPlay", onSwitch=settings.UNTIMED_ON, offSwitch=settings.UNTIMED_OFF),
        component("SCKayitYoneticisi"),
        # After the appearance controller, whose quiz music it picks, and before the adverts, so that
        # the first advert request already carries the identifier it forms.
        component("SCBaslangic"),
        component("SCSRNowStream",
                  ikiKatAltinKazDCvBTN=popups.RIGHT_DOUBLE,
                  ikiKatAltinKazYCvBTN=popups.WRONG_DOUBLE,
                  rastgeleAltinKazanBTN=categories.RANDOM_GOLD,
                  rewardSound=categories.REWARD_SOUND),
        component("SCOnYukleyici",
                  preGO=preloader.LOADING,
                  preUstBar=preloader.BAR,
                  baslatBTN=preloader.START),
        component("SCButonIslemleri", soruMetni=quiz.QUESTION),
        component("SCSurumYonetimi"),
    ])
