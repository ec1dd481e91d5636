"""Light on the slopes of a blurred alpha: the bevel's highlight and shadow, and the satin."""

import math

from image import ALPHA, COLOR, color_of


def bevel_light(a, gx, gy, c, s, two_sided):
    if gx == 0 and gy == 0:
        return 0
    dot = gx * c + gy * s
    if not two_sided and dot < 0:
        return 0
    length = math.sqrt(gx * gx + gy * gy)
    n = dot / length
    if n < 0:
        n = n + 1
    lit = int(a * n)
    unlit = int(a * (1 - dot / length)) if a > 0 and two_sided and dot > 0 else 0
    return min(max(lit, unlit), 255)


def toward_zero(numerator, denominator):
    quotient = abs(numerator) // abs(denominator)
    return quotient if (numerator < 0) == (denominator < 0) else -quotient


def shade_bevel(image, angle, depth, two_sided, source):
    """The alpha of `image` (bounds of `source`) from the slope of source's alpha under a light
    along `angle` (radians); the last row and column stay transparent."""
    depth = depth or 1
    c, s = math.cos(angle), math.sin(angle)
    for y in range(source.top, source.bottom - 1):
        for x in range(source.left, source.right - 1):
            a = source.alpha(x, y)
            gx = toward_zero((source.alpha(x + 1, y) - a) * depth, 100)
            gy = toward_zero((source.alpha(x, y + 1) - a) * depth, 100)
            image.at(x, y)[ALPHA] = bevel_light(a, gx, gy, c, s, two_sided)


def satin_shade(image, blurred, word, dx, dy, invert, opacity):
    """The colour drawn where the blurred alpha differs from itself moved two ways."""
    paint = color_of(word)
    for x, y in image.places():
        pixel = image.at(x, y)
        a = int(pixel[ALPHA])
        if a == 0:
            continue
        v = abs(blurred.alpha(x + dx, y + dy) - blurred.alpha(x - dx, y - dy))
        if invert:
            v = 255 - v
        if v <= 0:
            continue
        k = int(opacity * (1 / 255) * v)
        ao = min(255, a + (((255 - a) * k) >> 8))
        pixel[COLOR] = [min(255, (((int(c) * (255 - k) * a) >> 8) + int(cw) * k) // ao)
                        for c, cw in zip(pixel[COLOR], paint)]
