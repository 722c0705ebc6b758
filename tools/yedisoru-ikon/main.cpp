// yedisoru-ikon: rasterises the game's icon for the desktop's icon theme with the game's own SVG
// rasteriser, so the small sizes look like the window's icon and no other tool is needed.
#include <SDL_image.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/sdl_libraries.h"
#include "platform/sdl/window_icon.h"

int main(int argc, char** argv) {
  CLI::App app{"Writes OUT/<n>x<n>/apps/NAME.png for each size n from one SVG icon", "yedisoru-ikon"};
  std::string svg, out, name = "yedisoru";
  std::vector<int> sizes;
  app.add_option("svg", svg, "The icon as SVG")->required()->check(CLI::ExistingFile);
  app.add_option("out", out, "Folder of the hicolor theme's size folders")->required();
  app.add_option("sizes", sizes, "Square sizes in pixels")->required()->check(CLI::Range(1, 4096));
  app.add_option("--name", name, "The icon's name (default yedisoru)");
  CLI11_PARSE(app, argc, argv);

  const ys::sdl::SdlLibraries libraries(true);
  if (!libraries.status()) {
    std::cerr << "yedisoru-ikon: " << libraries.status().error().message << '\n';
    return 1;
  }
  for (const int n : sizes) {
    const ys::sdl::SurfacePtr icon = ys::sdl::squareIcon(svg, n);
    if (!icon) {
      std::cerr << "yedisoru-ikon: " << svg << " gives no square " << n << "x" << n << " picture\n";
      return 1;
    }
    const std::filesystem::path folder =
        std::filesystem::path(out) / (std::to_string(n) + "x" + std::to_string(n)) / "apps";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::string file = (folder / (name + ".png")).string();
    if (ec || IMG_SavePNG(icon.get(), file.c_str()) != 0) {
      std::cerr << "yedisoru-ikon: " << file << " cannot be written"
                << (ec ? ": " + ec.message() : ": " + std::string(IMG_GetError())) << '\n';
      return 1;
    }
  }
  return 0;
}
