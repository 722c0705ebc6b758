// The browser front end's row of the table of front ends: the page is always there, so it is wanted
// unless --headless; what its live region says for a screen reader is set here, where the game's
// screens are known.

#include "app/front_end_row.h"
#include "game/contest/countdown_warning.h"
#include "platform/web/web_front_end.h"

namespace ys {

namespace {

// What a screen reader hears of the statistics: each figure after its name, the contests that ended at
// each level, each category's contests and answers; of a missed question what it is about, the
// question, its options, which was right and which chosen, and where in the list it stands. Only
// the page on screen speaks: a hidden object says nothing.
void addStatsPages(std::vector<web::SpokenText>& spoken) {
  const auto said = [&spoken](std::string label, std::string path) {
    web::SpokenText text;
    text.label = std::move(label);
    text.path = std::move(path);
    spoken.push_back(std::move(text));
  };
  const std::string stats = "/Canvas/Istatistikler";
  for (int row = 1; row <= 5; ++row) {
    const std::string at = stats + "/Ozet/Rakam" + std::to_string(row);
    said("", at + "/Ad");
    said("", at + "/Deger");
  }
  for (int level = 1; level <= 7; ++level)
    said("Seviye " + std::to_string(level) + ": ", stats + "/Ozet/Seviye" + std::to_string(level) + "/Sayi");
  said("Karıştır ve başla: ", stats + "/KategoriKarti/Karistir/Yarisma");
  for (int category = 1; category <= 4; ++category) {
    const std::string at = stats + "/KategoriKarti/Kategori" + std::to_string(category);
    for (const char* part : {"/Ad", "/Yarisma", "/Iz/DogruSayisi", "/Iz/YanlisSayisi"}) said("", at + part);
  }
  const std::string missed = "/Canvas/Yanlislarim";
  for (const char* part :
       {"/SoruKarti/Hakkinda", "/SoruKarti/Soru", "/SoruKarti/Bos", "/Secenekler/SecenekA/Metin",
        "/Secenekler/SecenekB/Metin", "/Secenekler/SecenekC/Metin", "/SoruKarti/Sonuc"})
    said("", missed + part);
  said("Sayfa ", missed + "/UstBar/Sayfa");
}

// What a screen reader hears: what each screen is as it opens (the categories and the settings with
// the player's gold), the question, the three options (their texts carry their letters), the verdict
// and the prize of either result pop-up; once, the countdown's last ten seconds; and the statistics
// pages.
WebOptions webOptions() {
  // An object's text, after a label.
  const auto text = [](std::string label, std::string path) {
    web::SpokenText s;
    s.label = std::move(label);
    s.path = std::move(path);
    return s;
  };
  // What a screen is, said while it shows.
  const auto screen = [](std::string label, std::string path) {
    web::SpokenText s;
    s.label = std::move(label);
    s.path = std::move(path);
    s.labelAlone = true;
    return s;
  };
  WebOptions web;
  const std::string pages = "/Canvas/Ayarlar/BuyukAyarSlotlari/";
  web.spoken = {screen("Yedi Soru. Yedi soruluk bilgi yarışması. Başlamak için BAŞLA düğmesine basın.",
                       "/Canvas/OnYukleyici/BaslatButonu"),
                text("Kategori seçimi. Altın: ", "/Canvas/Kategoriler/UstBar/Altin/Metin"),
                text("Ayarlar. Altın: ", "/Canvas/Ayarlar/UstBar/Altin/Metin"),
                screen("Arka plan seçimi", pages + "ArkaPlan"),
                screen("Seçenek çubuğu seçimi", pages + "SecenekCubugu"),
                screen("Seçenek yazısının rengi", pages + "SecenekYazisi"),
                screen("Soru yazısının rengi", pages + "SoruYazisi"),
                screen("Sayaç çizgisi seçimi", pages + "SayacCizgisi"),
                text("", "/Canvas/PopUPlar/YetersizAltin/Kart/Baslik"),
                text("", "/Canvas/PopUPlar/YetersizAltin/Kart/Aciklama"),
                text("", "/Canvas/PopUPlar/YetersizAltin/Miktar/Metin"),
                text("", "/Canvas/PopUPlar/KayitHatasi/Kart/Baslik"),
                text("", "/Canvas/PopUPlar/KayitHatasi/Kart/Aciklama"),
                text("", "/Canvas/Yarisma/SoruKarti/SoruMetni"),
                text("", "/Canvas/Yarisma/Secenekler/SecenekA/Bar/Metin"),
                text("", "/Canvas/Yarisma/Secenekler/SecenekB/Bar/Metin"),
                text("", "/Canvas/Yarisma/Secenekler/SecenekC/Bar/Metin")};
  // The preloader covers the category screen until its start button is pressed.
  web.spoken[1].unlessShown = "/Canvas/OnYukleyici";
  for (const char* popUp : {"/Canvas/PopUPlar/DogruCevap", "/Canvas/PopUPlar/YanlisCevap"}) {
    const std::string at(popUp);
    for (const char* part : {"/Mesaj/Metin", "/Bonus/Etiket", "/Bonus/Metin", "/Odul/Etiket", "/Odul/Metin"})
      web.spoken.push_back(text("", at + part));
  }
  addStatsPages(web.spoken);
  web.notices.push_back({"10 saniye kaldı", "/Canvas/Yarisma/Sayac/Saniye", game::kWarningTextColor});
  return web;
}
}  // namespace

FrontEndRow webFrontEndRow() {
  return {[](const AppOptions& options) { return !options.headless; },
          [](const AppOptions&, const std::string&) -> Result<std::unique_ptr<FrontEnd>> {
            return makeWebFrontEnd(webOptions());
          }};
}

}  // namespace ys
