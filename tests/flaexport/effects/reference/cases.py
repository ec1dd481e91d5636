"""The pictures that the renderer's tests draw: one layer, and each case's effects on it.

A case's name is the one the tests give it. Its checksum is the CRC-32 of the pixels that this
reference draws for it: one that changes means that users' exports change.
"""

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


def stroke(position, paint):
    return usual(("Styl", position), ("PntT", paint), ("Type", "Lnr "), ("Grad", RAINBOW),
                 ("Ptrn", TILE))


def bevel(style, direction="In  "):
    return usual(("bvlS", style), ("bvlD", direction), ("hglC", 0xFFF0D0), ("hglO", 90),
                 ("sdwC", 0x102040), ("sdwO", 60))


TILES = usual(("Ptrn", TILE), ("phaz", (2, -4)))
EDGE_GLOW = usual(("glwS", "SrcE"))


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


GROWN = (BOUNDS[0] - 3, BOUNDS[1] - 3, BOUNDS[2] + 3, BOUNDS[3] + 3)

DESCRIPTOR_CASES = [
    ("colour", modern(("SoFi", usual())), 0x5DAAC5E9),
    ("pattern", modern(("PtFi", TILES)), 0xA36E0C02),
    ("linear", modern(("GrFl", gradient_fill("Lnr "))), 0x51D1E2AC),
    ("upright", modern(("GrFl", gradient_fill("Lnr ", -90))), 0xD8F5670F),
    ("at 89 degrees", modern(("GrFl", gradient_fill("Lnr ", 89))), 0x65FB4585),
    ("at 90 degrees", modern(("GrFl", gradient_fill("Lnr ", 90))), 0x02D2622A),
    ("at 91 degrees", modern(("GrFl", gradient_fill("Lnr ", 91))), 0x00321BF4),
    ("reflected", modern(("GrFl", gradient_fill("Rflc", 115))), 0x502C71C6),
    ("radial", modern(("GrFl", gradient_fill("Rdl "))), 0x92950382),
    ("angle", modern(("GrFl", gradient_fill("Angl", -160))), 0x2BBE21CB),
    ("diamond", modern(("GrFl", gradient_fill("Dmnd"))), 0x2ACCED5F),
    ("outer stroke", modern(("FrFX", stroke("OutF", "SClr"))), 0x3DC5A87D),
    ("inner stroke", modern(("FrFX", stroke("InsF", "GrFl"))), 0xD696DBDD),
    ("centre stroke", modern(("FrFX", stroke("CtrF", "Ptrn"))), 0x91D795A6),
    ("satin", modern(("ChFX", contoured("MpgS", 100))), 0xE9CE4F34),
    ("inverted satin", modern(("ChFX", usual(("Invr", 1)))), 0x07DE8199),
    ("edge glow", modern(("IrGl", EDGE_GLOW)), 0x22BC697B),
    ("centre glow", modern(("IrGl", contoured("TrnS", 60))), 0x0741F976),
    ("inner shadow", modern(("IrSh", contoured("TrnS", 100))), 0x9B9930CC),
    ("outer bevel", modern(("ebbl", bevel("OtrB"))), 0x672A83E3),
    ("inner bevel", modern(("ebbl", bevel("InrB"))), 0xE81F846A),
    ("sunken bevel", modern(("ebbl", bevel("InrB", "Out "))), 0xCAEF4A70),
    ("emboss", modern(("ebbl", bevel("Embs"))), 0x35BD25D2),
    ("pillow", modern(("ebbl", bevel("PlEb"))), 0xA14EE3B6),
    ("stroke emboss", modern(("ebbl", bevel("stem"))), 0x4DF785F9),
    ("glow without its contour", modern(("OrGl", contoured("TrnS", 60))), 0xB9CB6A99),
    ("gradient glow", modern(("OrGl", usual(("Grad", RAINBOW)))), 0xB1BBD43B),
    ("shadow", modern(("DrSh", contoured("TrnS", 100))), 0x43EB7E57),
    ("global shadow", modern(("DrSh", usual(("uglg", 1)))), 0x664B2DC1),
    ("all, stored in reverse",
     modern(("DrSh", usual()), ("OrGl", usual()), ("ebbl", bevel("Embs")),
            ("IrSh", usual(("Dstn", 9), ("Clr ", 0x004000))), ("IrGl", EDGE_GLOW), ("ChFX", usual()),
            ("GrFl", gradient_fill("Rdl ")), ("FrFX", stroke("CtrF", "SClr")), ("PtFi", TILES),
            ("SoFi", usual())),
     0xB41DFC7C),
]

LEGACY_CASES = [
    ("fill", older(FILL), 0xA003800D),
    ("edge glow", older(legacy_glow("iglw", *HALO, from_edge=True)), 0x47141A21),
    ("centre glow", older(legacy_glow("iglw", *HALO, from_edge=False)), 0x50A9841C),
    ("inner shadow", older(legacy_shadow("isdw", *HALO, 120, 7)), 0x2A73655D),
    ("outer bevel", older(old_bevel(1, 4)), 0xDC0BD4D2),
    ("inner bevel", older(old_bevel(2, 20)), 0x20788E85),
    ("flat bevel", older(old_bevel(2, 0)), 0xCE7ED94F),
    ("emboss", older(old_bevel(3, 7)), 0x3D262923),
    ("sunken pillow", older(old_bevel(4, 7, True)), 0xAC24349A),
    ("unknown bevel", older(old_bevel(5, 7)), 0xE98B93F0),
    ("outer glow", older(legacy_glow("oglw", *HALO)), 0x3DC1B69E),
    ("shadow", older(legacy_shadow("dsdw", *HALO, -40, 10)), 0xE2F6396B),
    ("all, stored in reverse",
     older(legacy_shadow("dsdw", *GREEN, 120, 10), legacy_glow("oglw", *HALO), old_bevel(3, 7),
           legacy_shadow("isdw", *GREEN, 120, 4), legacy_glow("iglw", *HALO, from_edge=True), FILL),
     0x3955573B),
]

CASES = {
    **{"descriptor: " + name: (effects, crc) for name, effects, crc in DESCRIPTOR_CASES},
    **{"legacy: " + name: (effects, crc) for name, effects, crc in LEGACY_CASES},
}
