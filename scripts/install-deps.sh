#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Qorvane need.
# Checks first and calls apt-get only for what is missing, so a second run is quick.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config clang-format
  qt6-base-dev libqt6opengl6-dev libgl-dev libglx-mesa0 libgl1-mesa-dri
  libsqlite3-dev sqlite3 libcurl4-openssl-dev libssl-dev libsodium-dev libtinyobjloader-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth openbox xdotool poppler-utils qt6-translations-l10n locales
  fontconfig fonts-liberation2 fonts-dejavu-core fonts-wqy-microhei
  python3-pyftpdlib python3-ezdxf
  libhunspell-dev hunspell-de-de hunspell-en-gb hunspell-fr
  clang clang-tools libclang-rt-14-dev lld
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
