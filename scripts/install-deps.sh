#!/usr/bin/env bash
# Debian 12 packages needed to build, run, test and package the game.
# Runs as root, or raises itself with sudo when it is not root.
set -euo pipefail

if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    exec sudo -- "$0" "$@"
  fi
  echo "install-deps.sh: installing packages needs root, and sudo is not available." >&2
  echo "Run it as root (for example: su -c '$0'), or install sudo first." >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q --no-install-recommends \
  g++ cmake ninja-build pkg-config git file dpkg-dev \
  qt6-base-dev qt6-declarative-dev qt6-multimedia-dev qt6-tools-dev qt6-tools-dev-tools \
  qt6-l10n-tools qt6-shadertools-dev qt6-translations-l10n \
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts \
  qml6-module-qtquick-window qml6-module-qtquick-templates qml6-module-qtqml-workerscript \
  qml6-module-qtqml qml6-module-qtqml-models \
  qml6-module-qtmultimedia qml6-module-qtquick-shapes \
  libqt6svg6 libsodium-dev libbenchmark-dev \
  libgl-dev libgl1-mesa-dri libglx-mesa0 libegl1 xvfb xauth \
  fonts-dejavu-core fonts-noto-cjk \
  clang libclang-rt-14-dev \
  desktop-file-utils appstream lintian python3-debian \
  python3 unicode-cldr-core
