"""The contour: a curve of (input, output) points turned into a table from alpha to alpha."""

ONE_255TH = 0.00392156862745098


def contour_table(curve, range_percent):
    """The curve squeezed into the top entries of the table that the range leaves; 0 below."""
    table = [0] * 256
    table[0] = curve[0][1]
    table[255] = curve[-1][1]
    used = range_percent * 255 // 100
    start = 255 - used
    for i in range(start):
        table[i] = 0
    for (x0, y0), (x1, y1) in zip(curve, curve[1:]):
        width = (x1 - x0) * used * ONE_255TH
        first = x0 * ONE_255TH * used + start
        # Two points at one input make no step, and their slope is never used.
        slope = (y1 - y0) / width if width else 0.0
        i = int(first // 1)
        y = y0
        while (first + width) // 1 > i:
            y = min(max(y, 0), 255)
            table[i] = int(y)
            y += slope
            i += 1
    return table
