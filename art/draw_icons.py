#!/usr/bin/env python3
"""Draws Kurdop's artwork and writes it into the repository.

    python3 art/draw_icons.py

writes src/res/kurdop.ico (program and tray icon, 16/32/48 px, 32-bit with
alpha), src/res/menu.bmp (the tray menu's 128x16 picture strip, 24-bit,
silver = transparent), the dialogs' window icons src/res/keres.ico (search),
src/res/beallit.ico (settings) and src/res/nevjegy.ico (about), each
16/20/24/32/48 px, 32-bit with alpha, and art/preview.png (a sheet for
judging them all).

Only the standard library is used, so the script runs on any machine with
Python 3. Every shape is a vector (an inside test) rasterised with SS x SS
samples per pixel; the share of samples inside becomes the alpha. The output
is the same bytes on every run: no clock, no randomness, fixed zlib level.
"""

import math
import os
import struct
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SS = 8  # samples per pixel along each axis: 64 coverage levels

# ------------------------------------------------------------------ shapes
# A shape is a bounding box plus an inside test on real coordinates, where
# pixel (i, j) covers the square [i, i+1) x [j, j+1). Edges placed on whole
# numbers therefore come out hard; that is how the small pictures stay crisp.


class Shape:
    def __init__(self, box, inside):
        self.box = box            # (x0, y0, x1, y1)
        self.inside = inside      # f(x, y) -> bool

    def __or__(self, other):
        a, b = self.box, other.box
        box = (min(a[0], b[0]), min(a[1], b[1]), max(a[2], b[2]), max(a[3], b[3]))
        return Shape(box, lambda x, y: self.inside(x, y) or other.inside(x, y))

    def __sub__(self, other):
        return Shape(self.box, lambda x, y: self.inside(x, y) and not other.inside(x, y))


def rect(x0, y0, x1, y1):
    return Shape((x0, y0, x1, y1), lambda x, y: x0 <= x < x1 and y0 <= y < y1)


def rrect(x0, y0, x1, y1, r):
    def inside(x, y):
        if not (x0 <= x < x1 and y0 <= y < y1):
            return False
        dx = max(x0 + r - x, 0, x - (x1 - r))
        dy = max(y0 + r - y, 0, y - (y1 - r))
        return dx * dx + dy * dy <= r * r
    return Shape((x0, y0, x1, y1), inside)


def ellipse(cx, cy, rx, ry=None):
    ry = rx if ry is None else ry
    return Shape((cx - rx, cy - ry, cx + rx, cy + ry),
                 lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1)


def poly(points):
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    edges = list(zip(points, points[1:] + points[:1]))

    def inside(x, y):  # even-odd rule
        hit = False
        for (ax, ay), (bx, by) in edges:
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                hit = not hit
        return hit
    return Shape((min(xs), min(ys), max(xs), max(ys)), inside)


def line(x0, y0, x1, y1, w):
    """A stroke with round ends, w thick."""
    h = w / 2
    dx, dy = x1 - x0, y1 - y0
    ll = dx * dx + dy * dy or 1

    def inside(x, y):
        t = min(1, max(0, ((x - x0) * dx + (y - y0) * dy) / ll))
        ex, ey = x - x0 - t * dx, y - y0 - t * dy
        return ex * ex + ey * ey <= h * h
    return Shape((min(x0, x1) - h, min(y0, y1) - h, max(x0, x1) + h, max(y0, y1) + h), inside)


def shrink(shape, d, square=False):
    """The shape eroded by d: inside only where a disc of radius d fits.
    Sixteen probes on the circle are plenty at icon sizes, and give any
    shape (hearts, gears) an even outline without offsetting its curves.
    square: probe only left/right/up/down, which on hard pixel edges leaves
    the thin one-pixel staircase outline of hand-made pixel art."""
    n = 4 if square else 16
    probes = [(d * math.cos(k * 2 * math.pi / n), d * math.sin(k * 2 * math.pi / n)) for k in range(n)]
    x0, y0, x1, y1 = shape.box
    return Shape((x0 + d, y0 + d, x1 - d, y1 - d),
                 lambda x, y: shape.inside(x, y) and
                 all(shape.inside(x + px, y + py) for px, py in probes))


