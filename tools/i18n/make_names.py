#!/usr/bin/python3
"""Writes the place-name translations assets/i18n/names_<code>.ts.

State names come from CLDR's subdivision names (the Korean ones respelled: STATE_SPELLING),
city names from CLDR's time-zone exemplar cities where it has them; everything else comes from
the hand-written table names.tsv next to this file. A cell of that table means:
    (empty)  take the CLDR name (an error if CLDR has none)
    =        the English name, which this language uses unchanged
    text     this text, also where CLDR has a name (a correction of CLDR)

Usage: make_names.py [--check] [--report] [--cldr DIR] [--out DIR]
    --check   write nothing; exit 1 if any output file would change
    --report  list the cells where the table overrides a CLDR name
Standard library only; the output depends on nothing but the inputs.
"""

import argparse
import csv
import os
import re
import sys
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import keys  # noqa: E402

# Interface languages in the order of the language chooser.
LANGS = ["en", "de", "fr", "it", "es", "ko", "pl", "uk", "pt", "zh", "ja", "tr", "nn", "sv",
         "hu", "nl", "da", "fi", "ru", "cs", "id"]
# CLDR has no Nynorsk subdivision or zone names; Norwegian is its parent locale.
CLDR_FALLBACK = {"nn": ["nn", "no", "nb"]}
# Draft levels good enough to show to players.
ACCEPTED_DRAFT = {None, "approved", "contributed"}
# CLDR marks the second of two same-named places ("Washington²" for the state).
DISAMBIGUATION = re.compile(r"[\u00b9\u00b2\u00b3\u2070-\u2079]+$")
# Korean writes the 주 of a state joined to its name ("캘리포니아주"), as the spacing rules
# have it since 2017; CLDR still spaces it.
STATE_SPELLING = {"ko": (re.compile(r"\s+주$"), "주")}

DEFAULT_CLDR = "/usr/share/unicode/cldr/common"
DEFAULT_OUT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "i18n"))
TABLE = os.path.join(HERE, "names.tsv")


def clean(text):
    return DISAMBIGUATION.sub("", (text or "").strip()).strip()


def accepted(el):
    return el.get("alt") is None and el.get("draft") in ACCEPTED_DRAFT and clean(el.text)


def cldr_chain(lang):
    return CLDR_FALLBACK.get(lang, [lang])


def cldr_states(cldr, lang):
    """State key -> CLDR subdivision name, following the fallback chain."""
    wanted = {"us" + keys.POSTAL[s].lower(): s for s in keys.state_keys()}
    found = {}
    for loc in reversed(cldr_chain(lang)):  # nearer locales overwrite their parents
        path = os.path.join(cldr, "subdivisions", loc + ".xml")
        if not os.path.exists(path):
            continue
        for el in ET.parse(path).iter("subdivision"):
            key = wanted.get(el.get("type"))
            if key and accepted(el):
                found[key] = clean(el.text)
    if lang in STATE_SPELLING:
        pattern, repl = STATE_SPELLING[lang]
        found = {k: pattern.sub(repl, v) for k, v in found.items()}
    return found


def cldr_cities(cldr, lang):
    """City key -> CLDR exemplar city of the city's time zone."""
    wanted = {zone: city for city, zone in keys.CLDR_ZONES.items()}
    found = {}
    for loc in reversed(cldr_chain(lang)):
        path = os.path.join(cldr, "main", loc + ".xml")
        if not os.path.exists(path):
            continue
        for zone in ET.parse(path).iter("zone"):
            key = wanted.get(zone.get("type"))
            city = zone.find("exemplarCity")
            if key and city is not None and accepted(city):
                found[key] = clean(city.text)
    return found


def read_table():
    with open(TABLE, encoding="utf-8", newline="") as f:
        rows = list(csv.reader(f, delimiter="\t", quoting=csv.QUOTE_NONE))
    header, body = rows[0], [r for r in rows[1:] if r]
    expected = ["context", "key"] + LANGS[1:]
    if header != expected:
        raise SystemExit(f"names.tsv: header must be {' '.join(expected)}")
    want = [("states", k) for k in keys.state_keys()] + [("cities", k) for k in keys.city_keys()]
    got = [(r[0], r[1]) for r in body]
    if got != want:
        missing = sorted(set(want) - set(got))
        extra = sorted(set(got) - set(want))
        raise SystemExit(f"names.tsv: rows must list every key once, in table order; "
                         f"missing {missing}, unexpected {extra}")
    table = {}
    for line, r in enumerate(body, start=2):
        if len(r) != len(header):
            raise SystemExit(f"names.tsv:{line}: {len(r)} cells, expected {len(header)}")
        table[(r[0], r[1])] = dict(zip(LANGS[1:], (c.strip() for c in r[2:])))
    return want, table


def resolve(cldr, order, table):
    """lang -> [(context, key, text)], plus the list of CLDR overrides."""
    out, overrides, errors = {}, [], []
    for lang in LANGS:
        if lang == "en":
            out[lang] = [(ctx, key, key) for ctx, key in order]
            continue
        from_cldr = {"states": cldr_states(cldr, lang), "cities": cldr_cities(cldr, lang)}
        msgs = []
        for ctx, key in order:
            cell = table[(ctx, key)][lang]
            known = from_cldr[ctx].get(key)
            if cell == "=":
                text = key
            elif cell:
                text = cell
            elif known:
                text = known
            else:
                errors.append(f"{lang} {ctx} '{key}': empty cell and no CLDR name")
                continue
            if known and text != known:
                overrides.append(f"{lang}\t{ctx}\t{key}\tCLDR '{known}' -> '{text}'")
            msgs.append((ctx, key, text))
        out[lang] = msgs
    if errors:
        raise SystemExit("\n".join(errors))
    return out, overrides


def render(lang, msgs):
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>",
             f'<TS version="2.1" language="{lang}" sourcelanguage="en">']
    for ctx in ("states", "cities"):
        lines += ["<context>", f"    <name>{ctx}</name>"]
        for c, key, text in msgs:
            if c == ctx:
                lines += ["    <message>",
                          f"        <source>{escape(key)}</source>",
                          f"        <translation>{escape(text)}</translation>",
                          "    </message>"]
        lines.append("</context>")
    lines.append("</TS>")
    return "\n".join(lines) + "\n"


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--check", action="store_true")
    ap.add_argument("--report", action="store_true")
    ap.add_argument("--cldr", default=DEFAULT_CLDR)
    ap.add_argument("--out", default=DEFAULT_OUT)
    args = ap.parse_args()
    if not os.path.isdir(os.path.join(args.cldr, "subdivisions")):
        raise SystemExit(f"no CLDR data in {args.cldr} (Debian package unicode-cldr-core)")

    order, table = read_table()
    out, overrides = resolve(args.cldr, order, table)
    if args.report:
        print("\n".join(overrides))

    stale = []
    for lang in LANGS:
        path = os.path.join(args.out, f"names_{lang}.ts")
        text = render(lang, out[lang])
        old = None
        if os.path.exists(path):
            with open(path, encoding="utf-8", newline="") as f:
                old = f.read()
        if old == text:
            continue
        stale.append(path)
        if not args.check:
            os.makedirs(args.out, exist_ok=True)
            with open(path, "w", encoding="utf-8", newline="\n") as f:
                f.write(text)
    if args.check and stale:
        print("out of date:\n  " + "\n  ".join(stale), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
