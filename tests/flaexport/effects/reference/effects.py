"""Each effect drawn onto the picture so far, and the chain that draws a layer's effects in turn."""

import math

from adjust import apply_alpha_table, fill_color, harden_alpha, invert_alpha, scale_opacity, tile_from
from blur import blur_alpha
from composite import paint_over, paint_over_with_color, place_under, place_under_union
from contour import contour_table
from gradient import PI, color_by_alpha, fill_angle, fill_diamond, fill_linear, fill_radial
from shading import satin_shade, shade_bevel

CENTRED, EVEN = True, False
ONE_SIDED, TWO_SIDED = False, True
DESCRIPTOR_RADIANS = -0.017453292516666667
LEGACY_RADIANS = PI * (-1 / 180)


class BadEffect(Exception):
    pass


def along(angle, distance, half_turn=True):
    """The whole pixels that a shadow moves by, away from the light at `angle` degrees."""
    phi = (PI if half_turn else 0) - angle * PI / 180
    return int(distance * math.cos(phi)), int(distance * math.sin(phi))


def with_contour(image, effect):
    curve = effect.value("TrnS") if effect.has("TrnS") else effect.value("MpgS")
    if effect.has("Inpr") and curve:
        apply_alpha_table(image, contour_table(curve, effect.value("Inpr")))


def filled_with_gradient(image, effect):
    stops, kind, angle = effect.value("Grad"), effect.value("Type"), effect.value("Angl")
    if not stops or not kind:
        return
    if kind in ("Lnr ", "Rflc"):
        fill_linear(image, stops, angle, reflected=kind == "Rflc")
    elif kind == "Rdl ":
        fill_radial(image, stops)
    elif kind == "Angl":
        fill_angle(image, stops, angle)
    elif kind == "Dmnd":
        fill_diamond(image, stops, angle)


def colored(image, word):
    fill_color(image, word)
    return image


def shaded(source, word, angle, depth, two_sided, boost, percent):
    light = colored(source.blank(), word)
    shade_bevel(light, angle, depth, two_sided, source)
    scale_opacity(light, boost, percent)
    return light


def with_opacity(word, opacity):
    return (word & 0xFFFFFF) | opacity << 24


# The newer, descriptor form.

def solid_fill(current, e):
    fill = colored(current.copy(), e.value("Clr "))
    scale_opacity(fill, 100, e.value("Opct"))
    return paint_over(current, fill)


def pattern_overlay(current, e):
    if not e.has("Ptrn"):
        raise BadEffect("no pattern")
    tiles = current.copy()
    tile_from(tiles, e.value("Ptrn"), e.value("phaz") or (0, 0))
    scale_opacity(tiles, 11, e.value("Opct"))
    return paint_over(current, tiles)