def heart(cx, top, w, h):
    """Two round lobes and the tangents from the tip up to their outer sides."""
    r = w / 4
    tip = (cx, top + h)
    lobes = [(cx - r, top + r), (cx + r, top + r)]
    touch = []
    for (lx, ly), side in zip(lobes, (-1, 1)):
        d = math.hypot(lx - tip[0], ly - tip[1])
        ang = math.atan2(ly - tip[1], lx - tip[0]) + side * math.asin(r / d)
        t = math.sqrt(d * d - r * r)
        touch.append((tip[0] + t * math.cos(ang), tip[1] + t * math.sin(ang)))
    return (poly([tip, touch[0], lobes[0], lobes[1], touch[1]]) |
            ellipse(*lobes[0], r) | ellipse(*lobes[1], r))


def spans(y0, rows):
    """Pixel rows from y0 down, each a tuple of x0, x1 pairs: for the few
    small shapes whose every pixel matters, such as a 16-pixel heart."""
    def inside(x, y):
        k = math.floor(y - y0)
        if not 0 <= k < len(rows):
            return False
        r = rows[k]
        return any(r[m] <= x < r[m + 1] for m in range(0, len(r), 2))
    xs = [v for r in rows for v in r]
    return Shape((min(xs), y0, max(xs), y0 + len(rows)), inside)


def gear(cx, cy, r_out, r_in, teeth, hole):
    """Teeth as trapezoids: wide at the root, narrower at the tip."""
    pts = []
    step = 2 * math.pi / teeth
    for k in range(teeth):
        a = k * step - math.pi / 2
        for da, r in ((-0.30, r_in), (-0.17, r_out), (0.17, r_out), (0.30, r_in)):
            pts.append((cx + r * math.cos(a + da * step * 1.6), cy + r * math.sin(a + da * step * 1.6)))
    return (poly(pts) | ellipse(cx, cy, r_in)) - ellipse(cx, cy, hole)


# ------------------------------------------------------------------ canvas


def vgrad(c0, c1, y0, y1):
    """Colour that runs from c0 at y0 to c1 at y1."""
    def colour(x, y):
        t = min(1, max(0, (y - y0) / (y1 - y0)))
        return tuple(a + (b - a) * t for a, b in zip(c0, c1))
    return colour


class Canvas:
    """RGBA pixels, straight (not premultiplied) alpha, values 0..255 / 0..1.
    A hard canvas sets a pixel wholly or not at all (more than half of its
    samples inside), for pictures that must not have soft edges."""

    def __init__(self, w, h, hard=False):
        self.w, self.h, self.hard = w, h, hard
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(w * h)]

    def fill(self, shape, colour, alpha=1.0):
        x0, y0, x1, y1 = shape.box
        offs = [(i + 0.5) / SS for i in range(SS)]
        for j in range(max(0, int(math.floor(y0))), min(self.h, int(math.ceil(y1)) + 1)):
            for i in range(max(0, int(math.floor(x0))), min(self.w, int(math.ceil(x1)) + 1)):
                n = sum(shape.inside(i + ox, j + oy) for oy in offs for ox in offs)
                if self.hard:
                    n = SS * SS if 2 * n > SS * SS else 0
                if n:
                    c = colour(i + 0.5, j + 0.5) if callable(colour) else colour
                    self.over(i, j, c, alpha * n / (SS * SS))

    def over(self, i, j, c, a):
        p = self.px[j * self.w + i]
        out = a + p[3] * (1 - a)
        for k in range(3):
            p[k] = (c[k] * a + p[k] * p[3] * (1 - a)) / out
        p[3] = out

    def outlined(self, shape, fill, edge, width=1.0, square=None):
        """The shape in the edge colour, its inside (width less) in fill."""
        self.fill(shape, edge)
        self.fill(shrink(shape, width, self.hard if square is None else square), fill)

    def rgba(self, i, j):
        p = self.px[j * self.w + i]
        return tuple(int(round(v)) for v in p[:3]) + (int(round(p[3] * 255)),)


