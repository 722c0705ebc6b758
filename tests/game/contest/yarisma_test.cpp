// A contest as the player plays it on the real scene: taps on the scene's controls, time through frames.

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/contest/soru_bankasi.h"
#include "game/contest/yarisma_islemleri.h"
#include "game/wallet/kaynaklar.h"
#include "tests/game/real_scene.h"

namespace ys::game {
namespace {

const std::string kQuiz = "/Canvas/Yarisma";
const std::string kQuestion = kQuiz + "/SoruKarti/SoruMetni";
const std::string kTag = kQuiz + "/UstBar/KategoriTag";
const std::string kBack = kQuiz + "/UstBar/GeriButonu";
const std::string kSeconds = kQuiz + "/Sayac/Saniye";
const std::string kLine = kQuiz + "/Sayac/Line";
const std::string kLevelBadge = kQuiz + "/Seviye/Rozet";
const std::string kGoldBadge = kQuiz + "/Odul/Kapsul/Rozet";
const std::string kOptions = kQuiz + "/Secenekler";
const std::string kCategories = "/Canvas/Kategoriler";
const std::string kGoldText = kCategories + "/UstBar/Altin/Metin";
const std::string kPopUps = "/Canvas/PopUPlar";
const std::string kRight = kPopUps + "/DogruCevap";
const std::string kWrong = kPopUps + "/YanlisCevap";

std::string option(int n) {
  return kOptions + "/Secenek" + std::string(1, static_cast<char>('A' + n - 1));
}
std::string optionBar(int n) {
  return option(n) + "/Bar";
}
std::string optionText(int n) {
  return optionBar(n) + "/Metin";
}
std::string startControl(const std::string& panel) {
  return kCategories + "/" + panel + "/Kontroller/BaslatButonu";
}

// The reveal waits 0.3 s of game time: 18 frames of 1/60 s.
constexpr int kRevealFrames = 18;

class Contest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scene.loaded);
    scene.start();
  }

  void startGeneralCulture() { ASSERT_TRUE(scene.tap(startControl("GenelKultur"))); }
  /// Taps the right or a wrong option and lets the reveal run to its pop-up.
  void answer(bool right) {
    const int correct = scene.rightOption();
    ASSERT_NE(correct, 0);
    ASSERT_TRUE(scene.tap(option(right ? correct : correct % 3 + 1)));
    scene.frames(kRevealFrames);
  }
  void continueContest() { ASSERT_TRUE(scene.tap(kRight + "/Ilerleme/DevamButonu")); }
  void collectRight() { ASSERT_TRUE(scene.tap(kRight + "/Dugmeler/TopluAlButonu")); }
  void collectWrong() { ASSERT_TRUE(scene.tap(kWrong + "/Dugmeler/TopluAlButonu")); }

  testing::RealScene scene;
  SCYarismaIslemleri& contest = scene.controller<SCYarismaIslemleri>();
  SCKaynaklar& wallet = scene.controller<SCKaynaklar>();
};

// ---- Start and question display ---------------------------------------------------------------------

TEST_F(Contest, CategoryButtonShowsTheFirstQuestion) {
  startGeneralCulture();
  EXPECT_FALSE(scene.shown(kCategories));
  EXPECT_TRUE(scene.shown(kQuiz));
  EXPECT_EQ(scene.sprite(kLevelBadge), "PreloaderSeviye/1");
  EXPECT_EQ(scene.sprite(kGoldBadge), "AltinBirimleri/1");
  EXPECT_EQ(scene.text(kTag), "GENEL KÜLTÜR");
  EXPECT_FALSE(scene.text(kQuestion).empty());
  for (int n = 1; n <= 3; ++n) {
    const std::string prefix = std::string("<Color=#FF6000>") + static_cast<char>('A' + n - 1) + ": </color>";
    EXPECT_EQ(scene.text(optionText(n)).rfind(prefix, 0), 0u) << scene.text(optionText(n));
  }
  EXPECT_EQ(scene.logCount("Secenek Doğru Cevabı: " + std::to_string(scene.rightOption())), 1);
  EXPECT_EQ(scene.at(kLine).image()->fillAmount(), 1.0f) << "nothing moves before the first frame";
}

