#!/usr/bin/env bash
# Installs the public geodata the generator reads into tools/node_modules (git-ignored).
# Versions are pinned so a rerun reads the same bytes.
set -euo pipefail
cd "$(dirname "$0")/.."
npm install --no-save --no-audit --no-fund --prefix . us-atlas@3.0.1 world-atlas@2.0.2