# ------------------------------------------------------------------ colours

INK = (40, 36, 44)            # outlines: near black, a touch warm
WHITE = (255, 255, 255)
PAPER_LOW = (226, 228, 236)   # the page's lower edge, for a little depth
RED_HI, RED, RED_DK = (246, 92, 76), (214, 34, 30), (128, 14, 16)
METAL_HI, METAL, METAL_DK = (244, 244, 248), (176, 180, 190), (64, 68, 80)
BLUE_HI, BLUE, BLUE_DK = (120, 180, 255), (32, 96, 214), (16, 44, 120)
GREEN_HI, GREEN, GREEN_DK = (150, 232, 120), (44, 160, 44), (20, 90, 20)
GLASS = (196, 228, 255)       # a lens: the page shows through it
CELL = (186, 194, 210)        # a day on a calendar page
TEXT_BAR = (170, 178, 196)    # a line of text, too small to read


# ------------------------------------------------------------ program icon


class Grid:
    """Units of a 48-unit drawing on an n-pixel icon: s() snaps to whole
    pixels, u is one unit, lw the outline width in whole pixels."""

    def __init__(self, n):
        self.n, self.u = n, n / 48
        self.lw = max(1, round(2 * n / 48))

    def s(self, v):
        return round(v * self.n / 48)


def icon_16():
    """Drawn on the pixel grid, not scaled down: every edge lies on a whole
    number, and the heart is laid out pixel by pixel so that it stays a heart
    in the tray."""
    c = Canvas(16, 16)
    c.outlined(rrect(1, 2, 15, 16, 1.5), vgrad(WHITE, PAPER_LOW, 7, 16), INK)
    c.fill(rect(2, 3, 14, 5), vgrad(RED_HI, RED, 3, 5))
    c.fill(rect(2, 5, 14, 6), RED_DK)
    for x in (3, 10):
        c.outlined(rrect(x, 0, x + 3, 4, 1), METAL_HI, INK)
    c.fill(spans(7, ((4, 7, 9, 12), (3, 13), (3, 13), (4, 12), (5, 11), (6, 10), (7, 9))),
           vgrad(RED_HI, RED, 7, 14))
    c.fill(rect(4, 8, 6, 9) | rect(4, 9, 5, 10), (255, 190, 180))
    return c


def icon_big(n):
    """32 and 48: the same drawing on a 48-unit grid, scaled and snapped."""
    g = Grid(n)
    s, u, lw = g.s, g.u, g.lw
    c = Canvas(n, n)
    # the pad under the page: one more page edge peeking out below
    c.outlined(rrect(s(6), s(10), s(46), s(47), 4 * u), (206, 208, 218), INK, lw)
    c.outlined(rrect(s(3), s(6), s(43), s(44), 4 * u), vgrad(WHITE, PAPER_LOW, s(20), s(44)), INK, lw)
    band = rrect(s(3) + lw, s(6) + lw, s(43) - lw, s(18), 3 * u) | rect(s(3) + lw, s(10), s(43) - lw, s(18))
    c.fill(band, vgrad(RED_HI, RED, s(6), s(18)))
    c.fill(rect(s(3) + lw, s(18), s(43) - lw, s(18) + lw), RED_DK)
    for x in (11, 29):
        c.outlined(rrect(s(x), s(1), s(x + 6), s(14), 3 * u), vgrad(METAL_HI, METAL, s(1), s(14)), INK, lw)
    c.outlined(heart(23 * u, 22.5 * u, 28 * u, 18 * u), vgrad(RED_HI, RED, s(22), s(40)), RED_DK, lw)
    c.fill(ellipse(16.5 * u, 27.5 * u, 2.6 * u, 1.8 * u), WHITE, 0.75)
    return c


# ------------------------------------------------------------ dialog icons
# The search, settings and about dialogs' window icons: the program icon's
# look (dark outline, paper, metal, light from the top left), each with a
# picture of its own. 16 px is laid out on the pixel grid on a hard canvas;
# 20 to 48 are one drawing on a 48-unit grid, scaled and snapped.

