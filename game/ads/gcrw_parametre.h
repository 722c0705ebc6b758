#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace ys::game {

template <class Record>
struct RecordShape;

/// The session record: the pieces from which the advert unit identifier is joined. Plain data, zero
/// and absent until filled; the class and member names are persisted names.
struct GCRWParametre {
  std::optional<std::string> sessionBParam;
  std::optional<std::string> sessionDParam;
  std::optional<std::string> sessionCParam;
  std::optional<std::string> sessionAParam;
  std::int64_t sesIOParam = 0;
  std::int64_t sesIIOParam = 0;
  std::int64_t sesIIIOParam = 0;
  char16_t sesT = 0;
  char16_t sesR = 0;
  char16_t sesW = 0;
  char16_t sesC = 0;

  // The session file, below the data folder.
  static constexpr const char* fileName = "/7KRBRes/SRNow/Session.zeqSes";
  static const RecordShape<GCRWParametre>& shape();
};

}  // namespace ys::game
