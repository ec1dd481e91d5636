"""A raster in document coordinates: straight-alpha pixels of blue, green, red and alpha."""

import numpy as np

BLUE, GREEN, RED, ALPHA = range(4)
COLOR = slice(0, 3)


class Image:
    """Pixels over the bounds (left, top, right, bottom); right and bottom are outside."""

    def __init__(self, bounds, pixels=None):
        self.left, self.top, self.right, self.bottom = bounds
        shape = (self.bottom - self.top, self.right - self.left, 4)
        self.pixels = np.zeros(shape, np.int64) if pixels is None else pixels
        assert self.pixels.shape == shape

    @property
    def bounds(self):
        return (self.left, self.top, self.right, self.bottom)

    @property
    def width(self):
        return self.right - self.left

    @property
    def height(self):
        return self.bottom - self.top

    def contains(self, x, y):
        return self.left <= x < self.right and self.top <= y < self.bottom

    def at(self, x, y):
        return self.pixels[y - self.top, x - self.left]

    def alpha(self, x, y):
        return int(self.at(x, y)[ALPHA]) if self.contains(x, y) else 0

    def places(self):
        for y in range(self.top, self.bottom):
            for x in range(self.left, self.right):
                yield x, y

    def copy(self):
        return Image(self.bounds, self.pixels.copy())

    def blank(self):
        return Image(self.bounds)

    def moved(self, dx, dy):
        return Image((self.left + dx, self.top + dy, self.right + dx, self.bottom + dy), self.pixels)

    def bytes(self):
        return self.pixels.astype(np.uint8).tobytes()


def painted(bounds, paint):
    """An image whose pixel at (x, y) is paint(x, y), a (blue, green, red, alpha) tuple."""
    image = Image(bounds)
    for x, y in image.places():
        image.at(x, y)[:] = paint(x, y)
    return image


def union(a, b):
    return (min(a.left, b.left), min(a.top, b.top), max(a.right, b.right), max(a.bottom, b.bottom))


def color_of(word):
    """The blue, green and red of a colour word, whose lowest byte is blue."""
    return np.array([word & 0xFF, (word >> 8) & 0xFF, (word >> 16) & 0xFF], np.int64)


def opacity_of(word):
    return (word >> 24) & 0xFF