DIALOG_SIZES = (16, 20, 24, 32, 48)


def keres_16():
    c = Canvas(16, 16, hard=True)
    c.outlined(rect(0, 2, 12, 15), vgrad(WHITE, PAPER_LOW, 6, 15), INK)
    c.fill(rect(1, 3, 11, 5), vgrad(BLUE_HI, BLUE, 3, 5))
    c.fill(rect(1, 5, 11, 6), BLUE_DK)
    for x in (3, 8):
        c.fill(rect(x, 1, x + 1, 4), INK)
    for y in (7, 9, 11):
        for x in (2, 4, 6, 8):
            c.fill(rect(x, y, x + 1, y + 1), RED if (x, y) == (4, 9) else CELL)
    c.fill(line(12.2, 12.2, 14.6, 14.6, 2.8), INK)
    c.fill(line(12.9, 12.9, 14.1, 14.1, 1.2), (170, 116, 66))
    c.fill(ellipse(9, 9, 4.6) - ellipse(9, 9, 2.7), INK)
    c.fill(ellipse(9, 9, 3.6) - ellipse(9, 9, 2.7), METAL)
    c.fill(ellipse(9, 9, 2.7), GLASS, 0.6)
    c.fill(rect(7, 7, 9, 8) | rect(7, 8, 8, 9), WHITE)
    return c


def keres_big(n):
    """A calendar page with its days, and a magnifying glass over it."""
    g = Grid(n)
    s, u, lw = g.s, g.u, g.lw
    c = Canvas(n, n)
    c.outlined(rrect(s(2), s(6), s(36), s(42), 3 * u), vgrad(WHITE, PAPER_LOW, s(16), s(42)), INK, lw)
    band = rrect(s(2) + lw, s(6) + lw, s(36) - lw, s(15), 2 * u) | rect(s(2) + lw, s(9), s(36) - lw, s(15))
    c.fill(band, vgrad(BLUE_HI, BLUE, s(6), s(15)))
    c.fill(rect(s(2) + lw, s(15), s(36) - lw, s(15) + lw), BLUE_DK)
    ring = max(2, math.ceil(5 * u))  # both rings the same width in whole pixels
    for x in (8, 25):
        c.outlined(rrect(s(x), s(1), s(x) + ring, s(11), ring / 2), vgrad(METAL_HI, METAL, s(1), s(11)), INK, lw)
    cols, rows = (4, 3) if n >= 32 else (3, 2)
    for row in range(rows):
        for col in range(cols):
            x0, y0 = 6 + col * 28 / cols, 20 + row * 18 / rows
            cell = rect(s(x0), s(y0), max(s(x0) + 1, s(x0 + 28 / cols - 2.5)), max(s(y0) + 1, s(y0 + 18 / rows - 2.5)))
            c.fill(cell, RED if (row, col) == (1, 1) else CELL)
    # The lens on whole pixels: its box from 17.5 to 42.5 units, snapped.
    x0, x1 = s(17.5), s(42.5)
    cx = cy = (x0 + x1) / 2
    r = (x1 - x0) / 2
    c.fill(line(39 * u, 39 * u, 44.5 * u, 44.5 * u, 8 * u), INK)
    c.fill(line(39.5 * u, 39.5 * u, 44 * u, 44 * u, 4.4 * u), vgrad((196, 140, 88), (140, 92, 50), 38 * u, 46 * u))
    rim = max(1, s(2.4))
    c.fill(ellipse(cx, cy, r) - ellipse(cx, cy, r - 2 * lw - rim), INK)
    c.fill(ellipse(cx, cy, r - lw) - ellipse(cx, cy, r - lw - rim), vgrad(METAL_HI, METAL_DK, cy - r, cy + r))
    c.fill(ellipse(cx, cy, r - 2 * lw - rim), GLASS, 0.55)
    c.fill(ellipse(cx - 3.2 * u, cy - 3.6 * u, 3.8 * u, 2.4 * u), WHITE, 0.85)
    return c


