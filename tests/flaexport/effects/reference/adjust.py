"""Whole-image changes of colour and alpha, each in place."""

import math

import numpy as np

from image import ALPHA, COLOR, color_of


def fill_color(image, word):
    image.pixels[:, :, COLOR] = color_of(word)


def scale_opacity(image, boost, percent):
    """Alpha times the percentage, after the boost (a percentage added to it), and capped."""
    cap = math.floor(percent * 255.0 * 0.01)
    alpha = image.pixels[:, :, ALPHA].astype(np.float64)
    if boost > 0:
        alpha = boost * 0.01 * alpha + alpha
    image.pixels[:, :, ALPHA] = np.minimum(np.floor(percent * alpha * 0.01), cap).astype(np.int64)


def harden_alpha(image, percent):
    factor = percent * 0.01 * 15.0
    alpha = image.pixels[:, :, ALPHA]
    image.pixels[:, :, ALPHA] = np.minimum(np.floor(alpha * factor), 255).astype(np.int64)


def invert_alpha(image):
    image.pixels[:, :, ALPHA] = 255 - image.pixels[:, :, ALPHA]


def apply_alpha_table(image, table):
    image.pixels[:, :, ALPHA] = np.array(table, np.int64)[image.pixels[:, :, ALPHA]] & 0xFF


def tile_from(image, pattern, offset):
    """Every pixel from the pattern, repeated from the image's corner and moved by the offset."""
    dx, dy = offset
    shift_x, shift_y = -dx % pattern.width, -dy % pattern.height
    for x, y in image.places():
        column = (x - image.left + shift_x) % pattern.width
        row = (y - image.top + shift_y) % pattern.height
        image.at(x, y)[:] = pattern.pixels[row, column]
