#!/usr/bin/env bash
# Screenshots of every screen drawn by two builds of the game, compared pixel for pixel: the
# preloader, the categories, a question, the reveal, both result pop-ups, the settings screen and its
# five pages, and the not-enough pop-up. Offscreen on the software renderer, same seed, same script.
# Usage: scripts/compare-screens.sh OLD_YEDISORU NEW_YEDISORU [OUT_DIR]   (exit 1 when any differ)
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: $0 OLD_YEDISORU NEW_YEDISORU [OUT_DIR]" >&2; exit 2; }
old=$1 new=$2 out=${3:-$(mktemp -d)}
mkdir -p "$out"
export SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy XDG_CACHE_HOME=$out/cache

contest='frames 20
screenshot SHOTS/01_preloader.png
wait 3.5
click @SCOnYukleyici.baslatBTN
ads loaded
frames 2
screenshot SHOTS/02_categories.png
click &SCYarismaIslemleri.YarismaBaslatmaIslemleri(1)
frames 90
screenshot SHOTS/03_question.png
answer right
frames 3
screenshot SHOTS/04_reveal.png
frames 40
screenshot SHOTS/05_right_popup.png
click &SCYarismaIslemleri.BTN_YarismayaDevam
frames 30
answer wrong
frames 40
screenshot SHOTS/06_wrong_popup.png'
settings='wait 3.5
click @SCOnYukleyici.baslatBTN
ads loaded
frames 2
click /Canvas/Kategoriler/UstBar/AyarlarButonu
frames 2
screenshot SHOTS/10_settings.png
click &SCAyarlar.BTN_BuyukAyarSlotlariniAc(1)
frames 2
screenshot SHOTS/11_page1.png
click &SCAyarlar.BTN_NesneSatinAl(105)
frames 2
screenshot SHOTS/12_not_enough.png
click @SCKaynaklar.yetersizKaynakGO/TamamButonu
click @SCAyarlar.buyukAyarSlotlari/ArkaPlan/Dugmeler/TamamButonu'
pages=(SecenekCubugu SecenekYazisi SoruYazisi SayacCizgisi)
for i in 2 3 4 5; do
  settings+="
click &SCAyarlar.BTN_BuyukAyarSlotlariniAc($i)
frames 2
screenshot SHOTS/2${i}_page$i.png"
  [ "$i" -lt 5 ] && settings+="
click @SCAyarlar.buyukAyarSlotlari/${pages[$((i - 2))]}/Dugmeler/TamamButonu"
done

for side in old new; do
  game=$old
  [ "$side" = new ] && game=$new
  mkdir -p "$out/$side"
  for part in contest settings; do
    rm -rf "$out/data-$side-$part" && mkdir -p "$out/data-$side-$part"
    printf '%s\n' "${!part//SHOTS/$out/$side}" >"$out/$side-$part.scn"
    "$game" --offscreen --seed 7 --locale tr_TR --data-dir "$out/data-$side-$part" \
      --script "$out/$side-$part.scn" >/dev/null 2>"$out/$side-$part.log"
  done
done

status=0
for shot in "$out"/old/*.png; do
  name=$(basename "$shot")
  differing=$(compare -metric AE "$shot" "$out/new/$name" "$out/diff-$name" 2>&1 || true)
  printf '%-20s %s pixels differ\n' "$name" "$differing"
  [ "$differing" = 0 ] || status=1
done
echo "pictures in $out"
exit $status
