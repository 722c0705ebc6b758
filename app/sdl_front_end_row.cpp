// The SDL2 front end's row of the table of front ends: a window, or offscreen, unless --headless; it
// shows what the player must read when the game cannot start in a message window.

#include "app/front_end_row.h"
#include "platform/sdl/message_box.h"
#include "platform/sdl/sdl_front_end.h"

namespace ys {

FrontEndRow sdlFrontEndRow() {
  FrontEndRow row;
  row.wanted = [](const AppOptions& options) { return !options.headless; };
  row.make = [](const AppOptions& options, const std::string& assetsDir) {
    SdlOptions sdl;
    sdl.offscreen = options.offscreen;
    sdl.width = options.windowWidth;
    sdl.height = options.windowHeight;
    sdl.fullscreen = options.fullscreen;
    sdl.assetsDir = assetsDir;
    sdl.iconFile = assetsDir + "/Ikon/Uygulama.svg";
    return makeSdlFrontEnd(sdl);
  };
  row.tell = [](const AppOptions& options, const std::string& title, const std::string& text) {
    if (!options.offscreen) sdl::showMessageWindow(title, text);
  };
  return row;
}

}  // namespace ys
