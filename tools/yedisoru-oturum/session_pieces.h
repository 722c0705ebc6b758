#pragma once

#include <optional>
#include <string>

#include "game/ads/gcrw_parametre.h"

namespace ys::oturum {

/// The session pieces as a person gives them on the command line: texts as UTF-8, numbers and
/// characters as text.
struct SessionArguments {
  std::optional<std::string> sessionAParam, sessionBParam, sessionCParam, sessionDParam;
  std::string sesIOParam = "0", sesIIOParam = "0", sesIIIOParam = "0";
  std::string sesT, sesR, sesW, sesC;
};

/// The session record of the arguments, or why they do not make one (naming the argument, never its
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
