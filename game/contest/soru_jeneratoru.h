#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace ys::game {

/// One question of the bank. Its fields are const: the contest reads a record and never changes it,
/// so nothing can edit a question behind the bank's back.
struct SoruJeneratoru {
  SoruJeneratoru(std::uint16_t mSoruID, std::uint8_t mCevapID, std::string mMetin, std::string mSecenekA,
                 std::string mSecenekB, std::string mSecenekC)
      : soruID(mSoruID),
        cevapID(mCevapID),
        soruMetni(std::move(mMetin)),
        secenekA(std::move(mSecenekA)),
        secenekB(std::move(mSecenekB)),
        secenekC(std::move(mSecenekC)) {}

  const std::uint16_t soruID;  // 101..172 or 501..536; 0 only in the blank record
  const std::uint8_t cevapID;  // the right option: 1 = A, 2 = B, 3 = C; 0 only in the blank record
  const std::string soruMetni;
  const std::string secenekA;
  const std::string secenekB;
  const std::string secenekC;
};

}  // namespace ys::game
