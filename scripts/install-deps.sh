#!/usr/bin/env bash
# Installs, from Debian's packages, whatever the build, the game and the tests need and is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config time dpkg-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libpng-dev fonts-dejavu-core
  libicu-dev nlohmann-json3-dev libcli11-dev libstb-dev libqrcodegencpp-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  clang-14 libclang-rt-14-dev
  emscripten nodejs fonttools python3-brotli chromium esbuild zopfli
  xvfb xauth imagemagick sox strace zbar-tools
  desktop-file-utils appstream lintian
  python3
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
# The browser tests install playwright-core with npm. Debian's nodejs may bring its own npm (as
# NodeSource's does), and Debian's npm package conflicts with that one: ask for it only when absent.
command -v npm >/dev/null 2>&1 || missing+=(npm)
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "These packages are missing and installing them needs root (no sudo here): ${missing[*]}" >&2
    exit 1
  fi
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
