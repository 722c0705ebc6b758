#include "game/wallet/kaynaklar.h"

#include <string>

#include "game/contest/prize_rules.h"
#include "game/contest/yarisma_islemleri.h"
#include "game/wallet/gold_arithmetic.h"
#include "platform/engine/engine.h"
#include "platform/engine/text_format.h"

namespace ys::game {

namespace {

// "#,#" writes nothing for 0, but a wallet that reads empty looks broken: a balance of 0 shows "0".
std::string balanceText(std::int32_t amount, const std::string& groupSeparator) {
  return amount != 0 ? formatGrouped(amount, groupSeparator) : "0";
}

}  // namespace

void SCKaynaklar::start() {
  yarismaIslemleri = getComponent<SCYarismaIslemleri>();
  AltinAta();
  ElmasAta();
}

void SCKaynaklar::AltinAta() {
  const std::string text = balanceText(altinKaynak, engine().groupSeparator());
  kategoriAltinMetni->text = text;
  ayarAltinMetni->text = text;
}

void SCKaynaklar::ElmasAta() {
  const std::string text = balanceText(elmasKaynak, engine().groupSeparator());
  kategoriElmasMetni->text = text;
  ayarElmasMetni->text = text;
}

void SCKaynaklar::NesneSatinAl(std::uint16_t gerekliKaynak) {
  altinKaynak = addGoldSaturating(altinKaynak, -static_cast<std::int32_t>(gerekliKaynak));
  AltinAta();
}

void SCKaynaklar::YetersizKaynak(std::uint16_t neKadarGerekli) {
  popUPlarGO->setActive(true);
  yetersizKaynakGO->setActive(true);
  yetersizAltin.miktar->text = formatGrouped(neKadarGerekli, engine().groupSeparator());
}

void SCKaynaklar::KayitYapilamadi() {
  popUPlarGO->setActive(true);
  kayitHatasiGO->setActive(true);
}

void SCKaynaklar::RastgeleAltinKazan() {
  altinKaynak = addGoldSaturating(altinKaynak, engine().random().range(64, 129));
  AltinAta();
}

void SCKaynaklar::IkiKatAltinKazan() {
  // The doubling stays in the prize; the gold only grows when the player collects it.
  yarismaIslemleri->ToplamKazanilanOdulGet(doubledPrize(yarismaIslemleri->ToplamKazanilanOdulGet()));
  const std::string text = formatDecimal(yarismaIslemleri->ToplamKazanilanOdulGet());
  dogruTopKazAltinTXT->text = text;
  yanlisTopKazAltinTXT->text = text;
}

// ---- Scene fields ---------------------------------------------------------------------------------

void registerSCKaynaklar(ComponentRegistry& registry) {
  ComponentType<SCKaynaklar>(registry, "SCKaynaklar")
      .field("kategoriAltinMetni", &SCKaynaklar::kategoriAltinMetni)
      .field("ayarAltinMetni", &SCKaynaklar::ayarAltinMetni)
      .field("kategoriElmasMetni", &SCKaynaklar::kategoriElmasMetni)
      .field("ayarElmasMetni", &SCKaynaklar::ayarElmasMetni)
      .field("dogruTopKazAltinTXT", &SCKaynaklar::dogruTopKazAltinTXT)
      .field("yanlisTopKazAltinTXT", &SCKaynaklar::yanlisTopKazAltinTXT)
      .field("popUPlarGO", &SCKaynaklar::popUPlarGO)
      .field("yetersizKaynakGO", &SCKaynaklar::yetersizKaynakGO)
      .parts("yetersizKaynakGO", kYetersizAltinParts, &SCKaynaklar::yetersizAltin)
      .field("kayitHatasiGO", &SCKaynaklar::kayitHatasiGO);
}

}  // namespace ys::game
