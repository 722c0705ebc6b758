#include "app/front_end_choice.h"

#include <string>

#include "platform/script/headless_front_end.h"
#ifdef YEDISORU_HAVE_SDL
#include "platform/sdl/message_box.h"
#include "platform/sdl/sdl_front_end.h"
#endif
#ifdef YEDISORU_HAVE_WEB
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
  const std::string stats = "/Canvas/Istatistikler";
  for (int row = 1; row <= 5; ++row) {
    const std::string at = stats + "/Ozet/Rakam" + std::to_string(row);
    spoken.push_back({"", at + "/Ad"});
    spoken.push_back({"", at + "/Deger"});
  }
  for (int level = 1; level <= 7; ++level)
    spoken.push_back(
        {"Seviye " + std::to_string(level) + ": ", stats + "/Ozet/Seviye" + std::to_string(level) + "/Sayi"});
  spoken.push_back({"Karıştır ve başla: ", stats + "/KategoriKarti/Karistir/Yarisma"});
  for (int category = 1; category <= 4; ++category) {
    const std::string at = stats + "/KategoriKarti/Kategori" + std::to_string(category);
    for (const char* part : {"/Ad", "/Yarisma", "/Iz/DogruSayisi", "/Iz/YanlisSayisi"})
      spoken.push_back({"", at + part});
  }
  const std::string missed = "/Canvas/Yanlislarim";
  for (const char* part :
       {"/SoruKarti/Hakkinda", "/SoruKarti/Soru", "/SoruKarti/Bos", "/Secenekler/SecenekA/Metin",
        "/Secenekler/SecenekB/Metin", "/Secenekler/SecenekC/Metin", "/SoruKarti/Sonuc"})
    spoken.push_back({"", missed + part});
  spoken.push_back({"Sayfa ", missed + "/UstBar/Sayfa"});
}

// What a screen reader hears of a contest: the question, the three options (their texts carry their
// letters), the verdict and the prize of either result pop-up; and of the statistics pages.
WebOptions webOptions() {
  WebOptions web;
  web.spoken = {{"", "/Canvas/Yarisma/SoruKarti/SoruMetni"},
                {"", "/Canvas/Yarisma/Secenekler/SecenekA/Bar/Metin"},
                {"", "/Canvas/Yarisma/Secenekler/SecenekB/Bar/Metin"},
                {"", "/Canvas/Yarisma/Secenekler/SecenekC/Bar/Metin"}};
  for (const char* popUp : {"/Canvas/PopUPlar/DogruCevap", "/Canvas/PopUPlar/YanlisCevap"}) {
    const std::string at(popUp);
    web.spoken.push_back({"", at + "/Mesaj/Metin"});
    web.spoken.push_back({"", at + "/Bonus/Etiket"});
    web.spoken.push_back({"", at + "/Bonus/Metin"});
    web.spoken.push_back({"", at + "/Odul/Etiket"});
    web.spoken.push_back({"", at + "/Odul/Metin"});
  }
  addStatsPages(web.spoken);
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
