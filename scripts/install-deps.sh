#!/usr/bin/env bash
# Debian 12 packages needed to build, run and test the game.
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q --no-install-recommends \
  g++ cmake ninja-build pkg-config git \
  qt6-base-dev qt6-declarative-dev qt6-multimedia-dev qt6-tools-dev qt6-tools-dev-tools \
  qt6-l10n-tools qt6-shadertools-dev qt6-translations-l10n \
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts \
  qml6-module-qtquick-window qml6-module-qtquick-templates qml6-module-qtqml-workerscript \
  qml6-module-qtmultimedia qml6-module-qtquick-shapes \
  libqt6svg6 libsodium-dev libbenchmark-dev \
  libgl-dev libgl1-mesa-dri libglx-mesa0 libegl1 xvfb xauth \
  fonts-dejavu-core fonts-noto-cjk \
  clang libclang-rt-14-dev \
  python3 unicode-cldr-core
