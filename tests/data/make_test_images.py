#!/usr/bin/env python3
"""Writes the small pictures the texture tests decode, into images/ beside this
script. Standard library only: PNGs through zlib, JPEGs through a minimal
baseline encoder (4:4:4, fine quantisation, flat Huffman tables).

Run it again after changing it; the output is deterministic."""

import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "images")


# ---------------------------------------------------------------- PNG

def png_bytes(width, height, pixel):
    """pixel(x, y) -> (r, g, b, a); written as 8-bit RGBA."""
    raw = bytearray()
    for y in range(height):
        raw.append(0)  # filter: none
        for x in range(width):
            raw.extend(pixel(x, y))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


# ---------------------------------------------------------------- JPEG

ZIGZAG = [
    0, 1, 8, 16, 9, 2, 3, 10, 17, 24, 32, 25, 18, 11, 4, 5,
    12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6, 7, 14, 21, 28,
    35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
    58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63,
]

QUANT = [1] + [2] * 63  # by zigzag index

DC_SYMBOLS = list(range(12))
AC_SYMBOLS = [0x00, 0xF0] + [(run << 4) | size for run in range(16) for size in range(1, 11)]


def flat_table(symbols, length):
    """Every symbol gets a code of the same length (canonical order)."""
    bits = [0] * 16
    bits[length - 1] = len(symbols)
    codes = {s: (i, length) for i, s in enumerate(symbols)}
    return bits, codes


DC_BITS, DC_CODES = flat_table(DC_SYMBOLS, 4)
AC_BITS, AC_CODES = flat_table(AC_SYMBOLS, 8)


class BitWriter:
    def __init__(self):
        self.out = bytearray()
        self.acc = 0
        self.n = 0

    def put(self, value, length):
        for i in range(length - 1, -1, -1):
            self.acc = (self.acc << 1) | ((value >> i) & 1)
            self.n += 1
            if self.n == 8:
                self.out.append(self.acc)
                if self.acc == 0xFF:
                    self.out.append(0)
                self.acc = 0
                self.n = 0

    def flush(self):
        while self.n:
            self.put(1, 1)
        return bytes(self.out)


def category(v):
    v = abs(v)
    n = 0
    while v:
        n += 1
        v >>= 1
    return n


def amplitude_bits(v, size):
    return v if v >= 0 else v + (1 << size) - 1


COS = [[math.cos((2 * x + 1) * u * math.pi / 16) for x in range(8)] for u in range(8)]


def fdct(block):
    out = [0.0] * 64
    for v in range(8):
        for u in range(8):
            s = 0.0
            for y in range(8):
                for x in range(8):
                    s += block[y * 8 + x] * COS[u][x] * COS[v][y]
            cu = 1 / math.sqrt(2) if u == 0 else 1.0
            cv = 1 / math.sqrt(2) if v == 0 else 1.0
            out[v * 8 + u] = 0.25 * cu * cv * s
    return out


def jpeg_bytes(width, height, pixel):
    """pixel(x, y) -> (r, g, b); baseline YCbCr JPEG without subsampling."""
    def ycc(x, y):
        r, g, b = pixel(min(x, width - 1), min(y, height - 1))
        return (0.299 * r + 0.587 * g + 0.114 * b,
                -0.168736 * r - 0.331264 * g + 0.5 * b + 128,
                0.5 * r - 0.418688 * g - 0.081312 * b + 128)

    bits = BitWriter()
    previous_dc = [0, 0, 0]
    for by in range(0, height, 8):
        for bx in range(0, width, 8):
            samples = [ycc(bx + i % 8, by + i // 8) for i in range(64)]
            for comp in range(3):
                coeffs = fdct([s[comp] - 128 for s in samples])
                q = [int(round(coeffs[ZIGZAG[k]] / QUANT[k])) for k in range(64)]
                q = [q[0]] + [max(-1023, min(1023, c)) for c in q[1:]]
                diff = q[0] - previous_dc[comp]
                previous_dc[comp] = q[0]
                size = category(diff)
                bits.put(*DC_CODES[size])
                bits.put(amplitude_bits(diff, size), size)
                run = 0
                for k in range(1, 64):
                    if q[k] == 0:
                        run += 1
                        continue
                    while run > 15:
                        bits.put(*AC_CODES[0xF0])
                        run -= 16
                    size = category(q[k])
                    bits.put(*AC_CODES[(run << 4) | size])
                    bits.put(amplitude_bits(q[k], size), size)
                    run = 0
                if run:
                    bits.put(*AC_CODES[0x00])
    data = bits.flush()

    def segment(marker, body):
        return struct.pack(">BBH", 0xFF, marker, len(body) + 2) + body

    jfif = segment(0xE0, b"JFIF\0" + struct.pack(">BBBHHBB", 1, 1, 0, 1, 1, 0, 0))
    dqt = segment(0xDB, bytes([0]) + bytes(QUANT))
    sof = segment(0xC0, struct.pack(">BHHB", 8, height, width, 3) + bytes([1, 0x11, 0, 2, 0x11, 0, 3, 0x11, 0]))
    dht = segment(0xC4, bytes([0x00] + DC_BITS + DC_SYMBOLS) + bytes([0x10] + AC_BITS + AC_SYMBOLS))
    sos = segment(0xDA, bytes([3, 1, 0x00, 2, 0x00, 3, 0x00, 0, 63, 0]))
    return b"\xFF\xD8" + jfif + dqt + sof + dht + sos + data + b"\xFF\xD9"


# ---------------------------------------------------------------- the pictures

def write(name, data):
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data)


def frame_100x60(x, y):
    # Red inside, a green last column and a blue last row: if drawing stretched
    # the padding into view, those edges would be lost.
    if x == 99:
        return (0, 255, 0, 255)
    if y == 59:
        return (0, 0, 255, 255)
    if x < 10 and y < 10:
        return (255, 255, 0, 128)  # half-transparent corner
    return (255, 0, 0, 255)


def main():
    os.makedirs(OUT, exist_ok=True)
    write("frame_100x60.png", png_bytes(100, 60, frame_100x60))
    write("square_256.png", png_bytes(256, 256, lambda x, y: (x // 32 * 32, y // 32 * 32, 128, 255)))
    # An ink-and-paper swatch with a gradient, a seed for the fuzz tests too.
    write("swatch_24x16.jpg", jpeg_bytes(24, 16, lambda x, y: (200 - 4 * x, 150 - 3 * y, 90 + 2 * x)))
    # A picture with its alpha companion: the left half of the mask is
    # (30, 60, 90), the right half white.
    write("bottle.jpg", jpeg_bytes(16, 16, lambda x, y: (200, 100, 50)))
    write("bottle_.JPG", jpeg_bytes(16, 16, lambda x, y: (30, 60, 90) if x < 8 else (255, 255, 255)))
    # A companion of the wrong size, which must be ignored.
    write("lamp.jpg", jpeg_bytes(16, 16, lambda x, y: (40, 80, 160)))
    write("lamp_.JPG", jpeg_bytes(8, 8, lambda x, y: (0, 0, 0)))
    # One that only matches once both are padded to 16 x 16: still the wrong size.
    write("inkwell.jpg", jpeg_bytes(16, 16, lambda x, y: (20, 20, 60)))
    write("inkwell_.JPG", jpeg_bytes(12, 12, lambda x, y: (0, 0, 0)))


if __name__ == "__main__":
    main()
