"""Flat shapes to draw with. A point is a complex number: x to the right, y away from the bridge."""

import cmath
import math


class Shape:
    """Gives a point's distance from its edge, negative inside. `|` joins, `&` overlaps and `-` cuts away."""

    def __init__(self, distance):
        self.distance = distance

    def __or__(self, other):
        return union([self, other])

    def __and__(self, other):
        return Shape(lambda p: max(self.distance(p), other.distance(p)))

    def __sub__(self, other):
        return Shape(lambda p: max(self.distance(p), -other.distance(p)))

    def grown(self, by):
        return Shape(lambda p: self.distance(p) - by)

    def rim(self, width):
        return Shape(lambda p: abs(self.distance(p)) - width / 2)

    def moved(self, x, y):
        return Shape(lambda p: self.distance(p - complex(x, y)))

    def scaled(self, by):
        return Shape(lambda p: self.distance(p / by) * by)

    def turned(self, degrees):
        """Anticlockwise about the origin."""
        back = polar(1, -degrees)
        return Shape(lambda p: self.distance(p * back))

    def mirrored(self):
        """The right half, and its mirror image on the left."""
        return Shape(lambda p: self.distance(complex(abs(p.real), p.imag)))

    def around(self, count):
        return union([self.turned(360 * i / count) for i in range(count)])


def polar(length, degrees):
    return cmath.rect(length, math.radians(degrees))


def union(shapes):
    distances = [shape.distance for shape in shapes]
    return Shape(lambda p: min(distance(p) for distance in distances))


def disc(x, y, radius):
    centre = complex(x, y)
    return Shape(lambda p: abs(p - centre) - radius)


def dots(radius, *centres):
    return union([disc(x, y, radius) for x, y in centres])


def oval(x, y, half_width, half_height, turn=0):
    def distance(p):
        unit = complex(p.real / half_width, p.imag / half_height)
        slope = math.hypot(unit.real / half_width, unit.imag / half_height)
        return abs(unit) * (abs(unit) - 1) / slope if slope else -min(half_width, half_height)

    return Shape(distance).turned(turn).moved(x, y)


def above(y):
    return Shape(lambda p: y - p.imag)


def below(y):
    return Shape(lambda p: p.imag - y)


def stripes(period, width, wave=0):
    """Level bands, one of them through the origin."""
    return Shape(lambda p: abs(math.remainder(p.imag + wave * math.sin(3 * p.real), period)) - width / 2)


def stroke(width, *points):
    path = [complex(*point) for point in points]
    return Shape(lambda p: abs(p - nearest_on(path, p)) - width / 2)


def polygon(*points):
    loop = [complex(*point) for point in points]
    return Shape(lambda p: signed_distance(loop, p))


def star(points, outer, inner):
    """With one point straight up."""
    corners = [polar(inner if i % 2 else outer, 90 + 180 * i / points) for i in range(2 * points)]
    return polygon(*((corner.real, corner.imag) for corner in corners))


def heart():
    """About 2 across, with its tip at (0, -1)."""
    point = polygon((0, -0.9), (0.79, 0.08), (0, 0.45), (-0.79, 0.08)).grown(0.09)
    return disc(0.48, 0.36, 0.52).mirrored() | point


def nearest_on_segment(a, b, p):
    return a + (b - a) * min(max(((p - a) / (b - a)).real, 0), 1)


def nearest_on(path, p):
    return min((nearest_on_segment(a, b, p) for a, b in zip(path, path[1:])), key=lambda q: abs(q - p))


def edges(loop):
    return zip(loop, loop[1:] + loop[:1])


def signed_distance(loop, p):
    crossings = sum(
        (a.imag > p.imag) != (b.imag > p.imag) and p.real < a.real + (p - a).imag * (b - a).real / (b - a).imag
        for a, b in edges(loop)
    )
    return abs(p - nearest_on(loop + loop[:1], p)) * (-1 if crossings % 2 else 1)


def area(loop):
    """Negative for a loop that runs clockwise."""
    return sum((a.conjugate() * b).imag for a, b in edges(loop)) / 2
