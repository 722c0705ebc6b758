#include "app/front_end_choice.h"

#include "platform/script/headless_front_end.h"
#ifdef YEDISORU_HAVE_SDL
#include "platform/sdl/sdl_front_end.h"
#endif

namespace ys {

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
#ifdef YEDISORU_HAVE_SDL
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