TEST_F(Contest, QuestionMatchesItsBankRecord) {
  startGeneralCulture();
  const auto& list = scene.controller<SCSorular>().genelKulturSorulari;
  int matches = 0;
  for (const SoruJeneratoru& soru : list) {
    if (soru.soruMetni != scene.text(kQuestion) ||
        "<Color=#FF6000>A: </color>" + soru.secenekA != scene.text(optionText(1)))
      continue;
    ++matches;
    EXPECT_EQ(scene.text(optionText(2)), "<Color=#FF6000>B: </color>" + soru.secenekB);
    EXPECT_EQ(scene.text(optionText(3)), "<Color=#FF6000>C: </color>" + soru.secenekC);
    EXPECT_EQ(scene.rightOption(), soru.cevapID);
    EXPECT_GE(soru.soruID, 101);
    EXPECT_LE(soru.soruID, 172) << "level 1 draws from pool A";
  }
  EXPECT_EQ(matches, 1);
}

TEST_F(Contest, UnknownCategoryShowsTheQuizScreenWithoutAQuestion) {
  contest.YarismaBaslatmaIslemleri(9);
  EXPECT_TRUE(scene.shown(kQuiz));
  EXPECT_EQ(scene.sprite(kLevelBadge), "PreloaderSeviye/1");
  EXPECT_EQ(scene.rightOption(), 0) << "no question was shown";
  scene.frames(1);
  EXPECT_LT(scene.at(kLine).image()->fillAmount(), 1.0f) << "the countdown runs all the same";
}

// ---- Countdown --------------------------------------------------------------------------------------

TEST_F(Contest, CountdownAfterOneFrameAndAfterRunningOut) {
  startGeneralCulture();
  scene.frames(1);
  EXPECT_EQ(scene.text(kSeconds), "60");
  EXPECT_NEAR(scene.at(kLine).image()->fillAmount(), 1 - (1 / 60.0) / kContestSeconds, 1e-5);
  scene.frames(60 * 61);
  EXPECT_EQ(scene.text(kSeconds), "0");
  EXPECT_EQ(scene.at(kLine).image()->fillAmount(), 0.0f);
  // The question stays and can still be answered; a right answer now earns no time bonus.
  answer(true);
  EXPECT_EQ(scene.text(kRight + "/Bonus/Metin"), "+ 0");
  EXPECT_EQ(scene.text(kRight + "/Odul/Metin"), "2");
}

TEST_F(Contest, ContinueKeepsTheCountdownWhereItWas) {
  startGeneralCulture();
  scene.frames(120);
  answer(true);
  const float line = scene.at(kLine).image()->fillAmount();
  scene.frames(30);  // the pop-up has frozen the clock
  EXPECT_EQ(scene.at(kLine).image()->fillAmount(), line);
  continueContest();
  EXPECT_EQ(scene.at(kLine).image()->fillAmount(), line);
  scene.frames(1);
  EXPECT_EQ(scene.text(kSeconds), "58") << "the whole countdown less 2.3 s and one frame";
}

// ---- Prize and time bonus ----------------------------------------------------------------------------

struct BonusCase {
  const char* what;
  double secondsLeftAtPopUp;
  const char* bonusText;
  const char* prizeText;
};

std::ostream& operator<<(std::ostream& out, const BonusCase& c) {
  return out << c.secondsLeftAtPopUp << " s left";
}

class TimeBonus : public Contest, public ::testing::WithParamInterface<BonusCase> {};

TEST_P(TimeBonus, RightAnswerAtLevelOne) {
  const BonusCase c = GetParam();
  startGeneralCulture();
  // The pop-up opens 0.3 s after the tap; wait so that it finds the asked time left.
  scene.frames(static_cast<int>((kContestSeconds - 0.3 - c.secondsLeftAtPopUp) * 60 + 0.5));
  answer(true);
  EXPECT_EQ(scene.text(kRight + "/Bonus/Metin"), c.bonusText);
  EXPECT_EQ(scene.text(kRight + "/Odul/Metin"), c.prizeText);
}