def beallit_16():
    c = Canvas(16, 16, hard=True)
    c.outlined(gear(7, 7, 7.2, 5.1, 6, 2), vgrad(METAL_HI, METAL, 1, 13), METAL_DK)
    c.outlined(ellipse(12, 12, 4), vgrad(GREEN_HI, GREEN, 8, 16), GREEN_DK)
    c.fill(rect(10, 11, 11, 13) | rect(11, 12, 12, 14) | rect(12, 11, 13, 13) | rect(13, 10, 14, 12), WHITE)
    return c


def beallit_big(n):
    """A gear, and a green tick in a round badge before it."""
    g = Grid(n)
    s, u, lw = g.s, g.u, g.lw
    c = Canvas(n, n)
    cx = cy = 21 * u
    c.outlined(gear(cx, cy, 20.5 * u, 15 * u, 9, 5.5 * u), vgrad(METAL_HI, METAL, s(2), s(40)), METAL_DK, lw)
    ring = ellipse(cx, cy, 10 * u) - ellipse(cx, cy, 10 * u - lw)
    c.fill(ring, METAL_DK, 0.55)
    c.fill(ellipse(cx - 4 * u, cy - 9 * u, 6 * u, 2.6 * u) - ellipse(cx, cy, 5.5 * u), WHITE, 0.6)
    bx = by = 35.5 * u
    br = 11.5 * u
    c.outlined(ellipse(bx, by, br), vgrad(GREEN_HI, GREEN, by - br, by + br), GREEN_DK, lw)
    c.fill(ellipse(bx - 2 * u, by - 5.5 * u, 6.5 * u, 3.2 * u), WHITE, 0.35)
    w = max(1.6, 3.6 * u)
    c.fill(line(bx - 5.6 * u, by + 0.4 * u, bx - 1.6 * u, by + 4.4 * u, w) |
           line(bx - 1.6 * u, by + 4.4 * u, bx + 5.6 * u, by - 3.8 * u, w), WHITE)
    return c


def nevjegy_16():
    c = Canvas(16, 16, hard=True)
    c.outlined(rect(2, 2, 16, 14), vgrad(WHITE, PAPER_LOW, 4, 14), INK)
    for y, x1 in ((5, 14), (7, 14), (9, 13), (11, 14)):
        c.fill(rect(9, y, x1, y + 1), TEXT_BAR)
    c.outlined(spans(4, ((2, 7), (1, 8), (0, 9), (0, 9), (0, 9), (0, 9), (0, 9), (1, 8), (2, 7))),
               vgrad(BLUE_HI, BLUE, 5, 13), BLUE_DK)
    c.fill(rect(4, 6, 6, 7) | rect(4, 8, 6, 11) | rect(3, 8, 4, 9), WHITE)
    return c


def nevjegy_big(n):
    """A card with a few lines on it, and a blue "i" badge on its left."""
    g = Grid(n)
    s, u, lw = g.s, g.u, g.lw
    c = Canvas(n, n)
    c.outlined(rrect(s(6), s(6), s(47), s(40), 4 * u), vgrad(WHITE, PAPER_LOW, s(14), s(40)), INK, lw)
    for y, x1 in ((14, 41), (20, 41), (26, 38), (32, 41)):
        c.fill(rect(s(26), s(y), s(x1), s(y) + max(1, s(3))), TEXT_BAR)
    # The badge and its letter on whole pixels, so the "i" stays sharp at 20 and 24.
    x0, y0, x1, y1 = s(1), s(15), s(29), s(43)
    cx, cy, r = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2
    c.outlined(ellipse(cx, cy, r), vgrad(BLUE_HI, BLUE, y0, y1), BLUE_DK, lw)
    c.fill(ellipse(cx, cy - 7 * u, 9 * u, 5 * u) - ellipse(cx, cy + 6 * u, 14 * u, 10 * u), WHITE, 0.3)
    stem0, stem1 = s(12.6), max(s(12.6) + 1, s(17.4))
    c.fill(rrect(stem0, s(18.5), stem1, s(23.5), 1.2 * u) |
           rect(stem0, s(26.5), stem1, s(37.5)) |
           rect(s(10), s(26.5), stem0, max(s(26.5) + 1, s(28.5))) |
           rect(s(10), min(s(37.5) - 1, s(35.5)), s(20), s(37.5)), WHITE)
    return c


