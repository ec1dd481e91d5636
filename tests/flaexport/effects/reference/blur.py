"""The disk blur of an image's alpha: each pixel the average over a disk of cells around it."""

import math

from image import ALPHA, Image


def blur_radius(size):
    return min(30, math.ceil(size))


def disk_weights(size, centre_weighted):
    """Cell (i, j) counts once inside the disk, and twice inside its inner half if centred."""
    radius = blur_radius(size)
    weights = {}
    for i in range(-radius, radius + 1):
        for j in range(-radius, radius + 1):
            distance = math.sqrt(float(i) ** 2 + float(j) ** 2)
            weight = (distance <= size) + (centre_weighted and distance <= size * 0.5)
            if weight:
                weights[i, j] = weight
    return weights


def blur_alpha(image, size, centre_weighted):
    """Black, with the average alpha; the bounds grow by the radius on every side."""
    radius = blur_radius(size)
    weights = disk_weights(size, centre_weighted)
    total = sum(weights.values())
    left, top, right, bottom = image.bounds
    result = Image((left - radius, top - radius, right + radius, bottom + radius))
    for x, y in result.places():
        weighted = sum(w * image.alpha(x + j, y + i) for (i, j), w in weights.items())
        result.at(x, y)[ALPHA] = min(255, weighted // total) if total else 0
    return result
