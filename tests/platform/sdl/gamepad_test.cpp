// A gamepad plugged in while the game runs reaches the focus walk through SDL's own events: SDL's
// virtual joystick, made a game controller, stands in for a real pad on the dummy video driver.
#include "sdl_test_support.h"

namespace ys::sdltest {
namespace {

// Two buttons one above the other; the focus lands on the upper one first (reading order).
class Gamepad : public SdlFixture {
 protected:
  void SetUp() override {
    SdlFixture::SetUp();
    // SDL holds a pad back while none of the game's windows has the keyboard focus (a game in the
    // background must not play); the dummy driver's window never gets the focus.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    open(540, 960);  // a window: controllers are the player's input, never an offscreen run's
    GameObject& root = engine_.addRoot("Root");
    upper_ = &button(root, "Upper", {0, 100, 1080, 200});
    lower_ = &button(root, "Lower", {0, 600, 1080, 200});
  }
  void TearDown() override {
    unplug();
    SdlFixture::TearDown();
  }

  GameObject& button(GameObject& parent, const char* name, Rect r) {
    GameObject& o = box(parent, name, r, {1, 1, 1, 1});
    Binding b;
    b.invoke = [this, name] { presses_ += std::string(name) + " "; };
    o.addButton().onClick.push_back(b);
    return o;
  }

  /// Plugs a pad in and lets the front end see it arrive.
  void plug() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    // Every button of a controller, so that virtual button i is SDL_GameControllerButton i.
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
    desc.name = "test pad";
    device_ = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(device_, 0) << SDL_GetError();
    pad_ = SDL_JoystickOpen(device_);
    ASSERT_NE(pad_, nullptr) << SDL_GetError();
    frontEnd_->pumpEvents(engine_, true);
  }
  void unplug() {
    if (pad_ == nullptr) return;
    SDL_JoystickClose(pad_);
    pad_ = nullptr;
    SDL_JoystickDetachVirtual(device_);
    frontEnd_->pumpEvents(engine_, true);
  }
  /// A press and a release, each delivered by a pump of SDL's events, as between two frames.
  void press(SDL_GameControllerButton b) {
    ASSERT_EQ(SDL_JoystickSetVirtualButton(pad_, b, SDL_PRESSED), 0) << SDL_GetError();
    frontEnd_->pumpEvents(engine_, true);
    ASSERT_EQ(SDL_JoystickSetVirtualButton(pad_, b, SDL_RELEASED), 0) << SDL_GetError();
    frontEnd_->pumpEvents(engine_, true);
  }

  GameObject *upper_ = nullptr, *lower_ = nullptr;
  std::string presses_;
  int device_ = -1;
  SDL_Joystick* pad_ = nullptr;
};

TEST_F(Gamepad, APadPluggedInDuringPlayWalksTheFocusAndPressesAndAgainAfterReplugging) {
  frontEnd_->pumpEvents(engine_, true);  // the game has been running with no pad
  for (int round = 0; round < 2; ++round) {
    plug();
    press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    ASSERT_EQ(engine_.keys().shownFocus(), upper_)
        << "round " << round << ": the first press shows the focus";
    press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(engine_.keys().shownFocus(), lower_) << "round " << round;
    press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(presses_, "Lower ") << "round " << round << ": the south button presses the focused one, once";
    press(SDL_CONTROLLER_BUTTON_DPAD_UP);
    EXPECT_EQ(engine_.keys().shownFocus(), upper_) << "round " << round;
    unplug();
    // A tap hides the focus, so the next round starts as a fresh player's would.
    engine_.tap({540, 200});
    presses_.clear();
  }
}

}  // namespace
}  // namespace ys::sdltest
