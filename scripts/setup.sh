#!/usr/bin/env bash
# Installs the Debian packages the game needs (when missing), then configures and
# builds everything, the content tree included, into ./build.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake pkg-config ccache
  libsdl1.2-dev libsdl-image1.2-dev libsdl-mixer1.2-dev libpng-dev
  libgl-dev libglu1-mesa-dev libzzip-dev zlib1g-dev libtinyxml-dev libutfcpp-dev
  libgtest-dev libbenchmark-dev xvfb xauth xdotool
  desktop-file-utils appstream dpkg-dev
  libcairo2-dev libfreetype-dev libjpeg-dev libvorbis-dev libzip-dev
  fonts-dejavu-core fonts-ebgaramond fonts-linuxlibertine
)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
