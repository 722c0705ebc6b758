// The floor for the SDL front end's figures: a program that only opens a window and presents an
// empty frame. Offscreen (--offscreen) it does it once on the dummy driver and software renderer
// into a 1080 x 1920 target, like the game's offscreen mode, and exits. In a window it presents an empty frame at 60 Hz (vsync
// where there is one) until the window is closed or --seconds S have passed.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
  bool offscreen = false;
  double seconds = 0;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--offscreen") == 0) offscreen = true;
    if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc) seconds = std::atof(argv[++i]);
  }
  if (offscreen) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "sdl_floor: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window =
      SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, offscreen ? 108 : 540,
                       offscreen ? 192 : 960, offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE);
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1,
                         offscreen ? SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE
                                   : SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (offscreen) {
    SDL_Texture* target =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 1080, 1920);
    SDL_SetRenderTarget(renderer, target);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderFlush(renderer);
    SDL_DestroyTexture(target);
  } else {
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer, &info);
    const bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    const Uint64 start = SDL_GetTicks64();
    for (bool open = true; open;) {
      const Uint64 frameStart = SDL_GetTicks64();
      for (SDL_Event e; SDL_PollEvent(&e) != 0;) open = open && e.type != SDL_QUIT;
      SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
      SDL_RenderClear(renderer);
      SDL_RenderPresent(renderer);
      const Uint64 spent = SDL_GetTicks64() - frameStart;
      if (!vsync && spent < 16) SDL_Delay(static_cast<Uint32>(16 - spent));
      if (seconds > 0 && static_cast<double>(SDL_GetTicks64() - start) >= seconds * 1000) open = false;
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
