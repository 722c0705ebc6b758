#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

namespace ys {
class Engine;
}

namespace ys::sdl {

/// The gamepads through SDL's game controller API: those plugged in at start and any plugged in later
/// are opened, an unplugged one is closed, and a button press reaches the engine's keys by SDL's
/// button name ("dpup", "a", "b", ...).
class GameControllers {
 public:
  GameControllers();
  ~GameControllers();
  GameControllers(const GameControllers&) = delete;
  GameControllers& operator=(const GameControllers&) = delete;

  /// Takes the controller events among SDL's events; false for any other event.
  bool handle(const SDL_Event& e, Engine& engine);

 private:
  struct Closer {
    void operator()(SDL_GameController* c) const { SDL_GameControllerClose(c); }
  };
  void open(int deviceIndex);

  bool up_ = false;
  std::vector<std::unique_ptr<SDL_GameController, Closer>> open_;
};

}  // namespace ys::sdl