INSTANTIATE_TEST_SUITE_P(Contest, TimeBonus,
                         ::testing::Values(BonusCase{"full", 60.1, "+ 12", "14"},
                                           BonusCase{"fiftyFive", 55.0, "+ 10", "12"},
                                           BonusCase{"justOverTen", 10.05, "+ 2", "4"},
                                           BonusCase{"justUnderTen", 9.95, "+ 0", "2"}),
                         [](const auto& p) { return std::string(p.param.what); });

TEST_F(Contest, RightAnswersToLevelSevenThenCollect) {
  startGeneralCulture();
  for (int level = 1; level <= 7; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    EXPECT_EQ(scene.sprite(kLevelBadge), "PreloaderSeviye/" + std::to_string(level));
    EXPECT_EQ(scene.sprite(kGoldBadge), "AltinBirimleri/" + std::to_string(level));
    answer(true);
    EXPECT_EQ(scene.engine.timeScale(), 0.0f);
    EXPECT_TRUE(scene.shown(kRight));
    EXPECT_FALSE(scene.shown(kWrong));
    EXPECT_EQ(scene.sprite(kRight + "/AltinYigini"), "PopUPAltin/" + std::to_string(level));
    // Every reveal takes 0.3 s: 60.1 s left after the first, under 60 after the second.
    const int bonus = level == 1 ? 12 : 10;
    EXPECT_EQ(scene.text(kRight + "/Bonus/Metin"), "+ " + std::to_string(bonus));
    EXPECT_EQ(scene.text(kRight + "/Odul/Metin"), std::to_string((1 << level) + bonus)) << "set, not summed";
    EXPECT_EQ(scene.text(kRight + "/Mesaj/Metin"),
              level == 7 ? "7 de 7, Tüm Soruları Bildiniz!"
                         : std::to_string(level) + ". Soruyu Doğru Yanıtladınız!");
    EXPECT_EQ(scene.shown(kRight + "/Ilerleme/DevamButonu"), level < 7);
    EXPECT_EQ(scene.shown(kRight + "/Ilerleme/Kupa"), level == 7);
    if (level < 7) {
      continueContest();
      EXPECT_EQ(scene.engine.timeScale(), 1.0f);
      EXPECT_FALSE(scene.shown(kPopUps));
    }
  }
  collectRight();
  EXPECT_EQ(wallet.AltinPROP(), 128 + 10);
  EXPECT_EQ(scene.text(kGoldText), "138");
  EXPECT_EQ(scene.engine.timeScale(), 1.0f);
  EXPECT_TRUE(scene.shown(kCategories));
  EXPECT_FALSE(scene.shown(kQuiz));
  EXPECT_FALSE(scene.shown(kPopUps));
  // The next contest starts afresh: level 1, a full countdown, the right-answer pop-up's children hidden.
  startGeneralCulture();
  EXPECT_EQ(scene.sprite(kLevelBadge), "PreloaderSeviye/1");
  EXPECT_EQ(scene.at(kLine).image()->fillAmount(), 1.0f);
  EXPECT_FALSE(scene.at(kRight + "/Ilerleme/Kupa").activeSelf());
}

TEST_F(Contest, ContinueAtLevelSevenStaysAtSeven) {
  startGeneralCulture();
  for (int level = 1; level < 7; ++level) {
    answer(true);
    continueContest();
  }
  answer(true);
  // The scene offers no continue after level 7; the handler itself still holds the level.
  contest.BTN_YarismayaDevam();
  EXPECT_EQ(scene.sprite(kLevelBadge), "PreloaderSeviye/7");
  answer(true);
  EXPECT_EQ(scene.text(kRight + "/Mesaj/Metin"), "7 de 7, Tüm Soruları Bildiniz!");
}

