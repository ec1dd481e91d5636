"""The four ways of putting an effect and the picture it belongs to together.

Each is the rule "over": a source pixel s drawn over a destination pixel d. Which image gives d,
whose bounds the result takes, and what happens outside either image differ from one to the next.
In all four, where the effect's pixel is fully transparent the picture's pixel stays as it was.
"""

from image import ALPHA, COLOR, Image, color_of, opacity_of, union


def over(d, s):
    """(colour, alpha) of s over d, d not transparent. A transparent s would lower d's colour by a
    unit, which is why the composites leave d alone there."""
    ad, source_alpha = int(d[ALPHA]), int(s[ALPHA])
    ao = min(255, ad + (((255 - ad) * source_alpha) >> 8))
    color = [
        min(255, (((int(cd) * (255 - source_alpha) * ad) >> 8) + int(cs) * source_alpha) // ao)
        for cd, cs in zip(d[COLOR], s[COLOR])
    ]
    return color, ao


def paint_over(base, effect, outside=None):
    """The effect over the base, in the base's bounds, keeping the base's alpha.

    Where the effect has no pixel, `outside` (a colour word with its opacity in the top byte)
    stands for it, if given.
    """
    if outside is not None:
        outside = [*color_of(outside), opacity_of(outside)]
    result = base.copy()
    for x, y in base.places():
        d = base.at(x, y)
        s = effect.at(x, y) if effect.contains(x, y) else outside
        if s is None or d[ALPHA] == 0 or s[ALPHA] == 0:
            continue
        result.at(x, y)[COLOR], _ = over(d, s)
    return result


def paint_over_with_color(base, effect, word):
    return paint_over(base, effect, outside=word)


def place_under(effect, base):
    """The base over the effect, in the effect's bounds."""
    result = effect.copy()
    for x, y in effect.places():
        d = effect.at(x, y)
        if not base.contains(x, y):
            continue
        if d[ALPHA] == 0:
            result.at(x, y)[:] = base.at(x, y)
        else:
            result.at(x, y)[COLOR], result.at(x, y)[ALPHA] = over(d, base.at(x, y))
    return result


def place_under_union(effect, base):
    """The base over the effect, over both their bounds; transparent where neither reaches."""
    result = Image(union(effect, base))
    for x, y in result.places():
        in_effect, in_base = effect.contains(x, y), base.contains(x, y)
        if in_effect and in_base and effect.at(x, y)[ALPHA] != 0:
            color, alpha = over(effect.at(x, y), base.at(x, y))
            result.at(x, y)[COLOR], result.at(x, y)[ALPHA] = color, alpha
        elif in_base:
            result.at(x, y)[:] = base.at(x, y)
        elif in_effect:
            result.at(x, y)[:] = effect.at(x, y)
    return result
