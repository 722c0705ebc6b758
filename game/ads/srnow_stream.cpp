#include "game/ads/srnow_stream.h"

#include <string_view>

#include "game/ads/advert_unit_id.h"
#include "game/ads/gcrw_parametre.h"
#include "game/ads/no_advert_service.h"
#include "game/save/kayit_yoneticisi.h"
#include "game/save/save_file.h"
#include "game/save/save_records.h"
#include "game/stats/stats_controller.h"
#include "game/wallet/kaynaklar.h"
#include "platform/engine/engine.h"
#include "platform/files/files.h"

namespace ys::game {

namespace {

// The two digit pieces are build settings (YEDISORU_SES_A_ID, YEDISORU_SES_B_ID); a wrong one stops the
// build here rather than forming an identifier that no network knows.
constexpr bool isDigits(std::string_view text, std::size_t length) {
  if (text.size() != length) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}
static_assert(isDigits(YEDISORU_SES_A_ID, 6), "YEDISORU_SES_A_ID must be 6 decimal digits");
static_assert(isDigits(YEDISORU_SES_B_ID, 3), "YEDISORU_SES_B_ID must be 3 decimal digits");

constexpr float kIstekAraligi = 30;  // seconds of game time between the checks for a loaded advert

}  // namespace

SCSRNowStream::SCSRNowStream(adnet::AdvertService& advertService)
    : sesAID(YEDISORU_SES_A_ID), sesBID(YEDISORU_SES_B_ID), service(advertService) {}

void SCSRNowStream::start() {
  kaynaklarSC = getComponent<SCKaynaklar>();
  kayitYoneticisi = getComponent<SCKayitYoneticisi>();
  stats = getComponent<StatsController>();
  setAdvertButtons(false);
  ADMReklamiYukle();
  ReklamIstegi();
  istekSayaci = 0;
}

void SCSRNowStream::ADMReklamiYukle() {
  reklamUnitesi = &service.rewardedVideo();
  rewardSubscription =
      reklamUnitesi->onRewardEarned([this](const adnet::RewardedVideo& sender, const adnet::Reward& details) {
        OdulluADMReklamiIzlendi(sender, details);
      });
  closedSubscription =
      reklamUnitesi->onClosed([this](const adnet::RewardedVideo& sender, const adnet::AdvertEvent& details) {
        OdulluADMReklamiKapatildi(sender, details);
      });
}

void SCSRNowStream::ReklamIstegi() {
  setAdvertButtons(false);
  const adnet::AdRequest istek = service.buildRequest();
  reklamUnitesi->load(istek, sessionGCID);
}

void SCSRNowStream::update(float dt) {
  istekSayaci += dt;
  if (istekSayaci >= kIstekAraligi) {
    // Also when an earlier request is still under way: a load that failed is never reported.
    if (!reklamUnitesi->isLoaded()) ReklamIstegi();
    istekSayaci = 0;
  }
  if (reklamUnitesi->isLoaded()) setAdvertButtons(true);
}

void SCSRNowStream::ReklamGoster(int butonID) {
  odulKazanimTuru = butonID;
  odulBekleniyor = true;
  // The buttons work only while an advert is loaded, so there is nothing to check here.
  reklamUnitesi->show();
}

void SCSRNowStream::OdulluADMReklamiIzlendi(const adnet::RewardedVideo& /*sender*/,
                                            const adnet::Reward& /*details*/) {
  // What the network says the reward is does not matter: the pressed button decides. Only the first
  // report of a shown advert pays; the buttons go off either way.
  if (odulBekleniyor) OdulVer();
  odulBekleniyor = false;
  setAdvertButtons(false);
}

void SCSRNowStream::OdulluADMReklamiKapatildi(const adnet::RewardedVideo& /*sender*/,
                                              const adnet::AdvertEvent& /*details*/) {
  ReklamIstegi();
}

void SCSRNowStream::OdulVer() {
  if (odulKazanimTuru == 1) {
    const std::int64_t before = kaynaklarSC->AltinPROP();
    kaynaklarSC->RastgeleAltinKazan();
    kayitYoneticisi->VeriYaz(KaynakKYon::saveId);
    if (stats != nullptr) stats->advertPaid(kaynaklarSC->AltinPROP() - before);
    engine().playSound(rewardSound->clip);
  } else if (odulKazanimTuru == 2) {
    // Stays in the prize until it is collected, and collecting saves.
    kaynaklarSC->IkiKatAltinKazan();
    engine().playSound(rewardSound->clip);
  }
  setAdvertButtons(false);
}

void SCSRNowStream::SessVeriYukle() {
  const std::string yol = engine().dataFolder() + GCRWParametre::fileName;
  if (!files::fileExists(yol)) return;
  const auto oturum = readRecordFile<GCRWParametre>(yol);
  if (!oturum) {
    // The reason could quote what the file holds, and the file holds the identifier's pieces.
    engine().logLine("Oturum dosyası okunamadı: " + yol);
    return;
  }
  sessionGCID = joinAdvertUnitId(oturum.value(), sesAID, sesBID);
}

void SCSRNowStream::setAdvertButtons(bool interactable) {
  ikiKatAltinKazDCvBTN->interactable = interactable;
  ikiKatAltinKazYCvBTN->interactable = interactable;
  rastgeleAltinKazanBTN->interactable = interactable;
}

// ---- Scene fields and handlers ----------------------------------------------------------------------

void registerSCSRNowStream(ComponentRegistry& registry, adnet::AdvertService* service) {
  adnet::AdvertService& used = service != nullptr ? *service : noAdvertService();
  ComponentType<SCSRNowStream>(registry, "SCSRNowStream",
                               [&used] { return std::make_unique<SCSRNowStream>(used); })
      .field("ikiKatAltinKazDCvBTN", &SCSRNowStream::ikiKatAltinKazDCvBTN)
      .field("ikiKatAltinKazYCvBTN", &SCSRNowStream::ikiKatAltinKazYCvBTN)
      .field("rastgeleAltinKazanBTN", &SCSRNowStream::rastgeleAltinKazanBTN)
      .field("rewardSound", &SCSRNowStream::rewardSound)
      .handler("ReklamGoster", &SCSRNowStream::ReklamGoster);
}

}  // namespace ys::game
