#include "game_controllers.h"

#include <algorithm>

#include "platform/engine/engine.h"

namespace ys::sdl {

GameControllers::GameControllers() {
  // Without the subsystem the game still plays with keys and pointers.
  up_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  // Those plugged in now also arrive as "added" events, which open them; nothing to do here.
}

GameControllers::~GameControllers() {
  open_.clear();
  if (up_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void GameControllers::open(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
  if (c == nullptr) return;
  // SDL hands out the same controller for a device that is already open; keep one handle of it.
  const auto same = [c](const auto& held) { return held.get() == c; };
  if (std::any_of(open_.begin(), open_.end(), same))
    SDL_GameControllerClose(c);
  else
    open_.emplace_back(c);
}

bool GameControllers::handle(const SDL_Event& e, Engine& engine) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      open(e.cdevice.which);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED: {
      SDL_GameController* gone = SDL_GameControllerFromInstanceID(e.cdevice.which);
      open_.erase(
          std::remove_if(open_.begin(), open_.end(), [gone](const auto& held) { return held.get() == gone; }),
          open_.end());
      return true;
    }
    case SDL_CONTROLLERBUTTONDOWN:
      if (const char* name =
              SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(e.cbutton.button)))
        engine.keys().pressPad(name);
      return true;
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION:
    case SDL_CONTROLLERDEVICEREMAPPED:
      return true;
    default:
      return false;
  }
}

}  // namespace ys::sdl
