#!/bin/sh
# check-install.sh BUILD_DIR VERSION: installs the build into a fresh prefix, moves that prefix (so the
# game can rely on nothing but its own place), and plays the installed game; the desktop entry and the
# AppStream metadata go through their validators where those are installed.
set -eu
build=$1 version=$2
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "check-install: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$scratch/first" >/dev/null
mv "$scratch/first" "$scratch/moved"
prefix="$scratch/moved"

for f in bin/yedisoru games/yedisoru share/yedisoru/scene.json share/yedisoru/STRansfer/SRNow/7KRBilSession.bytes \
         share/icons/hicolor/scalable/apps/yedisoru.svg share/man/man6/yedisoru.6.gz \
         share/doc/yedisoru/copyright share/doc/yedisoru/changelog.gz share/doc/yedisoru/ekran-goruntuleri/04-soru.png; do
  [ -e "$prefix/$f" ] || fail "$f is not installed"
done
for n in 16 22 24 32 48 64 128 256 512; do
  [ -s "$prefix/share/icons/hicolor/${n}x$n/apps/yedisoru.png" ] || fail "no ${n}x$n icon"
done
[ -e "$prefix/share/yedisoru/ART.md" ] && fail "the art notes are installed"
[ "$("$prefix/bin/yedisoru" --version)" = "yedisoru $version" ] || fail "--version does not print 'yedisoru $version'"

# A build that did not find the installed assets would fall back to the source tree's: a mark in the
# installed scene tells them apart.
sed -i 's/"Yükleniyor\.\.\."/"Yükleniyor (kurulu)..."/' "$prefix/share/yedisoru/scene.json"
mkdir -p "$scratch/xdg" "$scratch/cache"
XDG_DATA_HOME="$scratch/xdg" XDG_CACHE_HOME="$scratch/cache" \
  "$prefix/games/yedisoru" --headless --seed 1 --script "$here/installed-game.scn" >/dev/null ||
  fail "the installed game did not play installed-game.scn"
[ -f "$scratch/xdg/yedisoru/7KRBRes/SRNow/Session.zeqSes" ] || fail "no session file in the default data folder"

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix"/share/applications/*.desktop || fail "desktop-file-validate"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --pedantic "$prefix"/share/metainfo/*.metainfo.xml >/dev/null ||
    appstreamcli validate --no-net "$prefix"/share/metainfo/*.metainfo.xml || fail "appstreamcli validate"
fi
echo "installed, moved and played"
