#include "frame_step.h"

#include "engine.h"

namespace ys {

bool stepFrame(Engine& engine, FrontEnd& frontEnd, double realDt, TapSource taps) {
  const bool open = frontEnd.pumpEvents(engine, taps == TapSource::Screen);
  engine.frame(realDt);
  frontEnd.syncAudio(engine);
  if (open) frontEnd.present(engine);  // (a script goes on through a closed window; nobody sees it)
  return open && !engine.quitRequested();
}

}  // namespace ys
