// The contest controller, second half: the answer check, the reveal after a short wait, the result
// pop-ups with their prize, and the ways out of them.
#include <string>

#include "game/appearance/ayarlar.h"
#include "game/contest/prize_rules.h"
#include "game/contest/yarisma_islemleri.h"
#include "game/save/kayit_yoneticisi.h"
#include "game/save/save_records.h"
#include "game/stats/contest_recorder.h"
#include "game/wallet/kaynaklar.h"
#include "platform/engine/engine.h"
#include "platform/engine/text_format.h"

namespace ys::game {

namespace {

// Long enough for the player to see the tapped bar before the verdict.
constexpr float kRevealSeconds = 0.3f;

}  // namespace

// ---- Answer check -------------------------------------------------------------------------------------

void SCYarismaIslemleri::BTN_SoruCevabiKontrolEdici(int cevapID) {
  optionBar(cevapID)->sprite = tiklananBarBTN;
  if (recorder != nullptr)
    recorder->answered({askedCategory, static_cast<std::uint16_t>(secilenSoruID),
                        static_cast<std::uint8_t>(cevapID), soruDogruCevapID});
  if (cevapID == soruDogruCevapID) {
    engine().logLine("Cevap Doğru!");
    engine().after(kRevealSeconds, SecenekButonuAktiviteIE(1, cevapID));
  } else {
    engine().logLine("Cevap Yanlış!");
    engine().after(kRevealSeconds, SecenekButonuAktiviteIE(2, cevapID));
  }
  // The tap-catcher covers the whole quiz screen, back control included, until the next question is shown,
  // so a second answer or a retreat cannot slip into the reveal.
  secenekPaneli.dokunmaPerdesi->setActive(true);
}

// ---- Reveal step ----------------------------------------------------------------------------------------

std::function<void()> SCYarismaIslemleri::SecenekButonuAktiviteIE(std::uint8_t dY, std::int32_t cevapID) {
  // The wait is in game time (engine().after), so the countdown keeps running through it.
  const std::uint32_t contest = contestsLeft;
  return [this, dY, cevapID, contest] {
    // A contest that was left during the wait must not open a pop-up over the category screen.
    if (contest != contestsLeft) return;
    if (dY == 1) {
      optionBar(cevapID)->sprite = dogruBarBTN;
      SecenekMetniRenkDegistirici(cevapID);
      PopUPArayuzIslemleri(1);
    } else if (dY == 2) {
      optionBar(cevapID)->sprite = yanlisBarBTN;
      SecenekMetniRenkDegistirici(cevapID);
      optionBar(soruDogruCevapID)->sprite = dogruBarBTN;
      SecenekMetniRenkDegistirici(soruDogruCevapID);
      PopUPArayuzIslemleri(2);
    }
  };
}

void SCYarismaIslemleri::SecenekMetniRenkDegistirici(int secenekID) {
  Text* text = nullptr;
  if (secenekID == 1) text = secenekMetniA;
  if (secenekID == 2) text = secenekMetniB;
  if (secenekID == 3) text = secenekMetniC;
  if (text == nullptr) return;
  text->color = Color{1, 1, 1, 1};
  // The outline effect sits on the option text's own object, under the option's bar.
  seceneklerGO->child(static_cast<std::size_t>(secenekID - 1))->child(0)->child(0)->outline()->enabled = true;
}

// ---- Result pop-up --------------------------------------------------------------------------------------

void SCYarismaIslemleri::PopUPArayuzIslemleri(std::uint8_t turKodu) {
  // The game clock stands still while the player reads the result.
  engine().setTimeScale(0);
  popUPlarGO->setActive(true);
  const std::string level = formatDecimal(soruSeviyesi);
  if (turKodu == 1) {
    dogruPopUp.pencere->setActive(true);
    dogruPopUp.mesaj->text =
        soruSeviyesi == 7 ? "7 de 7, Tüm Soruları Bildiniz!" : level + ". Soruyu Doğru Yanıtladınız!";
    (soruSeviyesi == 7 ? dogruPopUp.kupa : dogruPopUp.devam)->setActive(true);
    dogruPopUp.altinYigini->sprite = engine().resources().loadSprite("PopUPAltin/" + level);
    toplamKazanilanOdul = rightAnswerPrize(soruSeviyesi);
    const std::int32_t bonus = rightAnswerBonus(untimedContest, geriSayimSuresi);
    dogruPopUp.sureBonusu->text = "+ " + formatDecimal(bonus);
    toplamKazanilanOdul += bonus;
    dogruPopUp.odul->text = formatDecimal(toplamKazanilanOdul);
  } else if (turKodu == 2) {
    yanlisPopUp.pencere->setActive(true);
    yanlisPopUp.mesaj->text =
        soruSeviyesi == 7 ? "7 de 6, Son Soruda Yanıldınız!" : level + ". Soruyu Yanlış Yanıtladınız!";
    yanlisPopUp.altinYigini->sprite =
        engine().resources().loadSprite("PopUPAltin/" + formatDecimal(soruSeviyesi - 1));
    toplamKazanilanOdul = wrongAnswerPrize(soruSeviyesi);
    yanlisPopUp.odul->text = formatDecimal(toplamKazanilanOdul);
  }
}

// ---- Continue -------------------------------------------------------------------------------------------

void SCYarismaIslemleri::BTN_YarismayaDevam() {
  engine().setTimeScale(1);
  if (soruSeviyesi != 7) ++soruSeviyesi;
  SecenekSifirlamaIslemi();
  PopUPSifirlamaIslemleri(1);
  // The prize waits for the next pop-up to replace it, and the countdown goes on where it was.
  YarismaBaslatmaIslemleri(soruTuru);
}

void SCYarismaIslemleri::SecenekSifirlamaIslemi() {
  const Sprite bar =
      engine().resources().loadSprite("StabilBarlar/" + formatDecimal(ayarlar->secenekBTNStilID));
  // Every child, the tap-catcher included, has the same bar and text layout.
  for (std::size_t i = 0; i < seceneklerGO->childCount(); ++i) {
    GameObject* barObject = seceneklerGO->child(i)->child(0);
    barObject->image()->sprite = bar;
    GameObject* textObject = barObject->child(0);
    textObject->text()->color = ayarlar->secenekTXTRengi;
    textObject->outline()->enabled = false;
  }
}

void SCYarismaIslemleri::PopUPSifirlamaIslemleri(int sifirlamaID) {
  if (sifirlamaID == 2) yanlisPopUp.pencere->setActive(false);
  if (sifirlamaID == 1) {
    dogruPopUp.devam->setActive(false);
    dogruPopUp.kupa->setActive(false);
    dogruPopUp.pencere->setActive(false);
  }
  popUPlarGO->setActive(false);
}

// ---- Collect and return ---------------------------------------------------------------------------------

void SCYarismaIslemleri::BTN_OdulAl(int sifirlamaID) {
  engine().setTimeScale(1);
  kaynaklar->AltinPROP(goldAfterCollecting(kaynaklar->AltinPROP(), toplamKazanilanOdul));
  kaynaklar->AltinAta();
  kayitYoneticisi->VeriYaz(KaynakKYon::saveId);
  PopUPSifirlamaIslemleri(sifirlamaID);
  if (recorder != nullptr) recorder->contestEnded({true, toplamKazanilanOdul});
  LobiyeDon();
}

void SCYarismaIslemleri::BTN_LobiyeDon(int sifirlamaID) {
  BTN_OdulAl(sifirlamaID);
}

void SCYarismaIslemleri::LobiyeDon() {
  toplamKazanilanOdul = 0;
  soruSeviyesi = 1;
  SureSayaciSifirlama();
  SecenekSifirlamaIslemi();
  yarismaArayuzuGO->setActive(false);
  kategorilerGO->setActive(true);
  ++contestsLeft;
}

void SCYarismaIslemleri::BTN_KategorileriAc() {
  if (recorder != nullptr) recorder->contestEnded({false, 0});
  LobiyeDon();
}

Image* SCYarismaIslemleri::optionBar(int optionNumber) const {
  return seceneklerGO->child(static_cast<std::size_t>(optionNumber - 1))->child(0)->image();
}

}  // namespace ys::game
