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

#ifdef YEDISORU_HAVE_WEB
namespace {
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
}  // namespace
#endif

Result<std::unique_ptr<FrontEnd>> makeFrontEnd(const AppOptions& options, const std::string& assetsDir) {
  if (options.headless) {
#ifdef YEDISORU_HAVE_HEADLESS
    return std::unique_ptr<FrontEnd>(std::make_unique<HeadlessFrontEnd>());
#else
    return Error{"this build has no headless front end (see YEDISORU_FRONT_ENDS)"};
#endif
  }
#ifdef YEDISORU_HAVE_WEB
  (void)assetsDir;  // the page is always there
  return makeWebFrontEnd(webOptions());
#elif defined(YEDISORU_HAVE_SDL)
  SdlOptions sdl;
  sdl.offscreen = options.offscreen;
  sdl.width = options.windowWidth;
  sdl.height = options.windowHeight;
  sdl.fullscreen = options.fullscreen;
  sdl.assetsDir = assetsDir;
  sdl.iconFile = assetsDir + "/Ikon/Uygulama.svg";
  return makeSdlFrontEnd(sdl);
#else
  (void)assetsDir;
  return Error{"this build has no SDL2 front end (see YEDISORU_FRONT_ENDS); give --headless"};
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
