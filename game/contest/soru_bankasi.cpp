#include "game/contest/soru_bankasi.h"

#include "game/contest/soru_bankasi_parser.h"
#include "game/contest/soru_bankasi_text.h"
#include "platform/scene/registry.h"

namespace ys::game {

namespace {

// Appends to `list` rather than replacing it: the blank record, then the questions of the embedded
// file. The embedded text is checked by the tests and by yedisoru-sorular before it ships, so a line
// that could not be read is simply left out here.
void appendList(std::vector<SoruJeneratoru>& list, BankList which) {
  const auto& info = bankListInfo(which);
  BankFile file = parseBankFile(embeddedBankText(which), std::string(info.fileName));
  list.reserve(list.size() + 1 + file.entries.size());
  list.emplace_back(0, 0, "", "", "", "");
  for (auto& entry : file.entries) list.push_back(std::move(entry.soru));
}

}  // namespace

SCSorular::SCSorular() {
  K01GenelKulturSoruYukleyicisi();
  K02PopulerKulturSoruYukleyicisi();
  K03BilimSoruYukleyicisi();
  K04SanatSorulari();
}

void SCSorular::K01GenelKulturSoruYukleyicisi() {
  appendList(genelKulturSorulari, BankList::GenelKultur);
}

void SCSorular::K02PopulerKulturSoruYukleyicisi() {
  appendList(populerKulturSorulari, BankList::PopulerKultur);
}

void SCSorular::K03BilimSoruYukleyicisi() {
  appendList(bilimSorulari, BankList::Bilim);
}

void SCSorular::K04SanatSorulari() {
  appendList(sanatSorulari, BankList::Sanat);
}

const std::vector<SoruJeneratoru>& SCSorular::sorulariOf(BankList list) const {
  switch (list) {
    case BankList::GenelKultur:
      return genelKulturSorulari;
    case BankList::PopulerKultur:
      return populerKulturSorulari;
    case BankList::Bilim:
      return bilimSorulari;
    case BankList::Sanat:
      return sanatSorulari;
  }
  return genelKulturSorulari;  // no other list exists
}

// The bank has no scene fields and no button handlers: the scene only places it on the controller object.
void registerSCSorular(ComponentRegistry& registry) {
  ComponentType<SCSorular>(registry, "SCSorular");
}

}  // namespace ys::game
