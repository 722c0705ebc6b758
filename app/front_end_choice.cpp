#include "app/front_end_choice.h"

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
// What a screen reader hears of a contest: the question, the three options (their texts carry their
// letters), the verdict and the prize of either result pop-up.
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
