"""The two atlas tables. The state-flag frames are fixed (the game's built-in table); the
language-flag frames follow from their order: one column, 84 px apart."""

# key: (x, y, w, h)
US_FRAMES = {
    "ak": (1, 187, 200, 141), "al": (405, 161, 200, 133), "ar": (405, 296, 200, 133),
    "az": (607, 316, 200, 133), "ca": (203, 442, 200, 133), "co": (1, 466, 200, 133),
    "ct": (607, 159, 200, 155), "de": (405, 431, 200, 133), "fl": (607, 451, 200, 133),
    "ga": (1011, 1, 200, 125), "hi": (1011, 868, 200, 100), "ia": (1, 330, 200, 134),
    "id": (203, 1, 200, 158), "il": (203, 847, 200, 120), "in": (203, 577, 200, 133),
    "ks": (1011, 380, 200, 120), "ky": (607, 856, 200, 105), "la": (405, 836, 200, 127),
    "ma": (1011, 502, 200, 120), "md": (1, 601, 200, 133), "me": (405, 1, 200, 158),
    "mi": (405, 566, 200, 133), "mn": (809, 811, 200, 127), "mo": (1213, 610, 200, 117),
    "ms": (607, 586, 200, 133), "mt": (405, 701, 200, 133), "nc": (203, 712, 200, 133),
    "nd": (607, 1, 200, 156), "ne": (1011, 624, 200, 120), "nh": (1, 736, 200, 133),
    "nj": (1011, 746, 200, 120), "nm": (607, 721, 200, 133), "nv": (809, 1, 200, 133),
    "ny": (1213, 836, 200, 100), "oh": (1011, 255, 200, 123), "ok": (809, 136, 200, 133),
    "or": (1213, 1, 200, 120), "pa": (809, 271, 200, 133), "ri": (1, 1, 200, 184),
    "sc": (809, 406, 200, 133), "sd": (1011, 128, 200, 125), "tn": (1213, 123, 200, 120),
    "tx": (809, 541, 200, 133), "ut": (1213, 245, 200, 120), "va": (203, 303, 200, 137),
    "vt": (1213, 367, 200, 120), "wa": (1213, 489, 200, 119), "wi": (809, 676, 200, 133),
    "wv": (1213, 729, 200, 105), "wy": (203, 161, 200, 140),
}
US_SHEET_SIZE = (1414, 969)  # one pixel of transparent margin past the furthest edges

# key: ISO 3166 code of the flag drawn
LANG_FLAGS = {
    "China": "CN", "Czech": "CZ", "Denmark": "DK", "Finland": "FI", "France": "FR",
    "Germany": "DE", "Hungary": "HU", "Indonesia": "ID", "Italy": "IT", "Japan": "JP",
    "Netherlands": "NL", "Norway": "NO", "Poland": "PL", "Portugal": "PT", "Russia": "RU",
    "SouthKorea": "KR", "Spain": "ES", "Sweden": "SE", "Turkey": "TR", "Ukraine": "UA",
    "UnitedKingdom": "GB",
}
LANG_W, LANG_H, LANG_STEP = 119, 82, 84
LANG_FRAMES = {k: (1, 1 + LANG_STEP * i, LANG_W, LANG_H) for i, k in enumerate(LANG_FLAGS)}
LANG_SHEET_SIZE = (121, 1 + LANG_STEP * len(LANG_FLAGS))  # 121 x 1765