DIALOG_ICONS = (('keres.ico', keres_16, keres_big),
                ('beallit.ico', beallit_16, beallit_big),
                ('nevjegy.ico', nevjegy_16, nevjegy_big))


def dialog_icon(small, big):
    return [small() if n == 16 else big(n) for n in DIALOG_SIZES]


# ----------------------------------------------------------------- writers


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'wb') as f:
        f.write(data)


def ico_image(c):
    """One icon image: BITMAPINFOHEADER with doubled height, bottom-up BGRA
    rows, then the 1-bit AND mask that Windows XP still reads where it cannot
    blend. Fully transparent pixels are black in the colour data so that the
    XOR step leaves the screen as it is."""
    colour, mask = bytearray(), bytearray()
    stride = (c.w + 31) // 32 * 4
    for j in reversed(range(c.h)):
        row = bytearray(stride)
        for i in range(c.w):
            r, g, b, a = c.rgba(i, j)
            colour += bytes((b, g, r, a)) if a else b'\0\0\0\0'
            if not a:
                row[i // 8] |= 0x80 >> (i % 8)
        mask += row
    head = struct.pack('<IiiHHIIiiII', 40, c.w, 2 * c.h, 1, 32, 0, len(colour) + len(mask), 0, 0, 0, 0)
    return head + colour + mask


def ico(canvases):
    images = [ico_image(c) for c in canvases]
    out = struct.pack('<HHH', 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for c, img in zip(canvases, images):
        out += struct.pack('<BBBBHHII', c.w, c.h, 0, 0, 1, 32, len(img), offset)
        offset += len(img)
    return out + b''.join(images)


def bmp24(w, h, pixel):
    """pixel(i, j) -> (r, g, b); rows bottom-up, padded to 4 bytes."""
    stride = (3 * w + 3) // 4 * 4
    body = bytearray()
    for j in reversed(range(h)):
        row = bytearray()
        for i in range(w):
            r, g, b = pixel(i, j)
            row += bytes((b, g, r))
        body += row + bytes(stride - len(row))
    head = struct.pack('<IiiHHIIiiII', 40, w, h, 1, 24, 0, len(body), 2835, 2835, 0, 0)
    return b'BM' + struct.pack('<IHHI', 14 + len(head) + len(body), 0, 0, 14 + len(head)) + head + body


def png(w, h, pixel):
    """pixel(i, j) -> (r, g, b); 8-bit RGB, no filter."""
    raw = b''.join(b'\0' + b''.join(bytes(pixel(i, j)) for i in range(w)) for j in range(h))

    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 2, 0, 0, 0)) +
            chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


# ---------------------------------------------------------- menu pictures
# Classic menu-icon style: whole-pixel shapes, dark outline, two or three
# tones per shape, light from the top left. They are drawn on hard canvases:
# the strip has a mask colour instead of alpha, and an edge blended towards
# any one background would show a fringe on every other.

SILVER = (192, 192, 192)      # the strip's transparent colour
MENU_BG = (244, 244, 244)     # what soft edges are blended against


def pic_balloon():
    c = Canvas(16, 16, hard=True)
    body = rrect(1, 1, 15, 11, 3) | spans(10, ((3, 10), (3, 9), (3, 7), (2, 5), (2, 4)))
    c.outlined(body, vgrad((255, 255, 236), (250, 236, 160), 2, 12), INK)
    c.fill(rect(4, 4, 12, 5), (110, 104, 80))
    c.fill(rect(4, 7, 10, 8), (110, 104, 80))
    return c


