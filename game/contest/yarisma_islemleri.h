#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "game/contest/contest_countdown.h"
#include "game/contest/contest_scene_parts.h"
#include "game/contest/soru_bankasi_lists.h"
#include "game/contest/soru_jeneratoru.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/scene/registry.h"

namespace ys::game {

class ContestRecorder;
class SCAyarlar;
class SCKategoriIslemleri;
class SCKayitYoneticisi;
class SCKaynaklar;
class SCSorular;
class UntimedPlay;

/// The contest: up to seven questions, one per level, against one countdown; the answer check, the
/// result pop-ups with their prize, and the ways back to the category screen.
class SCYarismaIslemleri : public Component {
 public:
  // The fields keep the game's own order within each group; public and private are grouped apart.
  GameObject* kategorilerGO = nullptr;
  GameObject* yarismaArayuzuGO = nullptr;
  GameObject* seceneklerGO = nullptr;
  GameObject* popUPlarGO = nullptr;
  Text* soruMetni = nullptr;
  Text* kategoriTagMetni = nullptr;
  Text* secenekMetniA = nullptr;
  Text* secenekMetniB = nullptr;
  Text* secenekMetniC = nullptr;
  Sprite tiklananBarBTN;
  Sprite dogruBarBTN;
  Sprite yanlisBarBTN;
  Text* geriSayimSuresiMetni = nullptr;
  Image* sayacLine = nullptr;
  /// The soft tick of the countdown's last ten seconds, started by the countdown itself.
  const Sound* countdownTick = nullptr;

  // The parts reached by child position, filled as the scene loads, from the tables of contest_scene_parts.h.
  DogruPopUp dogruPopUp;
  YanlisPopUp yanlisPopUp;
  YarismaRozetleri rozetler;
  SecenekPaneli secenekPaneli;

  /// The prize of the contest: set by the result pop-ups, doubled by the wallet. The setter shares the
  /// getter's name because the other controllers know the property by that one name.
  std::int32_t ToplamKazanilanOdulGet() const { return toplamKazanilanOdul; }
  void ToplamKazanilanOdulGet(std::int32_t value) { toplamKazanilanOdul = value; }

  void start() override;

  // ---- Contest start, question selection and countdown ----
  /// Handler of the category buttons (0 shuffle, 1 to 4 a category); also starts each further question.
  void YarismaBaslatmaIslemleri(int kategoriID);
  /// The countdown, once per frame.
  void update(float dt) override;

  // ---- Answer check, feedback and result pop-ups ----
  /// Handler of the option buttons: 1 = A, 2 = B, 3 = C.
  void BTN_SoruCevabiKontrolEdici(int cevapID);
  /// Continue at the next level (the right-answer pop-up).
  void BTN_YarismayaDevam();
  /// Collect the prize and return to the category screen; 1 from the right-, 2 from the wrong-answer pop-up.
  void BTN_OdulAl(int sifirlamaID);
  /// The same as BTN_OdulAl.
  void BTN_LobiyeDon(int sifirlamaID);
  /// Leave the quiz screen without a prize.
  void BTN_KategorileriAc();

 private:
  std::uint8_t soruSeviyesi = 1;
  std::uint8_t soruDogruCevapID = 0;
  std::int32_t soruTuru = 0;
  std::int32_t secilenSoruID = 0;
  std::vector<std::int32_t> gorunSoruIDleriK01GenKultur;
  // The draws cover the bank's two pools exactly; each upper bound is one past the pool's last id.
  static constexpr std::int32_t minASoruID = kPoolAFirstId;
  static constexpr std::int32_t maxASoruID = kPoolALastId + 1;
  static constexpr std::int32_t minBSoruID = kPoolBFirstId;
  static constexpr std::int32_t maxBSoruID = kPoolBLastId + 1;
  bool yarismaBasladi = false;
  float geriSayimSuresi = kContestSeconds;
  SCSorular* sorular = nullptr;
  SCKategoriIslemleri* kategoriler = nullptr;
  SCAyarlar* ayarlar = nullptr;
  SCKaynaklar* kaynaklar = nullptr;
  SCKayitYoneticisi* kayitYoneticisi = nullptr;
  std::int32_t toplamKazanilanOdul = 0;
  // Told of each question, answer and way out; a scene without the statistics has none.
  ContestRecorder* recorder = nullptr;
  // The category of the question on screen, which in a shuffled contest is the one drawn for it.
  std::uint8_t askedCategory = 0;

  // The untimed-play setting, and whether the contest under way runs untimed: decided as it starts.
  UntimedPlay* untimedPlay = nullptr;
  bool untimedContest = false;

  // Counts the returns to the category screen, so that a reveal step still waiting from a contest
  // that has been left knows it has nothing to reveal.
  std::uint32_t contestsLeft = 0;

  // The countdown's warning colours are on; the colours the seconds and the line had before them.
  bool countdownWarningShown = false;
  Color restingSecondsColor;
  Color restingLineColor;

  void SoruTuruSec(int mSTuru);
  void SoruIDSec();
  void YarismaBaslat(const std::vector<SoruJeneratoru>& mSoruTuru);
  void SureSayaciSifirlama();
  /// The warning of the last ten seconds after a countdown step from `before` seconds (colours, tick).
  void showCountdownWarning(float before);
  /// Gives the seconds and the line back the colours they had before the warning.
  void endCountdownWarning();

  /// Creates the reveal step of one tap, which the answer check hands to the engine.
  std::function<void()> SecenekButonuAktiviteIE(std::uint8_t dY, std::int32_t cevapID);
  void SecenekMetniRenkDegistirici(int secenekID);
  void PopUPArayuzIslemleri(std::uint8_t turKodu);
  void LobiyeDon();
  void SecenekSifirlamaIslemi();
  void PopUPSifirlamaIslemleri(int sifirlamaID);

  /// The image widget of the bar of option `optionNumber` (1 to 3).
  Image* optionBar(int optionNumber) const;
};

void registerSCYarismaIslemleri(ComponentRegistry& registry);

}  // namespace ys::game
