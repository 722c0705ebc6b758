// yedisoru-oturum: writes the packaged session resource, an MS-NRBF stream of one GCRWParametre, from
// the pieces of the advert unit identifier, after checking that the game will join them back to the
// intended identifier. The pieces and the identifier come from a file (see readPiecesFile), never from
// the command line, where the process list and the build's own output would show them.
// Exit status: 0 written, 1 the pieces do not join to the file's expect or the resource cannot be
// written (nothing is written then), 2 wrong usage or a bad pieces file. No message shows a piece or
// the identifier.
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
  std::string piecesPath, output;
  CLI::App app{"Writes the packaged session resource from the pieces of the advert unit identifier",
               "yedisoru-oturum"};
  app.add_option("--pieces", piecesPath, "The pieces file: NAME=VALUE lines (values are never shown)")
      ->required();
  app.add_option("--output", output, "The resource file to write (created or replaced whole)")->required();
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e) == 0 ? 0 : 2;
  }
  const auto text = ys::files::readAll(piecesPath);
  if (!text) return fail(2, "--pieces: '" + piecesPath + "' cannot be read");
  const auto read = ys::oturum::readPiecesFile(std::string(text.value().begin(), text.value().end()));
  if (!read.file) return fail(2, read.error);
  const auto& [pieces, sesAID, sesBID, intended] = *read.file;
  if (!isDigits(sesAID, 6)) return fail(2, "ses-a-id: not six decimal digits");
  if (!isDigits(sesBID, 3)) return fail(2, "ses-b-id: not three decimal digits");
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
