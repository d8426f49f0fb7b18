#!/usr/bin/env bash
# Installs the public-domain flag SVGs (npm "region-flags") into tools/node_modules (git-ignored).
# npm prunes packages it was not asked for, so whatever is already installed there is asked for
# again at its installed version, and the geodata stays.
set -euo pipefail
cd "$(dirname "$0")/.."
pkgs=(region-flags@1.1.0)
for pj in node_modules/*/package.json; do
  [ -f "$pj" ] || continue
  wanted=$(/usr/bin/python3 -c 'import json,sys; p=json.load(open(sys.argv[1])); print(p["name"]+"@"+p["version"])' "$pj")
  case "$wanted" in region-flags@*) ;; *) pkgs+=("$wanted") ;; esac
done
npm install --no-save --no-audit --no-fund --prefix . "${pkgs[@]}"
