"""Finds the sprites that are white throughout and whose opacity changes evenly across them. The game draws
these as a plain colour that fades from corner to corner: without a GPU, reading a texture takes several
times as long as blending a colour, and such sprites are stretched over whole bands of the screen."""

import struct
import zlib

TOLERANCE = 2  # steps of opacity between the picture and the fade that stands for it


def rows_of(path):
    """The width and height of an 8-bit RGBA picture and its rows from the top, each read as it is asked
    for, as bytes; None for another kind of picture."""
    data = path.read_bytes()
    width, height, depth, colour_type, _, _, interlace = struct.unpack(">IIBBBBB", data[16:29])
    if (depth, colour_type, interlace) != (8, 6, 0):
        return None
    packed, at = bytearray(), 8
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        if kind == b"IDAT":
            packed += data[at + 8:at + 8 + length]
        at += length + 12
    return width, height, _unfiltered(zlib.decompress(bytes(packed)), width * 4)


def _unfiltered(raw, length, step=4):
    above = bytes(length)
    for start in range(0, len(raw), length + 1):
        kind, row = raw[start], bytearray(raw[start + 1:start + 1 + length])
        if kind == 2:
            row = bytearray((value + up) & 255 for value, up in zip(row, above))
        elif kind in (1, 3, 4):
            for i in range(length):
                left = row[i - step] if i >= step else 0
                corner = above[i - step] if i >= step else 0
                if kind == 1:
                    guess = left
                elif kind == 3:
                    guess = (left + above[i]) // 2
                else:
                    estimate = left + above[i] - corner
                    guess = min((left, above[i], corner), key=lambda value: abs(estimate - value))
                row[i] = (row[i] + guess) & 255
        yield bytes(row)
        above = row


def _slope(values):
    """The least-squares slope of values at the middles of even steps over 0 to 1."""
    count = len(values)
    if count == 1:
        return 0.0
    xs = [(i + 0.5) / count for i in range(count)]
    mean_x, mean_y = sum(xs) / count, sum(values) / count
    return sum((x - mean_x) * (y - mean_y) for x, y in zip(xs, values)) / sum((x - mean_x) ** 2 for x in xs)


def even_fade(path):
    """The opacity, from 0 to 1, at the bottom left, bottom right, top right and top left corners of a
    picture that is white wherever it shows and whose opacity is even across it; None for any other."""
    picture = rows_of(path)
    if not picture:
        return None
    width, height, rows = picture
    # Even means the same change from column to column in every row. This finds most others within a
    # few rows of where they begin to show.
    opacity = []
    for row in rows:
        if any(row[i + 3] and row[i:i + 3] != b"\xff\xff\xff" for i in range(0, len(row), 4)):
            return None
        opacity.append(row[3::4])
        top, first = opacity[0], opacity[-1][0]
        if any(abs(value - (first + start - top[0])) > TOLERANCE for value, start in zip(opacity[-1], top)):
            return None

    columns = [sum(row[c] for row in opacity) / height for c in range(width)]
    lines = [sum(row) / width for row in opacity]
    across, down = _slope(columns), _slope(lines)
    top_left = sum(lines) / height - across / 2 - down / 2
    corners = [top_left + down, top_left + across + down, top_left + across, top_left]
    for r, row in enumerate(opacity):
        for c, value in enumerate(row):
            expected = top_left + across * (c + 0.5) / width + down * (r + 0.5) / height
            if abs(value - expected) > TOLERANCE:
                return None
    return [round(min(max(value / 255, 0.0), 1.0), 4) for value in corners]
