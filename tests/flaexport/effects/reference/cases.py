"""The pictures that the renderer's tests draw: one layer, and each case's effects on it.

The cases are listed in cases.txt, which the renderer's tests read too. Each effect there is a key
and a recipe, whose parameters are made here.
"""

import os

from gradient import merged
from image import painted
from params import Effect

GLOBAL_ANGLE = 77
BOUNDS = (-3, 5, 17, 20)


def byte(value):
    return min(max(value, 0), 255)


def subject():
    """Every channel varies, and the alpha has a soft side, a hard side and a hole."""
    def paint(x, y):
        in_hole = 8 < x < 12 and 8 < y < 13
        return (byte(40 + 12 * x), byte(12 * y), byte(250 - 7 * (x + y)),
                byte(0 if in_hole else 45 * x + 20 * y - 60))
    return painted(BOUNDS, paint)


TILE = painted((0, 0, 5, 3), lambda x, y: (byte(60 * x), byte(100 * y), 200, 255))


def modern(*effects):
    return [Effect(key, [("enab", 1), *params], global_angle=GLOBAL_ANGLE) for key, params in effects]


def older(*records):
    return [Effect(key, params, legacy=True, global_angle=GLOBAL_ANGLE) for key, params in records]


# Of two parameters with one key the first counts, so these only fill in what `items` leaves open.
def usual(*items):
    return [*items, ("Clr ", 0xE02060), ("Opct", 80), ("blur", 3), ("Dstn", 5), ("lagl", 120),
            ("Sz  ", 5), ("Angl", 25)]


# A gradient stop's location runs from 0 to 4096, and an opacity is a percentage.
RAINBOW = merged([(0xFF0000, 0), (0x10F040, 1600), (0x2000FF, 4096)],
                 [(100, 0), (20, 2900), (70, 4096)])


def contoured(key, range_percent):
    return usual(("Inpr", range_percent), (key, [(0, 10), (100, 240), (255, 90)]))


def gradient_fill(kind, angle=25):
    return usual(("Type", kind), ("Angl", angle), ("Grad", RAINBOW))


def stroke(position, paint, angle=25):
    return usual(("Styl", position), ("PntT", paint), ("Type", "Lnr "), ("Angl", angle),
                 ("Grad", RAINBOW), ("Ptrn", TILE))


def bevel(style, direction="In  "):
    return usual(("bvlS", style), ("bvlD", direction), ("hglC", 0xFFF0D0), ("hglO", 90),
                 ("sdwC", 0x102040), ("sdwO", 60))


TILES = usual(("Ptrn", TILE), ("phaz", (2, -4)))


# The older records. A colour is complete, its top byte opaque.
def halo(key, color, opacity, blur, intensity, *more):
    color_param = {"oglw": 1200, "iglw": 1000, "isdw": 800, "dsdw": 600}[key]
    return key, [(100, blur), (300, intensity), *more, (color_param, 0xFF000000 | color),
                 (1800, 1), (1500, opacity)]


def legacy_glow(key, color, opacity, blur, intensity=0, from_edge=None):
    edge = [] if from_edge is None else [(1300, int(from_edge))]
    return halo(key, color, opacity, blur, intensity, *edge)


def legacy_shadow(key, color, opacity, blur, intensity, angle, distance):
    return halo(key, color, opacity, blur, intensity, (200, angle), (400, distance), (1900, 1))


HALO = (0xE02060, 200, 3, 250)
GREEN = (0x20C040, 140, 2, 0)
FILL = ("sofi", [(1220, 0xFF3050F0), (1500, 128), (1800, 1)])


def old_bevel(style, depth, down=False):
    return "bevl", [(200, -50), (2700, depth), (100, 3), (2100, 0xFFFFF0D0), (2200, 0xFF102040),
                    (2000, style), (1600, 230), (1700, 150), (1800, 1), (1900, 1),
                    (1400, int(down))]




class Words:
    """The words of an effect in cases.txt, taken in turn; a case that leaves one is refused."""

    def __init__(self, words):
        self.words = list(words)

    def word(self):
        return self.words.pop(0)

    def code(self):
        return self.word().ljust(4)

    def number(self, default=None):
        return int(self.words.pop(0)) if self.words or default is None else default

    def flag(self, word):
        """Whether the next word is `word`, which is then taken."""
        taken = self.words[:1] == [word]
        del self.words[:taken]
        return taken

    def end(self, value):
        if self.words:
            raise ValueError(f"cases.txt: {' '.join(self.words)!r} left over")
        return value


# What each recipe of the descriptor form makes of the words that follow it.
RECIPES = {
    "usual": lambda words: usual(),
    "tiles": lambda words: TILES,
    "gradient": lambda words: gradient_fill(words.code(), words.number(25)),
    "stroke": lambda words: stroke(words.code(), words.code(), words.number(25)),
    "contoured": lambda words: contoured(words.code(), words.number()),
    "inverted": lambda words: usual(("Invr", 1)),
    "edge": lambda words: usual(("glwS", "SrcE")),
    "bevel": lambda words: bevel(words.code(), words.code() if words.words else "In  "),
    "rainbow": lambda words: usual(("Grad", RAINBOW)),
    "global": lambda words: usual(("uglg", 1)),
    "distant": lambda words: usual(("Dstn", 9), ("Clr ", 0x004000)),
}

# The older records' recipes: a fill, a bevel's style and depth, or the colours of a glow or a
# shadow.
LEGACY_COLORS = {"halo": HALO, "green": GREEN}

# The names that documents store for what the renderer knows by a code.
STORED = {"patternFill": "PtFi", "strokeEmboss": "stem"}


def legacy_record(key, words):
    if key == "sofi":
        return {"fill": FILL}[words.word()]
    if key == "bevl":
        return old_bevel(words.number(), words.number(), words.flag("down"))
    colors = LEGACY_COLORS[words.word()]
    if key in ("isdw", "dsdw"):
        return legacy_shadow(key, *colors, words.number(), words.number())
    if key == "iglw":
        return legacy_glow(key, *colors, from_edge={"edge": True, "centre": False}[words.word()])
    return legacy_glow(key, *colors)


def effect(text, legacy):
    key, *words = (STORED.get(word, word) for word in text.split(" "))
    words = Words(words)
    if legacy:
        return older(words.end(legacy_record(key, words)))[0]
    return modern((key, words.end(RECIPES[words.word()](words))))[0]


def read_cases(path):
    """The cases by name: each one's effects and the checksum that pins its picture."""
    cases = {}
    with open(path, encoding="ascii") as file:
        for line in file:
            if line.strip() and not line.startswith("#"):
                name, effects, crc = line.rstrip("\n").split("\t")
                legacy = name.startswith("legacy: ")
                cases[name] = ([effect(text, legacy) for text in effects.split(" + ")], int(crc, 16))
    return cases


CASES = read_cases(os.path.join(os.path.dirname(os.path.abspath(__file__)), "cases.txt"))
