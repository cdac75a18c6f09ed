#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the benchmarks need.
# Idempotent: quiet and quick when everything is already present.
#   scripts/install-deps.sh [extra packages...]
set -euo pipefail

packages=(
  cmake g++ make ccache pkg-config clang-format
  libgtest-dev libgmock-dev libbenchmark-dev
  libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
  zlib1g-dev libpng-dev libjpeg62-turbo-dev
  liblua5.1-0-dev libbox2d-dev libopenal-dev libsdl2-dev
  libzip-dev libpugixml-dev libstb-dev
  libsndfile1-dev libtag1-dev libcurl4-openssl-dev libssl-dev libfreetype-dev
  lua5.1 librsvg2-bin fonts-dejavu-core fonts-ipafont-gothic
  clang libclang-rt-14-dev lld ninja-build xvfb xauth
  libassimp-dev assimp-utils
  python3
)
# Callers may ask for more (the test command adds its large game-data fixtures).
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
