"""Gradients: the stops as stored, the ramp of colours and opacities made from them, and the
fills that look a pixel's colour up in a ramp by its place."""

import math

from image import ALPHA, COLOR, color_of

PI = 3.141592653
ONE_180TH = 0.005555555555555556
TWO_PI = 6.283185306
ONE_TWO_PITH = 0.15915494309644432

COLOR_STOP, OPACITY_STOP, BOTH = 0, 1, 2


class Stop:
    def __init__(self, color, opacity, location, kind):
        self.color, self.opacity, self.location, self.kind = color, opacity, location, kind

    def has_color(self):
        return self.kind != OPACITY_STOP

    def has_opacity(self):
        return self.kind != COLOR_STOP


def stored_location(location):
    """A location from 0 to 4096 as the nearest percentage, halves up."""
    x = location / 4096 * 100
    return math.ceil(x) if x - math.floor(x) >= 0.5 else math.floor(x)


def stored_opacity(percent):
    return int(int(percent) * 0.01 * 255)


def merged(color_stops, opacity_stops):
    """One list from the stored colour stops (colour word, location) and opacity stops
    (percentage, location), the ends holding both."""
    colors = [(word, stored_location(at)) for word, at in color_stops]
    opacities = [(stored_opacity(percent), stored_location(at)) for percent, at in opacity_stops]
    stops = [Stop(colors[0][0], opacities[0][0], 0, BOTH)]
    inner_colors = {at: word for word, at in colors if 0 < at < 100}
    inner_opacities = {at: opacity for opacity, at in opacities if 0 < at < 100}
    for at in sorted(set(inner_colors) | set(inner_opacities)):
        if at in inner_colors and at in inner_opacities:
            stops.append(Stop(inner_colors[at], inner_opacities[at], at, BOTH))
        elif at in inner_colors:
            stops.append(Stop(inner_colors[at], 0, at, COLOR_STOP))
        else:
            stops.append(Stop(0, inner_opacities[at], at, OPACITY_STOP))
    stops.append(Stop(colors[-1][0], opacities[-1][0], 100, BOTH))
    return stops


