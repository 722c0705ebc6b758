// Pictures in the middle of a motion are the same from run to run: motion moves with the script's
// frames only, never with the machine's clock.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/app_options.h"
#include "app/run_game.h"

namespace ys {
namespace {

namespace fs = std::filesystem;

std::string bytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(MotionPictures, AnEaseInPhotographedMidWayIsTheSameInTwoRuns) {
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  ::setenv("SDL_RENDER_DRIVER", "software", 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  const fs::path root = fs::temp_directory_path() / ("ys_motion_pictures_" + std::to_string(::getpid()));
  fs::create_directories(root);
  std::vector<std::string> pictures;
  for (int run = 0; run < 2; ++run) {
    const fs::path shot = root / ("run" + std::to_string(run) + ".png");
    const fs::path script = root / "ease_in.scn";
    // A right answer's pop-up, four frames into its ease-in (the game clock stands at zero then).
    std::ofstream(script)
        << "wait 3.5\nclick @SCOnYukleyici.baslatBTN\n"
           "click &SCYarismaIslemleri.YarismaBaslatmaIslemleri(1)\nanswer right\nframes 18\n"
           "frames 3\nexpect @SCYarismaIslemleri.popUPlarGO/#2 motion moving\n"
           "screenshot "
        << shot.string() << "\n";
    std::vector<std::string> args = {"yedisoru",   "--offscreen",
                                     "--seed",     "1",
                                     "--data-dir", (root / ("data" + std::to_string(run))).string(),
                                     "--script",   script.string()};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    const auto options = parseAppOptions(static_cast<int>(argv.size()), argv.data());
    ASSERT_TRUE(std::holds_alternative<AppOptions>(options));
    ASSERT_EQ(runGame(std::get<AppOptions>(options)), 0) << "run " << run;
    pictures.push_back(bytesOf(shot));
    ASSERT_FALSE(pictures.back().empty());
  }
  EXPECT_TRUE(pictures[0] == pictures[1]) << "the two pictures differ";
  fs::remove_all(root);
}

}  // namespace
}  // namespace ys
