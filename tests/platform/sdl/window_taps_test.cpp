// Taps in a window go through the letterbox back to reference points.
#include "platform/engine/frame_step.h"
#include "sdl_test_support.h"

namespace ys::sdltest {
namespace {

// A window on the dummy video driver: the events that SDL would deliver are pushed into its queue.
class WindowTaps : public SdlFixture {
 protected:
  void SetUp() override {
    SdlFixture::SetUp();
    // 1000 x 1000: scale 0.5208, the layout 563 px wide from x = 218.
    open(1000, 1000);
    GameObject& root = engine_.addRoot("Root");
    GameObject& button = box(root, "Button", {0, 0, 540, 960}, {1, 1, 1, 1});
    Binding count;
    count.invoke = [this] { ++taps_; };
    Button& pressed = button.addButton();
    pressed.onClick.push_back(count);
    pressed.keys = {"Return"};
  }

  void mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }
  void finger(Uint32 type, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.x = x;
    e.tfinger.y = y;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }

  void key(SDL_Keycode sym) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }

  int taps_ = 0;
};

TEST_F(WindowTaps, ClickAndTouchReachTheButtonUnderThemAndTheBarsCatchNothing) {
  // (218 + 260, 490) is reference (499, 941): inside the button's top-left quarter of the layout.
  mouse(SDL_MOUSEBUTTONDOWN, 478, 490);
  mouse(SDL_MOUSEBUTTONUP, 478, 490);
  ASSERT_TRUE(frontEnd_->pumpEvents(engine_, true));
  EXPECT_EQ(taps_, 1);
  finger(SDL_FINGERDOWN, 0.478f, 0.49f);
  finger(SDL_FINGERUP, 0.478f, 0.49f);
  frontEnd_->pumpEvents(engine_, true);
  EXPECT_EQ(taps_, 2);

  // Reference (541, 941): just right of the button.
  mouse(SDL_MOUSEBUTTONDOWN, 500, 490);
  mouse(SDL_MOUSEBUTTONUP, 500, 490);
  // In the left bar, over where the layout's button would be if it were stretched.
  mouse(SDL_MOUSEBUTTONDOWN, 100, 100);
  mouse(SDL_MOUSEBUTTONUP, 100, 100);
  // Pressed on the button, let go beside it: a slide off the button cancels the tap.
  mouse(SDL_MOUSEBUTTONDOWN, 300, 100);
  mouse(SDL_MOUSEBUTTONUP, 700, 100);
  frontEnd_->pumpEvents(engine_, true);
  EXPECT_EQ(taps_, 2);
}

// A script's frames go through the same step as a player's, but the pointer and the keys over the
// window are not the script's input: a script must play the same in a window as headless.
TEST_F(WindowTaps, AStepTakesTheScreensTapsAndKeysOnlyWhenThePlayerIsTheInput) {
  struct Case {
    TapSource source;
    bool byKey;
    int taps;
  };
  for (const Case c : {Case{TapSource::Script, false, 0}, Case{TapSource::Screen, false, 1},
                       Case{TapSource::Script, true, 0}, Case{TapSource::Screen, true, 1}}) {
    taps_ = 0;
    if (c.byKey) {
      key(SDLK_RETURN);
    } else {
      mouse(SDL_MOUSEBUTTONDOWN, 478, 490);
      mouse(SDL_MOUSEBUTTONUP, 478, 490);
    }
    const std::uint64_t frames = engine_.frameCount();
    EXPECT_TRUE(stepFrame(engine_, *frontEnd_, 1.0 / 60, c.source));
    EXPECT_EQ(engine_.frameCount(), frames + 1);
    EXPECT_EQ(taps_, c.taps) << (c.byKey ? "by key" : "by pointer");
  }
}

TEST_F(WindowTaps, ClosingTheWindowOrQuittingEndsTheLoop) {
  EXPECT_TRUE(stepFrame(engine_, *frontEnd_, 1.0 / 60));
  engine_.quit();
  EXPECT_FALSE(stepFrame(engine_, *frontEnd_, 1.0 / 60));
  SDL_Event e{};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
  EXPECT_FALSE(frontEnd_->pumpEvents(engine_, true));
}

}  // namespace
}  // namespace ys::sdltest
