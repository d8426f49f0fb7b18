#!/usr/bin/env bash
# Installs what the generator reads and runs with: Debian packages (Python libraries, GMT with
# the GSHHG shorelines) and the npm geodata packages into tools/node_modules (git-ignored).
# Versions are pinned so a rerun reads the same bytes.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "$(id -u)" = 0 ]; then
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
    python3-numpy python3-pil python3-shapely gmt gmt-gshhg-high nodejs npm
fi
npm install --no-save --no-audit --no-fund --prefix . us-atlas@3.0.1 world-atlas@2.0.2