class Ramp:
    """N colour words and N opacities. Places before the first entry take it, and places past
    the last the last; a ramp of no entries answers with the first stop."""

    def __init__(self, stops, count, centred=False):
        self.colors = [0] * count
        self.opacities = [0] * count
        self.first = stops[0]
        for i, stop in enumerate(stops[:-1]):
            later = stops[i + 1:]
            colored = next((p for p in later if p.has_color()), None)
            if stop.has_color() and colored:
                self._fill(self.colors, stop, colored, lambda s: list(color_of(s.color)),
                           centred, as_word)
            opaque = next((p for p in later if p.has_opacity()), None)
            if stop.has_opacity() and opaque:
                self._fill(self.opacities, stop, opaque, lambda s: [s.opacity], centred,
                           lambda values: int(values[0]))

    def _fill(self, table, stop, partner, values_of, centred, entry_of):
        count = len(table)
        start_values, end_values = values_of(stop), values_of(partner)
        if not centred:
            start = count * stop.location // 100
            end = min(count * partner.location // 100, count)
            run(table, range(start, end), start_values, end_values, end - start, entry_of)
            return
        c = count * 0.5
        start = int(c + c * stop.location * 0.01)
        end = min(int(c + c * partner.location * 0.01), count)
        run(table, range(start, end), start_values, end_values, end - start, entry_of)
        first = int(c - 1 - c * stop.location * 0.01)
        last = max(int(c - 1 - c * partner.location * 0.01), -1)
        run(table, range(first, last, -1), start_values, end_values, first - last, entry_of)

    def color_at(self, place):
        return self._at(self.colors, place, self.first.color)

    def opacity_at(self, place):
        return self._at(self.opacities, place, self.first.opacity)

    @staticmethod
    def _at(table, place, empty):
        if not table:
            return empty
        return table[min(max(place, 0), len(table) - 1)]


def divided(numerator, denominator):
    """Division as a double does it: by zero it is infinite, or not a number."""
    if denominator != 0:
        return numerator / denominator
    return math.nan if numerator == 0 or math.isnan(numerator) else math.copysign(math.inf, numerator)


def run(table, places, start_values, end_values, steps, entry_of):
    """Entries from the start values toward the end values, one step each, clamped."""
    values = [float(v) for v in start_values]
    step = [divided(e - s, steps) for s, e in zip(start_values, end_values)]
    for place in places:
        table[place] = entry_of(values)
        values = [0.0 if math.isnan(v + d) else min(max(v + d, 0.0), 255.0)
                  for v, d in zip(values, step)]


def as_word(channels):
    blue, green, red = (int(v) for v in channels)
    return blue | green << 8 | red << 16


def span(theta, width, height):
    a = abs(divided(height, math.cos(theta)))
    b = abs(divided(width, math.sin(theta)))
    if b == 0:
        return a
    return a if a < b and a != 0 else b


def fill(image, ramp, place_of):
    """Each pixel the ramp's colour and opacity at its place, counted from the centre."""
    cx, cy = image.left + (image.width >> 1), image.top + (image.height >> 1)
    for x, y in image.places():
        place = place_of(x - cx, y - cy)
        image.at(x, y)[COLOR] = color_of(ramp.color_at(place))
        image.at(x, y)[ALPHA] = ramp.opacity_at(place)


def direction(angle):
    """An angle and the same plus whole turns are one direction. Documents keep theirs from -180 to
    180 degrees, and those are drawn as stored; any other is first brought into that range by whole
    turns (a half turn to 180)."""
    if -180 <= angle <= 180:
        return angle
    turned = angle % 360
    return turned - 360 if turned > 180 else turned


def fill_linear(image, stops, angle, reflected):
    turned = direction(angle) + 90
    theta = turned * PI * ONE_180TH
    phi = (90 - turned) * PI * ONE_180TH
    length = int(span(theta, image.width, image.height))
    ramp = Ramp(stops, abs(length), centred=reflected)

    def place_of(dx, dy):
        if turned in (0, 180):
            # Straight up or down the formula below divides by zero: the place runs along y,
            # downwards at -90 degrees and upwards at 90, as it does on either side of them.
            along = dy if turned == 0 else -dy
        else:
            t = int(math.tan(phi) * dx)
            along = int((dx + (dy - t) * math.cos(theta) * math.sin(theta)) / math.sin(theta))
        return along + (length >> 1)

    fill(image, ramp, place_of)


def fill_radial(image, stops):
    ramp = Ramp(stops, min(image.width, image.height) >> 1)
    fill(image, ramp, lambda dx, dy: int(math.sqrt(dx * dx + dy * dy)))


def turn_from_below(dx, dy, theta):
    t = math.atan2(dx, dy) + theta
    while t < 0:
        t += TWO_PI
    return t


def fill_angle(image, stops, angle):
    theta = direction(angle) * PI * ONE_180TH
    count = int(span(theta, image.width, image.height) * PI)
    ramp = Ramp(stops, count)
    fill(image, ramp, lambda dx, dy: int(count * turn_from_below(dx, dy, theta) * ONE_TWO_PITH))


def fill_diamond(image, stops, angle):
    theta = direction(angle) * PI * ONE_180TH
    ramp = Ramp(stops, int(span(theta, image.width, image.height)) >> 1)

    def place_of(dx, dy):
        r = math.sqrt(dx * dx + dy * dy)
        t = math.atan2(dx, dy) + theta
        return max(int(abs(math.sin(t) * r)), int(abs(math.cos(t) * r)))

    fill(image, ramp, place_of)


def color_by_alpha(image, stops):
    """Each pixel that shows takes the colour of a 256-entry ramp at its alpha."""
    ramp = Ramp(stops, 256)
    for x, y in image.places():
        a = int(image.at(x, y)[ALPHA])
        if a:
            image.at(x, y)[COLOR] = color_of(ramp.color_at(a))
