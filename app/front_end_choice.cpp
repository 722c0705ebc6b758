#include "app/front_end_choice.h"

#include <string>
#include <utility>

#include "platform/script/headless_front_end.h"
#ifdef YEDISORU_HAVE_SDL
#include "platform/sdl/message_box.h"
#include "platform/sdl/sdl_front_end.h"
#endif
#ifdef YEDISORU_HAVE_WEB
#include "game/contest/countdown_warning.h"
#include "platform/web/web_front_end.h"
#endif

namespace ys {

namespace {

#ifdef YEDISORU_HAVE_WEB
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
#endif

// One row per front end this build holds, in the order they are tried: the first that the options
// want is made. A new front end is one more row (and its library in app/CMakeLists.txt).
struct FrontEndRow {
  bool (*wanted)(const AppOptions&);
  Result<std::unique_ptr<FrontEnd>> (*make)(const AppOptions&, const std::string& assetsDir);
};

bool headlessWanted(const AppOptions& options) {
  return options.headless;
}
[[maybe_unused]] bool screenWanted(const AppOptions& options) {
  return !options.headless;
}

const FrontEndRow kFrontEnds[] = {
#ifdef YEDISORU_HAVE_HEADLESS
    {headlessWanted,
     [](const AppOptions&, const std::string&) -> Result<std::unique_ptr<FrontEnd>> {
       return std::unique_ptr<FrontEnd>(std::make_unique<HeadlessFrontEnd>());
     }},
#endif
#ifdef YEDISORU_HAVE_WEB
    // The page is always there.
    {screenWanted,
     [](const AppOptions&, const std::string&) -> Result<std::unique_ptr<FrontEnd>> {
       return makeWebFrontEnd(webOptions());
     }},
#endif
#ifdef YEDISORU_HAVE_SDL
    {screenWanted,
     [](const AppOptions& options, const std::string& assetsDir) {
       SdlOptions sdl;
       sdl.offscreen = options.offscreen;
       sdl.width = options.windowWidth;
       sdl.height = options.windowHeight;
       sdl.fullscreen = options.fullscreen;
       sdl.assetsDir = assetsDir;
       sdl.iconFile = assetsDir + "/Ikon/Uygulama.svg";
       return makeSdlFrontEnd(sdl);
     }},
#endif
    // Never wanted: keeps the table an array in a build that holds no front end.
    {[](const AppOptions&) { return false; }, nullptr},
};

}  // namespace

Result<std::unique_ptr<FrontEnd>> makeFrontEnd(const AppOptions& options, const std::string& assetsDir) {
  for (const FrontEndRow& row : kFrontEnds)
    if (row.wanted(options)) return row.make(options, assetsDir);
  if (headlessWanted(options)) return Error{"this build has no headless front end (see YEDISORU_FRONT_ENDS)"};
  return Error{"this build has no SDL2 front end (see YEDISORU_FRONT_ENDS); give --headless"};
}

}  // namespace ys

namespace ys {

void tellInWindow(const AppOptions& options, const std::string& title, const std::string& text) {
#ifdef YEDISORU_HAVE_SDL
  if (!options.headless && !options.offscreen) sdl::showMessageWindow(title, text);
#else
  (void)options, (void)title, (void)text;
#endif
}

}  // namespace ys
