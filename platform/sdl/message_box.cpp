#include "platform/sdl/message_box.h"

#include <SDL.h>

namespace ys::sdl {

bool showMessageWindow(const std::string& title, const std::string& text) {
  // Works without SDL_Init; on a driver without windows (dummy) it fails at once.
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr) == 0;
}

}  // namespace ys::sdl
