#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/files/result.h"
#include "platform/scene/registry.h"

namespace ys::game {

class SCAyarlar;
class SCSRNowStream;

/// The game's own sub-folder of the data folder (the session file's), unless the scene names another.
inline constexpr const char* kVarsayilanOyunKlasoru = "/7KRBRes";

/// The game's own start-up: picks the quiz music, makes sure the game's sub-folder of the data folder
/// holds the session file (copied from the packaged resource), and has the advert controller read it.
class SCBaslangic : public Component {
 public:
  // Public members first, then private ones; the fields keep the game's own order within each group.
  /// The game's sub-folder below the data folder, with its leading "/".
  std::string zeqRes = kVarsayilanOyunKlasoru;

  void start() override;

 private:
  SCAyarlar* ayarlar = nullptr;
  SCSRNowStream* stream = nullptr;

  void AyarlariYukle();
  void DosyaKontrolu();
  void VeriYazdirma();
  /// Writes the packaged byte resource `nereden` to data folder + zeqRes + `nereye`, whole.
  void YazdirmaMET(const std::string& nereden, const std::string& nereye);

  /// Logs the error of a folder or file step that failed; the start-up goes on regardless.
  void logIfFailed(const std::string& prefix, const files::Status& status);
};

void registerSCBaslangic(ComponentRegistry& registry);

}  // namespace ys::game