struct WrongCase {
  int level;
  const char* message;
  const char* pile;
  int prize;
};

std::ostream& operator<<(std::ostream& out, const WrongCase& c) {
  return out << "level " << c.level;
}

class WrongAnswer : public Contest, public ::testing::WithParamInterface<WrongCase> {};

TEST_P(WrongAnswer, PaysHalfTheBasePrize) {
  const WrongCase c = GetParam();
  startGeneralCulture();
  for (int level = 1; level < c.level; ++level) {
    answer(true);
    continueContest();
  }
  const int correct = scene.rightOption();
  const int tapped = correct % 3 + 1;
  answer(false);
  EXPECT_TRUE(scene.shown(kWrong));
  EXPECT_FALSE(scene.shown(kRight));
  EXPECT_EQ(scene.engine.timeScale(), 0.0f);
  EXPECT_EQ(scene.text(kWrong + "/Mesaj/Metin"), c.message);
  EXPECT_EQ(scene.sprite(kWrong + "/AltinYigini"), c.pile);
  EXPECT_EQ(scene.text(kWrong + "/Odul/Metin"), std::to_string(c.prize));
  // Two bars are marked, and both texts turn white with their outline.
  EXPECT_EQ(scene.sprite(optionBar(tapped)), "Barlar/Yanlis");
  EXPECT_EQ(scene.sprite(optionBar(correct)), "Barlar/Dogru");
  for (int n : {tapped, correct}) {
    EXPECT_EQ(scene.at(optionText(n)).text()->color, Color::fromBytes(255, 255, 255));
    EXPECT_TRUE(scene.at(optionText(n)).outline()->enabled);
  }
  const int gold = wallet.AltinPROP();
  collectWrong();
  EXPECT_EQ(wallet.AltinPROP(), gold + c.prize);
  EXPECT_TRUE(scene.shown(kCategories));
  EXPECT_FALSE(scene.shown(kPopUps));
  EXPECT_EQ(scene.engine.timeScale(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Contest, WrongAnswer,
                         ::testing::Values(WrongCase{1, "1. Soruyu Yanlış Yanıtladınız!", "PopUPAltin/0", 1},
                                           WrongCase{7, "7 de 6, Son Soruda Yanıldınız!", "PopUPAltin/6",
                                                     64}),
                         [](const auto& p) { return "level" + std::to_string(p.param.level); });

TEST_F(Contest, RightAnswerMarksOnlyTheTappedBarAndContinueResetsEveryOption) {
  startGeneralCulture();
  const int correct = scene.rightOption();
  answer(true);
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(scene.sprite(optionBar(n)), n == correct ? "Barlar/Dogru" : "StabilBarlar/1");
    EXPECT_EQ(scene.at(optionText(n)).outline()->enabled, n == correct);
  }
  continueContest();
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(scene.sprite(optionBar(n)), "StabilBarlar/1");
    EXPECT_EQ(scene.at(optionText(n)).text()->color, Color::fromBytes(0, 66, 76));
    EXPECT_FALSE(scene.at(optionText(n)).outline()->enabled);
  }
}

// ---- One answer per question ---------------------------------------------------------------------------

TEST_F(Contest, NoSecondTapReachesAnythingDuringTheReveal) {
  startGeneralCulture();
  const int correct = scene.rightOption();
  ASSERT_TRUE(scene.tap(option(correct)));
  for (const std::string& other : {option(correct % 3 + 1), option(correct), kBack}) {
    EXPECT_FALSE(scene.tap(other)) << other;
  }
  scene.frames(kRevealFrames - 1);
  EXPECT_FALSE(scene.tap(kBack)) << "still revealing";
  scene.frames(1);
  EXPECT_EQ(scene.logCount("Cevap Doğru!") + scene.logCount("Cevap Yanlış!"), 1);
  EXPECT_TRUE(scene.shown(kRight));
  EXPECT_FALSE(scene.tap(kBack)) << "the veil covers the quiz screen";
  continueContest();
  EXPECT_TRUE(scene.at(kOptions).child(3) != nullptr && !scene.at(kOptions).child(3)->activeSelf());
  EXPECT_TRUE(scene.tap(option(1))) << "the next question takes a tap again";
}

