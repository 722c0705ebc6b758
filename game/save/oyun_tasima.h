#pragma once

#include <string>

#include <cstdint>
#include <vector>

#include "game/game_services.h"
#include "platform/base/result.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/scene/registry.h"

namespace ys::game {

class SCKayitYoneticisi;

/// The move screen, reached from the settings screen: saves the game as a file in a folder the player
/// can find and shows it as a code; a bundle file dropped on the window is shown beside this device's
/// game, and only taken when the player says so; the last import can be undone.
class SCOyunTasima : public Component {
 public:
  GameObject* ayarlarGO = nullptr;
  GameObject* tasimaEkraniGO = nullptr;
  Text* durumMetni = nullptr;
  GameObject* kodGO = nullptr;
  Text* kodMetni = nullptr;
  // The QR code that opens the game in the browser, shown in the code's place where there is one; the
  // switch between the two shows only then.
  GameObject* qrGO = nullptr;
  Image* qrResmi = nullptr;
  GameObject* kodQrDegistirGO = nullptr;
  GameObject* onayGO = nullptr;
  Text* onayMetni = nullptr;
  Button* geriAlBTN = nullptr;

  explicit SCOyunTasima(const GameServices& services) : services_(services) {}

  void start() override;
  /// A file dropped on the window opens the screen with both games side by side.
  void update(float dt) override;

  void BTN_TasimaEkraniniAc();
  void BTN_DosyayaKaydet();
  void BTN_GeleniAl();
  void BTN_BuOyunuKoru();
  void BTN_GeriAl();
  void BTN_KodQrDegistir();

 private:
  const GameServices& services_;
  SCKayitYoneticisi* kayitYoneticisi = nullptr;
  // The bundle of the dropped file, waiting for the player's choice.
  std::vector<std::uint8_t> gelenPaket;
  // Each new picture gets a name of its own, so that no front end shows one it kept from before.
  int qrSayisi = 0;

  void showScreen();
  void refresh();
  /// Whether a QR code of `code` is now on the screen.
  bool showQr(const std::string& code);
  void offer(const std::string& path);
  void afterReplace(const Result<std::string>& line);
};

void registerSCOyunTasima(ComponentRegistry& registry, const GameServices& services);

}  // namespace ys::game
