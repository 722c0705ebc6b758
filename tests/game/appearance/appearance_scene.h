#pragma once

// The real scene, started, with the appearance controller, its palette and the wallet at hand, and
// the settings screen's parts by the paths a player would reach them.

#include <gtest/gtest.h>

#include <string>

#include "game/appearance/ayarlar.h"
#include "game/appearance/renkler.h"
#include "game/wallet/kaynaklar.h"
#include "platform/engine/color.h"
#include "tests/game/real_scene.h"

namespace ys::game::testing {

inline const std::string kSettings = "/Canvas/Ayarlar";
inline const std::string kCategories = "/Canvas/Kategoriler";
inline const std::string kSmallPanel = kSettings + "/KucukAyarSlotlari";
inline const std::string kLargePanel = kSettings + "/BuyukAyarSlotlari";

/// "default", "changed", or what else the two children of a default indicator show.
inline std::string indicatorState(const VarsayilanGostergesi& indicator) {
  const bool atDefault = indicator.varsayilan->activeSelf();
  const bool changed = indicator.degisti->activeSelf();
  if (atDefault && !changed) return "default";
  if (changed && !atDefault) return "changed";
  return atDefault ? "both" : "neither";
}

inline std::string hex(const Color& c) {
  return toHex(c);
}

class AppearanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scene.loaded);
    scene.start();
  }

  /// Colour id k of the palette, as the player sees it.
  std::string paletteHex(int k) const { return hex(*renkler.colourOf(static_cast<std::uint8_t>(k))); }
  /// The colour of each of the options' texts, tap-catcher included, when they all agree; "mixed" else.
  std::string optionTextsHex() const {
    std::string seen;
    for (std::size_t i = 0; i < ayarlar.seceneklerTRA->childCount(); ++i) {
      const std::string c = hex(ayarlar.seceneklerTRA->child(i)->child(0)->child(0)->text()->color);
      if (!seen.empty() && c != seen) return "mixed";
      seen = c;
    }
    return seen;
  }
  /// The sprite of each option bar, tap-catcher included, when they all agree; "mixed" else.
  std::string optionBarsSprite() const {
    std::string seen = "unset";
    for (std::size_t i = 0; i < ayarlar.seceneklerTRA->childCount(); ++i) {
      const std::string s = ayarlar.seceneklerTRA->child(i)->child(0)->image()->sprite.path;
      if (seen != "unset" && s != seen) return "mixed";
      seen = s;
    }
    return seen;
  }
  std::string backgroundSprite() const { return ayarlar.arkaPlanTutucu.resim->sprite.path; }

  /// Taps the category screen's settings control and then the small panel's row of `page`.
  void openPageAsPlayer(int page) {
    ASSERT_TRUE(scene.tap(kCategories + "/UstBar/AyarlarButonu"));
    ASSERT_TRUE(scene.tap(kSmallPanel + "/" + rowName(page) + "/AcButonu"));
  }
  static std::string rowName(int page) {
    static const char* const names[] = {"ArkaPlan", "SecenekCubugu", "SecenekYazisi", "SoruYazisi",
                                        "SayacCizgisi"};
    return names[page - 1];
  }
  static std::string pagePath(int page) { return kLargePanel + "/" + rowName(page); }

  RealScene scene;
  SCAyarlar& ayarlar = scene.controller<SCAyarlar>();
  SCRenkler& renkler = scene.controller<SCRenkler>();
  SCKaynaklar& wallet = scene.controller<SCKaynaklar>();
};

}  // namespace ys::game::testing