def pic_search():
    c = Canvas(16, 16, hard=True)
    c.fill(line(10.5, 10.5, 14, 14, 3.6), INK)
    c.fill(line(11, 11, 13.5, 13.5, 1.6), (150, 110, 70))
    c.fill(ellipse(6.5, 6.5, 5.6), INK)
    c.fill(ellipse(6.5, 6.5, 4.6), METAL)
    c.fill(ellipse(6.5, 6.5, 3.6), vgrad((226, 242, 255), (120, 176, 236), 3, 10))
    c.fill(rect(4, 4, 6, 5) | rect(4, 5, 5, 6), WHITE)
    return c


def pic_people():
    # Two friends, one a little behind the other: the user's own people.
    c = Canvas(16, 16, hard=True)
    skin = vgrad((255, 228, 196), (236, 190, 140), 2, 10)
    c.outlined(rrect(7, 9, 16, 16, 3), vgrad((130, 210, 130), (40, 140, 60), 9, 16), INK)
    c.outlined(ellipse(11.5, 5.5, 2.5), skin, INK)
    c.outlined(rrect(0, 10, 11, 16, 3), vgrad((120, 180, 255), (30, 90, 200), 10, 16), INK)
    c.outlined(ellipse(5.5, 6.5, 3), skin, INK)
    return c


def pic_chart():
    c = Canvas(16, 16, hard=True)
    bars = ((3, 8, (120, 170, 250), (58, 110, 214), (24, 56, 140)),
            (7, 3, (130, 220, 110), (60, 170, 50), (22, 96, 20)),
            (11, 6, (255, 170, 90), (232, 110, 30), (140, 56, 10)))
    for x, top, hi, mid, dk in bars:
        c.fill(rect(x, top, x + 3, 14), mid)
        c.fill(rect(x, top, x + 1, 14), hi)
        c.fill(rect(x + 2, top, x + 3, 14), dk)
        c.fill(rect(x, top, x + 3, top + 1), dk)
    c.fill(rect(1, 1, 2, 15) | rect(1, 14, 15, 15), INK)
    return c


def pic_about():
    c = Canvas(16, 16, hard=True)
    c.outlined(ellipse(8, 8, 7.5), vgrad((120, 180, 255), (24, 84, 200), 1, 15), (16, 44, 120))
    c.fill(rect(7, 3, 9, 5) | rect(7, 6, 9, 12) | rect(6, 6, 7, 7) | rect(6, 11, 10, 12), WHITE)
    return c


def pic_thanks():
    c = Canvas(16, 16, hard=True)
    c.outlined(spans(2, ((2, 6, 10, 14), (1, 7, 9, 15), (1, 15), (1, 15), (1, 15), (2, 14),
                         (3, 13), (4, 12), (5, 11), (6, 10), (7, 9))),
               vgrad(RED_HI, RED, 3, 11), RED_DK)
    c.fill(rect(3, 4, 5, 5) | rect(3, 5, 4, 6), (255, 196, 186))
    return c


def pic_settings():
    c = Canvas(16, 16, hard=True)
    c.outlined(gear(8, 8, 7.6, 5.4, 8, 2.1), vgrad(METAL_HI, METAL, 2, 14), METAL_DK)
    return c


def pic_exit():
    c = Canvas(16, 16, hard=True)
    c.outlined(rect(1, 1, 10, 15), vgrad((214, 150, 86), (158, 92, 40), 1, 15), (88, 48, 20))
    c.fill(rect(3, 3, 8, 7), (190, 120, 60))
    c.fill(rect(3, 9, 8, 13), (190, 120, 60))
    arrow = rect(6, 6, 11, 11) | poly([(10, 3), (15.5, 8.5), (10, 14)])
    c.outlined(arrow, vgrad((140, 230, 110), (40, 150, 40), 4, 13), (20, 90, 20))
    return c


PICTURES = (pic_balloon, pic_search, pic_people, pic_chart, pic_about, pic_thanks, pic_settings, pic_exit)


def menu_pixel(c, i, j):
    """Strip colour of one picture pixel: empty or faint becomes the mask
    colour, anything else is blended onto a light menu grey and is never
    silver itself. On hard canvases only that last rule ever applies."""
    r, g, b, a = c.rgba(i, j)
    if a < 100:
        return SILVER
    t = a / 255
    out = tuple(int(round(v * t + m * (1 - t))) for v, m in zip((r, g, b), MENU_BG))
    return (193, 193, 193) if out == SILVER else out