TEST_F(Contest, ContestLeftDuringTheRevealOpensNoPopUp) {
  startGeneralCulture();
  ASSERT_TRUE(scene.tap(option(scene.rightOption())));
  contest.BTN_KategorileriAc();  // no tap can do this now; another caller might
  scene.frames(kRevealFrames + 5);
  EXPECT_FALSE(scene.shown(kPopUps));
  EXPECT_EQ(scene.engine.timeScale(), 1.0f);
  EXPECT_TRUE(scene.shown(kCategories));
}

// ---- Ways back -------------------------------------------------------------------------------------------

TEST_F(Contest, BackButtonLeavesWithoutAPrize) {
  startGeneralCulture();
  answer(true);
  continueContest();
  scene.frames(90);
  ASSERT_TRUE(scene.tap(kBack));
  EXPECT_TRUE(scene.shown(kCategories));
  EXPECT_FALSE(scene.shown(kQuiz));
  EXPECT_EQ(wallet.AltinPROP(), 0);
  EXPECT_EQ(scene.text(kGoldText), "0");
  EXPECT_EQ(scene.at(kLine).image()->fillAmount(), 1.0f);
  startGeneralCulture();
  EXPECT_EQ(scene.sprite(kLevelBadge), "PreloaderSeviye/1");
  scene.frames(1);
  EXPECT_EQ(scene.text(kSeconds), "60") << "a full countdown again";
}

TEST_F(Contest, CollectPaysTheOpenPopUpsPrizeDoubledOrNot) {
  startGeneralCulture();
  answer(true);  // 2 + 12
  wallet.IkiKatAltinKazan();
  continueContest();  // the doubling is discarded
  answer(true);       // 4 + 10
  wallet.IkiKatAltinKazan();
  wallet.IkiKatAltinKazan();
  EXPECT_EQ(scene.text(kRight + "/Odul/Metin"), "56");
  collectRight();
  EXPECT_EQ(wallet.AltinPROP(), 56);
}

TEST_F(Contest, CollectOnAFullWalletStopsAtTheLargestAmount) {
  wallet.AltinPROP(std::numeric_limits<std::int32_t>::max() - 5);
  startGeneralCulture();
  answer(true);
  collectRight();
  EXPECT_EQ(wallet.AltinPROP(), std::numeric_limits<std::int32_t>::max());
}

// ---- Choosing questions -----------------------------------------------------------------------------------

/// Which question of the bank is on screen: the id of the record whose texts are shown.
int shownQuestionId(const testing::RealScene& scene, const std::vector<SoruJeneratoru>& list) {
  for (const SoruJeneratoru& soru : list)
    if (soru.soruMetni == scene.text(kQuestion) &&
        "<Color=#FF6000>A: </color>" + soru.secenekA == scene.text(optionText(1)))
      return soru.soruID;
  return 0;
}

TEST_F(Contest, PoolAAsksNoIdTwiceUntilFortyEightHaveBeenAsked) {
  const auto& list = scene.controller<SCSorular>().genelKulturSorulari;
  std::vector<int> asked;
  for (int i = 0; i < 96; ++i) {
    startGeneralCulture();
    asked.push_back(shownQuestionId(scene, list));
    ASSERT_TRUE(scene.tap(kBack));  // the seen list outlives the contest
  }
  const std::set<int> first(asked.begin(), asked.begin() + 48);
  const std::set<int> second(asked.begin() + 48, asked.end());
  EXPECT_EQ(first.size(), 48u);
  EXPECT_EQ(second.size(), 48u) << "the 49th draw starts a new seen list";
  EXPECT_EQ(first.count(0), 0u);
  std::vector<int> both;
  for (int id : second) both.push_back(first.count(id) ? id : 0);
  EXPECT_NE(std::count_if(both.begin(), both.end(), [](int id) { return id != 0; }), 0)
      << "ids of the first list come back once it has been emptied";
}