def stroke(current, e):
    size, position, paint = e.value("Sz  "), e.value("Styl"), e.value("PntT")
    band = blur_alpha(current, size // 2 if position == "CtrF" else size, CENTRED)
    if paint == "GrFl":
        gradient = band.blank()
        filled_with_gradient(gradient, e)
        band = paint_over(band, gradient)
    elif paint == "Ptrn":
        if not e.has("Ptrn"):
            raise BadEffect("no pattern")
        tiles = band.blank()
        tile_from(tiles, e.value("Ptrn"), (0, 0))
        band = paint_over(band, tiles)
    elif paint == "SClr":
        fill_color(band, e.value("Clr "))
    if position == "CtrF":
        outer = band.copy()
        harden_alpha(outer, 100)
        invert_alpha(band)
        harden_alpha(band, 100)
        return place_under(outer, paint_over(current, band))
    if position == "InsF":
        invert_alpha(band)
        harden_alpha(band, 100)
        return paint_over(current, band)
    if position == "OutF":
        harden_alpha(band, 100)
        return place_under(band, current)
    raise BadEffect("no stroke position")


def gradient_overlay(current, e):
    gradient = current.blank()
    filled_with_gradient(gradient, e)
    scale_opacity(gradient, 100, e.value("Opct"))
    return paint_over(current, gradient)


def satin(current, e):
    blurred = blur_alpha(current, e.value("blur"), CENTRED)
    with_contour(blurred, e)
    opacity = e.scaled("Opct", 0, 255)
    scale_opacity(blurred, 11, 100)
    result = current.copy()
    dx, dy = along(e.light_angle(), e.value("Dstn"), half_turn=False)
    satin_shade(result, blurred, e.value("Clr "), dx, dy, e.value("Invr"), opacity)
    return result


def inner_glow(current, e):
    glow = blur_alpha(current, e.value("blur"), CENTRED)
    with_contour(glow, e)
    if e.value("glwS") == "SrcE":
        invert_alpha(glow)
    scale_opacity(glow, 11, e.percent("Opct"))
    return paint_over(current, colored(glow, e.value("Clr ")))


def inner_shadow(current, e):
    shadow = blur_alpha(current, e.value("blur"), CENTRED).moved(
        *along(e.light_angle(), e.value("Dstn")))
    word = with_opacity(e.value("Clr "), e.scaled("Opct", 0, 255))
    with_contour(shadow, e)
    invert_alpha(shadow)
    scale_opacity(shadow, 11, e.percent("Opct"))
    return paint_over_with_color(current, colored(shadow, word), word)


def bevel_emboss(current, e):
    style = e.value("bvlS")
    if not style:
        raise BadEffect("no bevel style")
    g = e.light_angle() * DESCRIPTOR_RADIANS
    h = g + PI
    if (style == "OtrB") == (e.value("bvlD") == "In  "):
        lit, unlit = e.value("sdwC"), e.value("hglC")
    else:
        lit, unlit = e.value("hglC"), e.value("sdwC")
    b = blur_alpha(current, e.value("blur"), EVEN)
    highlight, shadow = e.percent("hglO"), e.percent("sdwO")
    if style != "InrB":
        outer_lit = shaded(b, lit, g, 100, ONE_SIDED, 100, highlight)
        outer_unlit = shaded(b, unlit, h, 100, ONE_SIDED, 100, shadow)
    if style == "OtrB":
        return place_under_union(outer_unlit, place_under_union(outer_lit, current))
    invert_alpha(b)
    inner_lit = shaded(b, lit, g, 100, ONE_SIDED, 100, highlight)
    inner_unlit = shaded(b, unlit, h, 100, TWO_SIDED, 100, shadow)
    if style == "InrB":
        return paint_over(paint_over(current, inner_lit), inner_unlit)
    if style in ("Embs", "PlEb"):
        inside = paint_over(paint_over(current, inner_lit), inner_unlit)
        if style == "Embs":
            fill_color(outer_lit, unlit)
            fill_color(outer_unlit, lit)
        return place_under_union(outer_unlit, place_under_union(outer_lit, inside))
    return place_under(outer_lit, current)


def outer_glow(current, e):
    glow = blur_alpha(current, e.value("blur"), CENTRED)
    scale_opacity(glow, 100, e.percent("Opct"))
    if e.has("Grad") and e.value("Grad"):
        color_by_alpha(glow, e.value("Grad"))
    else:
        fill_color(glow, e.value("Clr "))
    return place_under(glow, current)


def drop_shadow(current, e):
    shadow = blur_alpha(current, e.value("blur"), CENTRED).moved(
        *along(e.light_angle(), e.value("Dstn")))
    with_contour(shadow, e)
    scale_opacity(shadow, 11, e.percent("Opct"))
    return place_under_union(colored(shadow, e.value("Clr ")), current)


DESCRIPTOR_CHAIN = {
    "SoFi": solid_fill, "PtFi": pattern_overlay, "FrFX": stroke, "GrFl": gradient_overlay,
    "ChFX": satin, "IrGl": inner_glow, "IrSh": inner_shadow, "ebbl": bevel_emboss,
    "OrGl": outer_glow, "DrSh": drop_shadow,
}


# The older, record form. Its parameters are numbered.

BLUR, ANGLE, INTENSITY, DISTANCE = 100, 200, 300, 400
DROP_SHADOW_COLOR, INNER_SHADOW_COLOR, INNER_GLOW_COLOR, OUTER_GLOW_COLOR = 600, 800, 1000, 1200
FILL_COLOR, FROM_EDGE, DOWN, OPACITY = 1220, 1300, 1400, 1500
HIGHLIGHT_OPACITY, SHADOW_OPACITY, STYLE = 1600, 1700, 2000
HIGHLIGHT_COLOR, SHADOW_COLOR, DEPTH = 2100, 2200, 2700


def legacy_fill(current, e):
    fill = colored(current.copy(), e.value(FILL_COLOR))
    scale_opacity(fill, 100, e.percent(OPACITY))
    return paint_over(current, fill)


def legacy_inner_glow(current, e):
    glow = blur_alpha(current, e.value(BLUR), CENTRED)
    if e.value(FROM_EDGE) == 1:
        invert_alpha(glow)
    scale_opacity(glow, e.percent(INTENSITY), e.percent(OPACITY))
    return paint_over(current, colored(glow, e.value(INNER_GLOW_COLOR)))


def legacy_inner_shadow(current, e):
    shadow = blur_alpha(current, e.value(BLUR), CENTRED).moved(
        *along(e.value(ANGLE), e.value(DISTANCE)))
    word = with_opacity(e.value(INNER_SHADOW_COLOR), e.scaled(OPACITY, 0, 255))
    invert_alpha(shadow)
    scale_opacity(shadow, e.percent(INTENSITY), e.percent(OPACITY))
    return paint_over_with_color(current, colored(shadow, word), word)


def legacy_bevel(current, e):
    style = e.value(STYLE)
    if not style:
        raise BadEffect("no bevel style")
    g = e.value(ANGLE) * LEGACY_RADIANS
    h = g + PI
    depth = min(int(int(e.value(DEPTH) * 200.0) * 0.05), 100)
    if e.value(DOWN):
        x, y = e.value(HIGHLIGHT_COLOR), e.value(SHADOW_COLOR)
    else:
        x, y = e.value(SHADOW_COLOR), e.value(HIGHLIGHT_COLOR)
    b = blur_alpha(current, e.value(BLUR), EVEN)
    highlight, shadow = e.percent(HIGHLIGHT_OPACITY), e.percent(SHADOW_OPACITY)
    # Outside, the slopes face the other way: an outer bevel and an emboss swap the colours to be
    # lit from the angle, and a pillow emboss, lit from the other side outside, does not.
    outer_g_color, outer_h_color = (x, y) if style in (1, 3) else (y, x)
    if style != 2:
        outer_g = shaded(b, outer_g_color, g, depth, ONE_SIDED, depth, highlight)
        outer_h = shaded(b, outer_h_color, h, depth, ONE_SIDED, depth, shadow)
    if style != 1:
        invert_alpha(b)
        inner_g = shaded(b, y, g, depth, ONE_SIDED, depth, highlight)
        inner_h = shaded(b, x, h, depth, TWO_SIDED, depth, shadow)
    if style == 1:
        return place_under_union(outer_h, place_under_union(outer_g, current))
    if style == 2:
        return paint_over(paint_over(current, inner_g), inner_h)
    if style in (3, 4):
        inside = paint_over(paint_over(current, inner_g), inner_h)
        return place_under_union(outer_h, place_under_union(outer_g, inside))
    return place_under(outer_g, current)


def legacy_outer_glow(current, e):
    glow = blur_alpha(current, e.value(BLUR), CENTRED)
    scale_opacity(glow, e.percent(INTENSITY), e.percent(OPACITY))
    return place_under(colored(glow, e.value(OUTER_GLOW_COLOR)), current)


def legacy_drop_shadow(current, e):
    shadow = blur_alpha(current, e.value(BLUR), CENTRED).moved(
        *along(e.value(ANGLE), e.value(DISTANCE)))
    scale_opacity(shadow, e.percent(INTENSITY), e.percent(OPACITY))
    return place_under_union(colored(shadow, e.value(DROP_SHADOW_COLOR)), current)


LEGACY_CHAIN = {
    "sofi": legacy_fill, "iglw": legacy_inner_glow, "isdw": legacy_inner_shadow,
    "bevl": legacy_bevel, "oglw": legacy_outer_glow, "dsdw": legacy_drop_shadow,
}


def render(layer, effects):
    """The layer with its effects, each drawn once in the chain's order; None if none is."""
    chain = LEGACY_CHAIN if effects and effects[0].legacy else DESCRIPTOR_CHAIN
    result = None
    for key, draw in chain.items():
        effect = next((e for e in effects if e.key == key), None)
        if effect:
            result = draw(result or layer, effect)
    return result