# ------------------------------------------------------------------ preview


class Sheet:
    def __init__(self, w, h, bg):
        self.w, self.h = w, h
        self.px = [bg] * (w * h)

    def box(self, x, y, w, h, colour):
        for j in range(y, y + h):
            self.px[j * self.w + x: j * self.w + x + w] = [colour] * w

    def blit(self, w, h, pixel, x, y, scale=1):
        """pixel(i, j) -> (r, g, b, a) or None to leave the sheet as it is."""
        for j in range(h * scale):
            for i in range(w * scale):
                p = pixel(i // scale, j // scale)
                if p is None:
                    continue
                k = (y + j) * self.w + x + i
                a = p[3] / 255
                self.px[k] = tuple(int(round(s * a + d * (1 - a))) for s, d in zip(p[:3], self.px[k]))


def preview(icons, strip, dialogs):
    """The icon at 1x and 4x on white and on a dark taskbar grey, then the
    strip at 4x and 1x on the two usual menu backgrounds, then each dialog
    icon at all its sizes, its small images at 4x and its 48 at 2x, on white
    and on the dark grey."""
    gap = 12
    dialog_rows = 2 * len(dialogs)
    sw = 16 * len(PICTURES)  # the strip's width
    width = max(620, 6 * gap + 5 * sw)
    sheet = Sheet(width, 2 * (192 + 64) + 13 * gap + dialog_rows * (96 + 3 * gap), (150, 150, 156))
    y = gap
    for bg in ((255, 255, 255), (36, 36, 40)):
        sheet.box(gap, y, width - 2 * gap, 192 + 2 * gap, bg)
        x = 2 * gap
        for c in icons:
            sheet.blit(c.w, c.h, c.rgba, x, y + gap)
            x += c.w + gap
            sheet.blit(c.w, c.h, c.rgba, x, y + gap, 4)
            x += 4 * c.w + gap
        y += 192 + 3 * gap

    def masked(i, j):  # silver shows the menu through, as in a real menu
        p = strip(i, j)
        return None if p == SILVER else p + (255,)
    for bg in ((255, 255, 255), (212, 208, 200)):  # XP menu white, classic grey
        sheet.box(gap, y, width - 2 * gap, 64 + 2 * gap, bg)
        sheet.blit(sw, 16, masked, 2 * gap, y + gap, 4)
        sheet.blit(sw, 16, masked, 4 * gap + 4 * sw, y + gap)
        y += 64 + 3 * gap

    for images in dialogs:
        for bg in ((255, 255, 255), (36, 36, 40)):
            sheet.box(gap, y, width - 2 * gap, 96 + 2 * gap, bg)
            x = 2 * gap
            for c in images:
                sheet.blit(c.w, c.h, c.rgba, x, y + gap)
                x += c.w + 8
            x += gap - 8
            for c in images:
                scale = 4 if c.w <= 24 else 2 if c.w == 48 else 0
                if scale:
                    x += gap
                    sheet.blit(c.w, c.h, c.rgba, x, y + gap, scale)
                    x += scale * c.w
            y += 96 + 3 * gap
    return png(sheet.w, sheet.h, lambda i, j: sheet.px[j * sheet.w + i])


def main():
    icons = [icon_16(), icon_big(32), icon_big(48)]
    pics = [draw() for draw in PICTURES]

    def strip(i, j):
        return menu_pixel(pics[i // 16], i % 16, j)

    write(os.path.join(ROOT, 'src', 'res', 'kurdop.ico'), ico(icons))
    write(os.path.join(ROOT, 'src', 'res', 'menu.bmp'), bmp24(16 * len(pics), 16, strip))
    dialogs = []
    for name, small, big in DIALOG_ICONS:
        images = dialog_icon(small, big)
        write(os.path.join(ROOT, 'src', 'res', name), ico(images))
        dialogs.append(images)
    write(os.path.join(ROOT, 'art', 'preview.png'), preview(icons, strip, dialogs))


if __name__ == '__main__':
    main()
