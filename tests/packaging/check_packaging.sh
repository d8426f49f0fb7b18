#!/usr/bin/env bash
# The install tree and the Debian package: every file in its FHS place, the desktop entry and
# the AppStream metadata valid, and a package whose program starts.
# Usage: check_packaging.sh <build dir> <scratch dir>
set -euo pipefail
build=$1
work=$2
src=$(cd "$(dirname "$0")/../.." && pwd)
id=org.fiftystates.FiftyStates
rm -rf "$work"
mkdir -p "$work"

DESTDIR="$work/root" cmake --install "$build" --prefix /usr >/dev/null
root=$work/root
for f in usr/games/fifty-states usr/share/applications/$id.desktop \
         usr/share/metainfo/$id.metainfo.xml usr/share/icons/hicolor/scalable/apps/$id.svg \
         usr/share/doc/fifty-states/copyright usr/share/doc/fifty-states/changelog.gz \
         usr/share/man/man6/fifty-states.6.gz; do
  [ -s "$root/$f" ] || { echo "not installed: $f"; exit 1; }
done
for size in 16 22 24 32 48 64 128 256 512; do
  png=$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png
  file "$png" | grep -q "PNG image data, $size x $size" || { echo "wrong icon: $png"; exit 1; }
done
desktop-file-validate "$root/usr/share/applications/$id.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml"

# The copyright file parses as the Debian format, every licence it names has its text, and
# every file pattern still matches a file of the sources.
/usr/bin/python3 - "$root/usr/share/doc/fifty-states/copyright" "$src" <<'PY'
import glob, os, re, sys
from debian import copyright as dep5
with open(sys.argv[1], encoding="utf-8") as f:
    c = dep5.Copyright(f, strict=True)
texts = {p.license.synopsis for p in c.all_license_paragraphs() if p.license.text.strip()}
faults = []
for p in c.all_files_paragraphs():
    for name in re.split(r"\s+(?:and|or)\s+", p.license.synopsis):
        if name not in texts and not p.license.text.strip():
            faults.append(f"licence {name} has no text")
    for pattern in p.files:
        if pattern != "*" and not glob.glob(os.path.join(sys.argv[2], pattern)):
            faults.append(f"no source file matches {pattern}")
print("\n".join(faults))
sys.exit(1 if faults else 0)
PY

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/deb" >/dev/null
deb=$(ls "$work"/deb/*.deb)
listing=$(dpkg-deb -c "$deb")
grep -q '\./usr/games/fifty-states$' <<<"$listing"
grep -q "\./usr/share/metainfo/$id.metainfo.xml$" <<<"$listing"
grep -q 'qml6-module-qtquick,' <<<"$(dpkg-deb -f "$deb" Depends)"
dpkg-deb -x "$deb" "$work/extracted"
# A package a distribution would take: no lintian errors, no warnings.
rc=0
tags=$(lintian --fail-on error,warning --tag-display-limit 0 "$deb" 2>&1) || rc=$?
grep -v 'running with root privileges' <<<"$tags" || true
[ "$rc" -eq 0 ] || { echo "lintian: errors or warnings on the package"; exit 1; }
# The change log's newest entry is the packaged version.
top=$(zcat "$work/extracted/usr/share/doc/fifty-states/changelog.gz" | sed -n '1s/^fifty-states (\(.*\)).*/\1/p')
[ "$top" = "$(dpkg-deb -f "$deb" Version)" ] || { echo "changelog's newest entry is $top"; exit 1; }

# The command line, read before any window and without a display: exit code and what the
# output holds; a failure says so in one line on stderr, a success says nothing there.
prog=$work/extracted/usr/games/fifty-states
while IFS=';' read -r args code pattern; do
  rc=0
  # shellcheck disable=SC2086  # the options are words
  env -i PATH=/usr/bin:/bin HOME="$work/home" "$prog" $args >"$work/cli.out" 2>"$work/cli.err" || rc=$?
  [ "$rc" -eq "$code" ] || { echo "'$args' ended with $rc, not $code"; cat "$work/cli.err"; exit 1; }
  grep -qE -e "$pattern" "$work/cli.out" "$work/cli.err" || { echo "'$args' printed no '$pattern'"; exit 1; }
  lines=$(wc -l <"$work/cli.err")
  if [ "$code" -eq 0 ]; then want=0; else want=1; fi
  [ "$lines" -eq "$want" ] || { echo "'$args' wrote $lines lines on stderr"; cat "$work/cli.err"; exit 1; }
done <<'ROWS'
--help;0;^Usage: fifty-states \[options\]$
-h;0;--version +Show the game's version
--version;0;^Fifty States [0-9]+\.[0-9]+$
--no-such-option;2;^fifty-states: Unknown option 'no-such-option'\.
stray;2;^fifty-states: unexpected argument 'stray'
;1;^fifty-states: cannot open the game's window: no display
ROWS
# The manual page names every option the help lists.
man=$(zcat "$work/extracted/usr/share/man/man6/fifty-states.6.gz")
for opt in $("$prog" --help | grep -oE -- '--[a-z-]+'); do
  grep -qF -- "${opt//-/\\-}" <<<"$man" || { echo "the manual page lacks $opt"; exit 1; }
done

# Started with a fresh home, the packaged program must still be running after three seconds.
rc=0
env -i PATH=/usr/bin:/bin HOME="$work/home" QT_QPA_PLATFORM=offscreen \
  timeout 3 "$work/extracted/usr/games/fifty-states" >/dev/null 2>&1 || rc=$?
[ "$rc" -eq 124 ] || { echo "the packaged program ended with $rc"; exit 1; }
echo "install tree and package checked"
