#!/usr/bin/env python3
"""Writes napwell's images: the title-bar picture, the window icon and the pointer.

Run from this folder; the files it writes are committed beside it.
"""
import struct

# The standard 16-colour palette (blue, green, red, reserved).
PALETTE = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
           (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
           (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]
BLACK, DARK_GREEN, DARK_GREY, GREEN, YELLOW, WHITE = 0, 2, 8, 10, 11, 15


def info_header(width, height, bits, image_size, colours):
    return struct.pack('<IiiHHIIiiII', 40, width, height, 1, bits, 0, image_size, 0, 0, colours, 0)


def row_bytes(width, bits):
    return (width * bits + 31) // 32 * 4


def title_picture():
    """106 x 16, 24-bit: a soft green gradient with a light top edge and a dark bottom edge."""
    width, height = 106, 16
    rows = []
    for y in range(height):  # top to bottom
        if y == 0:
            colour = (236, 244, 236)
        elif y == height - 1:
            colour = (64, 112, 64)
        else:
            t = (y - 1) / (height - 3)
            colour = tuple(round(a + (b - a) * t) for a, b in zip((220, 234, 220), (150, 186, 150)))
        red, green, blue = colour
        row = bytes([blue, green, red]) * width
        rows.append(row + bytes(row_bytes(width, 24) - len(row)))
    pixels = b''.join(reversed(rows))
    header = info_header(width, height, 24, len(pixels), 0)
    offset = 14 + len(header)
    return struct.pack('<2sIHHI', b'BM', offset + len(pixels), 0, 0, offset) + header + pixels


def moon(size):
    """A crescent moon with a small 'z' beside it; None is transparent."""
    scale = size / 32
    grid = [[None] * size for _ in range(size)]
    for y in range(size):
        for x in range(size):
            cx, cy = (x + 0.5) / scale, (y + 0.5) / scale
            outer = (cx - 14) ** 2 + (cy - 17) ** 2
            inner = (cx - 19) ** 2 + (cy - 13) ** 2
            if outer <= 12.5 ** 2 and inner > 10 ** 2:
                edge = outer > 11 ** 2 or inner < 11.3 ** 2
                grid[y][x] = DARK_GREEN if edge else YELLOW
    z = ['#####', '...#.', '..#..', '.#...', '#####']
    left, top = (23, 3) if size == 32 else (11, 1)
    for row, line in enumerate(z):
        for column, mark in enumerate(line):
            if mark == '#':
                grid[top + row][left + column] = GREEN if size == 32 else DARK_GREEN
    return grid


def icon_image(grid):
    size = len(grid)
    xor_stride, and_stride = row_bytes(size, 4), row_bytes(size, 1)
    xor_rows, and_rows = [], []
    for line in reversed(grid):
        nibbles = [BLACK if colour is None else colour for colour in line]
        packed = bytes((nibbles[i] << 4) | nibbles[i + 1] for i in range(0, size, 2))
        xor_rows.append(packed + bytes(xor_stride - len(packed)))
        and_rows.append(mask_row([colour is None for colour in line], and_stride))
    palette = b''.join(bytes([b, g, r, 0]) for r, g, b in PALETTE)
    pixels = b''.join(xor_rows) + b''.join(and_rows)
    return info_header(size, size * 2, 4, len(pixels), 16) + palette + pixels


def mask_row(bits, stride):
    out = bytearray(stride)
    for i, bit in enumerate(bits):
        if bit:
            out[i // 8] |= 0x80 >> (i % 8)
    return bytes(out)


def icon_file(kind, images, hotspots):
    """An .ico (kind 1) or .cur (kind 2) holding the images; hotspots only for a cursor."""
    directory = struct.pack('<HHH', 0, kind, len(images))
    offset = 6 + 16 * len(images)
    entries, data = b'', b''
    for (size, colours, image), (planes, bits) in zip(images, hotspots):
        entries += struct.pack('<BBBBHHII', size % 256, size % 256, colours, 0, planes, bits,
                               len(image), offset + len(data))
        data += image
    return directory + entries + data


# The pointer: an arrow, black with a white edge, its tip (the hot spot) at the top-left corner.
ARROW = [
    'X', 'XX', 'X.X', 'X..X', 'X...X', 'X....X', 'X.....X', 'X......X', 'X.......X',
    'X........X', 'X.....XXXXX', 'X..X..X', 'X.X X..X', 'XX  X..X', 'X    X..X', '     X..X',
    '      X..X', '      XXX',
]


def pointer_image():
    size = 32
    stride = row_bytes(size, 1)
    xor_rows, and_rows = [], []
    for y in reversed(range(size)):
        line = ARROW[y] if y < len(ARROW) else ''
        cells = [line[x] if x < len(line) else ' ' for x in range(size)]
        # White where the XOR bit is set over a cleared AND bit; untouched screen where AND is set.
        xor_rows.append(mask_row([c == 'X' for c in cells], stride))
        and_rows.append(mask_row([c == ' ' for c in cells], stride))
    palette = bytes([0, 0, 0, 0, 255, 255, 255, 0])
    pixels = b''.join(xor_rows) + b''.join(and_rows)
    return info_header(size, size * 2, 1, len(pixels), 2) + palette + pixels


def main():
    with open('title.bmp', 'wb') as f:
        f.write(title_picture())
    icons = [(32, 16, icon_image(moon(32))), (16, 16, icon_image(moon(16)))]
    with open('napwell.ico', 'wb') as f:
        f.write(icon_file(1, icons, [(1, 4), (1, 4)]))
    with open('napwell.cur', 'wb') as f:
        f.write(icon_file(2, [(32, 2, pointer_image())], [(0, 0)]))  # hot spot 0, 0


if __name__ == '__main__':
    main()