TEST_F(Contest, SeenListIsSharedByTheCategories) {
  const SCSorular& bank = scene.controller<SCSorular>();
  const std::map<std::string, const std::vector<SoruJeneratoru>*> lists = {
      {"GENEL KÜLTÜR", &bank.genelKulturSorulari},
      {"POPÜLER KÜLTÜR", &bank.populerKulturSorulari},
      {"BİLİM", &bank.bilimSorulari},
      {"SANAT", &bank.sanatSorulari}};
  std::set<int> ids;
  std::set<std::string> tags;
  for (int i = 0; i < 48; ++i) {
    ASSERT_TRUE(scene.tap(startControl("KaristirVeBaslat")));
    tags.insert(scene.text(kTag));
    ids.insert(shownQuestionId(scene, *lists.at(scene.text(kTag))));
    ASSERT_TRUE(scene.tap(kBack));
  }
  EXPECT_EQ(tags.size(), 4u) << "shuffle draws from every category";
  EXPECT_EQ(ids.size(), 48u) << "an id asked in one category is seen in all of them";
}

TEST_F(Contest, PoolBHasNoSeenList) {
  startGeneralCulture();
  for (int level = 1; level <= 4; ++level) {
    answer(true);
    continueContest();
  }
  EXPECT_EQ(scene.logCount("Seçilen Soru ID: 0"), 0);
  int poolBLines = 0;
  for (const auto& line : scene.engine.log().lines()) poolBLines += line.rfind("Seçilen Soru ID: ", 0) == 0;
  EXPECT_EQ(poolBLines, 1) << "written for pool B draws only: the level 5 question";
  // 37 draws from 36 ids must repeat one. The scene offers no continue after level 7.
  std::set<std::string> lines;
  for (int i = 0; i < 36; ++i) {
    answer(true);
    contest.BTN_YarismayaDevam();
  }
  for (const auto& line : scene.engine.log().lines())
    if (line.rfind("Seçilen Soru ID: ", 0) == 0) lines.insert(line);
  EXPECT_LT(lines.size(), 37u);
  for (const auto& line : lines) {
    const int id = std::stoi(line.substr(std::string("Seçilen Soru ID: ").size()));
    EXPECT_GE(id, 501);
    EXPECT_LE(id, 536);
  }
}

TEST_F(Contest, ShuffleCountsOnlyItsOwnCounter) {
  ASSERT_TRUE(scene.tap(startControl("KaristirVeBaslat")));
  std::set<std::string> tags{scene.text(kTag)};
  for (int i = 0; i < 5; ++i) {
    answer(true);
    continueContest();
    tags.insert(scene.text(kTag));
  }
  EXPECT_GT(tags.size(), 1u) << "each question draws its own category";
  ASSERT_TRUE(scene.tap(kBack));
  EXPECT_EQ(scene.text(kCategories + "/KaristirVeBaslat/Bilgi"),
            "Şimdiye kadar “<Color=#FF6000>6</color>” defa yarışıldı");
  EXPECT_EQ(scene.text(kCategories + "/GenelKultur/Bilgi"), "Şimdiye kadar hiç yarışılmadı");
  EXPECT_EQ(scene.text(kCategories + "/Bilim/Bilgi/Kilitli/Satir"),
            "Açmak için “<Color=#005F70>5.000</color>” Altın gerekir");
}

TEST_F(Contest, FixedCategoryCountsEveryQuestionShown) {
  startGeneralCulture();
  answer(true);
  continueContest();
  ASSERT_TRUE(scene.tap(kBack));
  EXPECT_EQ(scene.text(kCategories + "/GenelKultur/Bilgi"),
            "Şimdiye kadar “<Color=#FF6000>2</color>” soru görüntülendi");
  EXPECT_EQ(scene.text(kCategories + "/KaristirVeBaslat/Bilgi"), "Şimdiye kadar hiç yarışılmadı");
}

}  // namespace
}  // namespace ys::game
