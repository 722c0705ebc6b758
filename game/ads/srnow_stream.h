#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/adnet/advert_service.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/scene/registry.h"

namespace ys::game {

class SCKaynaklar;
class SCKayitYoneticisi;
class StatsController;

/// The rewarded adverts: forms the advert unit identifier from the session file, requests an advert
/// at the start, after every closed advert and every 30 s of game time while none is loaded, lets the
/// three advert buttons work only while one is loaded, and pays the reward of the button pressed last.
class SCSRNowStream : public Component {
 public:
  // Public members first, then private ones; the fields keep the game's own order within each group.
  /// `advertService`: the advertising service of the run, which the app hands over through GameServices.
  explicit SCSRNowStream(adnet::AdvertService& advertService);

  Button* ikiKatAltinKazDCvBTN = nullptr;
  Button* ikiKatAltinKazYCvBTN = nullptr;
  Button* rastgeleAltinKazanBTN = nullptr;
  /// The sound of a reward paid, started when the reward is given.
  const Sound* rewardSound = nullptr;

  void start() override;
  /// The periodic check and the buttons, once per frame, also while the game clock is frozen.
  void update(float dt) override;

  /// Reads the session file and forms the identifier; called by the start-up once per scene start.
  /// A file that cannot be read leaves the identifier unset and writes one log line without its content.
  void SessVeriYukle();
  /// Handler of the advert buttons: 1 the random-gold button, 2 the double-prize buttons.
  void ReklamGoster(int butonID);

 private:
  adnet::RewardedVideo* reklamUnitesi = nullptr;
  SCKaynaklar* kaynaklarSC = nullptr;

  const std::string sesAID;
  const std::string sesBID;
  // Kept in memory only: never logged, shown, dumped or saved.
  std::optional<std::string> sessionGCID;
  float istekSayaci = 0;
  std::int32_t odulKazanimTuru = 0;
  // Set when an advert is shown, cleared by its first reward: a network that reports the reward of
  // one advert again and again pays it once. (A reward after the close report still counts.)
  bool odulBekleniyor = false;

  adnet::AdvertService& service;
  // Gold paid by a random-gold advert is written at once, so closing the game right after the advert
  // does not lose it.
  SCKayitYoneticisi* kayitYoneticisi = nullptr;
  // Counts the gold an advert pays; a scene without the statistics has none.
  StatsController* stats = nullptr;
  // The two report handlers stay subscribed exactly as long as this component lives.
  adnet::Subscription rewardSubscription;
  adnet::Subscription closedSubscription;

  void ADMReklamiYukle();
  void ReklamIstegi();
  void OdulluADMReklamiIzlendi(const adnet::RewardedVideo& sender, const adnet::Reward& details);
  void OdulluADMReklamiKapatildi(const adnet::RewardedVideo& sender, const adnet::AdvertEvent& details);
  void OdulVer();

  /// Switches the three buttons: the right-answer pop-up's, the wrong-answer pop-up's, the random-gold one.
  void setAdvertButtons(bool interactable);
};

/// `service` may be null: the run then has no adverts (noAdvertService).
void registerSCSRNowStream(ComponentRegistry& registry, adnet::AdvertService* service);

}  // namespace ys::game
