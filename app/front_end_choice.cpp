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

#ifdef YEDISORU_HAVE_WEB
namespace {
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
}  // namespace
#endif

std::unique_ptr<FrontEnd> makeFrontEnd(const AppOptions& options, const std::string& assetsDir,
                                       std::string& error) {
  if (options.headless) {
#ifdef YEDISORU_HAVE_HEADLESS
    return std::make_unique<HeadlessFrontEnd>();
#else
    error = "this build has no headless front end (see YEDISORU_FRONT_ENDS)";
    return nullptr;
#endif
  }
#ifdef YEDISORU_HAVE_WEB
  (void)assetsDir;
  (void)error;  // the page is always there
  return makeWebFrontEnd(webOptions());
#elif defined(YEDISORU_HAVE_SDL)
  SdlOptions sdl;
  sdl.offscreen = options.offscreen;
  sdl.width = options.windowWidth;
  sdl.height = options.windowHeight;
  sdl.fullscreen = options.fullscreen;
  sdl.assetsDir = assetsDir;
  sdl.iconFile = assetsDir + "/Ikon/Uygulama.svg";
  auto frontEnd = makeSdlFrontEnd(sdl, &error);
  if (frontEnd == nullptr && error.empty()) error = "the SDL2 front end could not be started";
  return frontEnd;
#else
  (void)assetsDir;
  error = "this build has no SDL2 front end (see YEDISORU_FRONT_ENDS); give --headless";
  return nullptr;
#endif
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
