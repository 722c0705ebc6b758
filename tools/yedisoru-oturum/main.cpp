// yedisoru-oturum: writes the packaged session resource, an MS-NRBF stream of one GCRWParametre, from
// the pieces of the advert unit identifier, after checking that the game will join them back to the
// intended identifier. Exit status: 0 written, 1 the pieces do not join to --expect or the file cannot
// be written (nothing is written then), 2 wrong usage. No message shows a piece or the identifier.
#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

#include "game/ads/advert_unit_id.h"
#include "game/save/record_shape.h"
#include "platform/files/atomic_replace.h"
#include "platform/files/files.h"
#include "tools/yedisoru-oturum/session_pieces.h"

namespace {

bool isDigits(const std::string& text, std::size_t length) {
  return text.size() == length && text.find_first_not_of("0123456789") == std::string::npos;
}

int fail(int status, const std::string& message) {
  std::cerr << "yedisoru-oturum: " << message << "\n";
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  ys::oturum::SessionArguments pieces;
  std::string sesAID, sesBID, intended, output;
  CLI::App app{"Writes the packaged session resource from the pieces of the advert unit identifier",
               "yedisoru-oturum"};
  // A later option overrides an earlier one, so a build script can give defaults that a caller changes.
  app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  // An absent text piece is written as a null text and adds nothing to the identifier.
  app.add_option("--session-a", pieces.sessionAParam, "First text piece");
  app.add_option("--session-b", pieces.sessionBParam, "Second text piece");
  app.add_option("--session-c", pieces.sessionCParam, "Third text piece");
  app.add_option("--session-d", pieces.sessionDParam, "Text kept in the record, not joined");
  app.add_option("--ses-io", pieces.sesIOParam, "First number");
  app.add_option("--ses-iio", pieces.sesIIOParam, "Second number");
  app.add_option("--ses-iiio", pieces.sesIIIOParam, "Number kept in the record, not joined");
  app.add_option("--ses-t", pieces.sesT, "Character after each text piece")->required();
  app.add_option("--ses-r", pieces.sesR, "Character kept in the record, not joined")->required();
  app.add_option("--ses-w", pieces.sesW, "Character between the two numbers")->required();
  app.add_option("--ses-c", pieces.sesC, "Character kept in the record, not joined")->required();
  app.add_option("--ses-a-id", sesAID, "The game's six-digit piece (YEDISORU_SES_A_ID)")->required();
  app.add_option("--ses-b-id", sesBID, "The game's three-digit piece (YEDISORU_SES_B_ID)")->required();
  app.add_option("--expect", intended, "The advert unit identifier the pieces must join to")->required();
  app.add_option("--output", output, "The resource file to write (created or replaced whole)")->required();
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e) == 0 ? 0 : 2;
  }
  if (!isDigits(sesAID, 6)) return fail(2, "--ses-a-id: not six decimal digits");
  if (!isDigits(sesBID, 3)) return fail(2, "--ses-b-id: not three decimal digits");
  const auto record = ys::oturum::sessionRecordOf(pieces);
  if (!record.record) return fail(2, record.error);

  const auto bytes = ys::game::writeRecord(*record.record);
  if (!bytes) return fail(1, "the session record cannot be written as MS-NRBF");
  // Joined from the stream read back, as the game reads it, so the check covers the file itself.
  const auto readBack = ys::game::readRecord<ys::game::GCRWParametre>(bytes.value());
  if (!readBack) return fail(1, "the written session record does not read back");
  const std::string formed = ys::game::joinAdvertUnitId(readBack.value(), sesAID, sesBID);
  if (formed != intended) return fail(1, ys::oturum::differenceWithoutContent(formed, intended));

  const std::string folder = std::filesystem::path(output).parent_path().string();
  if (!folder.empty()) {
    if (auto made = ys::files::createFolder(folder); !made) return fail(1, made.error().message);
  }
  if (auto written = ys::files::replaceAtomically(output, bytes.value()); !written)
    return fail(1, written.error().message);
  return 0;
}
