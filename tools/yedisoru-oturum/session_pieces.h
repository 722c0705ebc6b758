#pragma once

#include <optional>
#include <string>

#include "game/ads/gcrw_parametre.h"

namespace ys::oturum {

/// The session pieces as the pieces file gives them: texts as UTF-8, numbers and characters as text.
struct SessionArguments {
  std::optional<std::string> sessionAParam, sessionBParam, sessionCParam, sessionDParam;
  std::string sesIOParam = "0", sesIIOParam = "0", sesIIIOParam = "0";
  std::string sesT, sesR, sesW, sesC;
};

/// Everything the pieces file holds: the pieces of the record, the game's two digit pieces and the
/// identifier they must all join to.
struct PiecesFile {
  SessionArguments pieces;
  std::string sesAID, sesBID, intended;
};

/// The pieces file read from `text`: one NAME=VALUE a line, the value being the rest of the line;
/// blank lines and lines that begin with '#' are skipped. NAME is one of session-a ... session-d (an
/// absent text piece is a null text), ses-io, ses-iio, ses-iiio (0 when absent), and ses-t, ses-r,
/// ses-w, ses-c, ses-a-id, ses-b-id, expect, which must be there. Each name at most once.
struct PiecesFileOrError {
  std::optional<PiecesFile> file;
  std::string error;  // names the line or the name, never a value
};
PiecesFileOrError readPiecesFile(const std::string& text);

/// The session record of the arguments, or why they do not make one (naming the piece, never its
/// value: the pieces are parts of the advert unit identifier).
struct SessionRecordOrError {
  std::optional<game::GCRWParametre> record;
  std::string error;
};
SessionRecordOrError sessionRecordOf(const SessionArguments& arguments);

/// Where two identifiers first differ, for a message that shows neither: their lengths in bytes and
/// the first byte position at which they differ.
std::string differenceWithoutContent(const std::string& formed, const std::string& intended);

}  // namespace ys::oturum
