"""Turns a design into land, walls, props and plants."""

import math
import random
import re
from functools import cache
from pathlib import Path
from typing import NamedTuple

from .designs import DESIGNS
from .grid import Grid
from .shapes import Shape, above, area, disc, nearest_on, signed_distance, stroke, union

ASSETS = Path(__file__).resolve().parents[3] / "assets"

BARGE = -4.7j  # its origin, in the coordinates of a design
BRIDGE_END = BARGE + 0.9j
BRIDGE_HALF_WIDTH = 0.55
SOUTH_LIMIT = BARGE.imag + 0.75
LANDING = stroke(1.1, (-0.45, -3.65), (0.45, -3.65))  # kept clear of everything

SPRITE_CORNER = BARGE + complex(-3.6, 0.9)
SPRITE_SIZE = 7.2
SPRITE_PIXELS = 180
DENSITY = 3

COAST_WIDTH = 0.74  # from the field to the water
SLOPE_WIDTH = 0.26
BLUNTING = 0.5  # the radius of the sharpest point of land
CLEARING = 0.24  # from a prop to the plants
CLOSED_GAP = 0.06
OPEN_GAP = 0.75
# A prop on the shore stands half over the slope, so that the fence, which goes round it, rises there at no more than
# this angle, in degrees, for the smallest body, the walker. Running along the shore, a body slides round it.
STEEPEST_RISE = 20
SMALLEST_BODY = 0.1
FENCE_MARGIN = 0.03  # from a prop's own round wall, which is then never met
FILLET = 0.08
# Traced coarsely, the fence would bend sharply enough to hold a body pushed slantwise into it.
FENCE_TOLERANCE = 0.005
BRIDGE_CLEARING = 1.4  # no prop stands nearer the bridge's end, where the fence bends round to the rails
LITTER_COUNT = 26
OFFSHORE_COUNT = 5


class Prop(NamedTuple):
    kind: str
    at: complex
    turn: int = 0
    scale: float = 1
    over_slope: float = 0  # how far out past the fence it stands

    @property
    def radius(self):
        return wall_radius(self.kind) * self.scale

    def gap_to(self, other):
        return abs(self.at - other.at) - self.radius - other.radius


@cache
def wall_radius(kind):
    prefab = (ASSETS / f"islands/props/Island{kind}.prefab.yaml").read_text()
    return float(re.search(r"CylinderCollider: {radius: ([\d.]+)", prefab)[1])


def is_sound_gap(gap):
    return gap <= CLOSED_GAP or gap >= OPEN_GAP


def pixel_point(column, row):
    return SPRITE_CORNER + complex(column, row) * SPRITE_SIZE / SPRITE_PIXELS


class Layout:
    """Everything about one island, the same at every run."""

    def __init__(self, number):
        draw = DESIGNS[number - 1]
        design = draw()
        self.number, self.name, self.title = number, f"Island{number:02}", draw.__name__.replace("_", " ")
        self.climate = design.climate
        self.random = random.Random(number)

        self.layers = [(colour, Grid(shape)) for colour, shape in design.figure + design.details]
        self.figure = Grid(union([shape for _, shape in self.layers[: len(design.figure)]]))
        sights = [self._clear_of_figure(Prop(kind, complex(x, y))) for kind, x, y in design.sights]
        # Props stand on a line along the top of the slope, which leaves out the capes that sights stand on...
        self.top = self._land([])
        self.fence = self._fence(Grid(Shape(lambda p: self.top.distance(p) + SLOPE_WIDTH)))
        # A sight on the shore stands on the level, on a cape of its own.
        self.sights = [s if self.is_inland(s) else self._on_fence(s)._replace(over_slope=0) for s in sights]
        self.land = self._land(self.sights)
        self.props = list(self.sights)
        self._line_the_shore()
        # ...and the fence goes smoothly round them, so that a body meets nothing but the fence there, which it slides
        # along. Between a fence and a round wall it would be wedged.
        props = union([disc(prop.at.real, prop.at.imag, prop.radius + FENCE_MARGIN) for prop in self.props])
        self.fence = self._fence(Grid(Shape(lambda p: self.top.distance(p) + SLOPE_WIDTH) - props).blur(FILLET))

        clearings = [disc(prop.at.real, prop.at.imag, prop.radius + CLEARING) for prop in self.props]
        self.field = Grid(self.figure - union(clearings) - LANDING)
        self.lawn = self._lawn()
        self.pixels = [[self._colour_at(pixel_point(i, j)) for i in range(SPRITE_PIXELS)] for j in range(SPRITE_PIXELS)]
        sown = range(0, SPRITE_PIXELS, DENSITY)
        self.plants = {pixel_point(i, j): self.pixels[j][i] for j in sown for i in sown if self.pixels[j][i]}

        self.afloat = [Prop(kind, self._off_shore(complex(x, y), 0.62)) for kind, x, y in design.afloat]
        self._strew_the_sea()
        self.litter = self._litter()

    def is_inland(self, prop):
        return self.figure.distance(prop.at) < 0

    def _clear_of_figure(self, sight):
        return sight if self.is_inland(sight) else sight._replace(at=slid(self.figure, sight.at, sight.radius + 0.3))

    def _land(self, sights):
        capes = [disc(s.at.real, s.at.imag, s.radius + 0.42) for s in sights if not self.is_inland(s)]
        land = Grid(union([self.figure.grown(COAST_WIDTH), LANDING.grown(0.25), *capes])).blur(0.16)
        # Shrunk and grown again: the slope would fold over at a point sharper than it is wide.
        core = max(Grid(land & above(SOUTH_LIMIT)).outlines(-BLUNTING, tolerance=0.02), key=area)
        return Grid(Shape(lambda p: signed_distance(core, p) - BLUNTING)).blur(0.08)

    @staticmethod
    def _fence(walkable):
        """Round the edge of what is walkable, from one rail of the bridge to the other."""
        loop = max(walkable.outlines(0, FENCE_TOLERANCE), key=area)
        start = min(range(len(loop)), key=lambda i: abs(loop[i] - BRIDGE_END))
        around = [p for p in loop[start:] + loop[:start] if abs(p - BRIDGE_END) > BRIDGE_HALF_WIDTH + 0.2]
        return [BRIDGE_END + BRIDGE_HALF_WIDTH, *around, BRIDGE_END - BRIDGE_HALF_WIDTH]

    def _on_fence(self, prop):
        """Standing out past the top of the slope but for a sliver, which the fence then goes round."""
        touch = nearest_on(self.fence, prop.at)
        inside = (prop.radius + SMALLEST_BODY) * (1 - math.cos(math.radians(STEEPEST_RISE)))
        out = prop.radius - inside
        return prop._replace(at=touch + self.top.outwards(touch) * out, over_slope=out)

    def _random_prop(self, kinds, at):
        scale = round(self.random.uniform(0.85, 1.2), 1)
        return Prop(self.random.choice(kinds.split()), at, self.random.randrange(360), scale)

    def _line_the_shore(self):
        """Props stand in clumps on the fence, so that nothing can get stuck behind or between them."""
        spots = list(along(self.fence, 0.04))
        index = 0
        while index < len(spots):
            wanted = self._random_prop(self.climate.shore, 0)
            for index in range(index, len(spots)):
                prop = self._on_fence(wanted._replace(at=spots[index]))
                if self._fits(prop):
                    self.props.append(prop)
                    break
            index += 1 if self.random.random() < 0.5 else self.random.randrange(28, 48)

    def _fits(self, prop):
        gaps = [prop.gap_to(other) for other in self.props]
        is_free = all(gap > -0.03 and is_sound_gap(gap) for gap in gaps)
        crowds_a_sight = any(prop.gap_to(sight) < OPEN_GAP for sight in self.sights)
        is_by_the_bridge = abs(prop.at - BRIDGE_END) < BRIDGE_CLEARING
        return is_free and not (crowds_a_sight or is_by_the_bridge) and LANDING.distance(prop.at) > prop.radius + 0.1

    def _lawn(self):
        ripple = Shape(lambda p: self.land.distance(p) + 0.46 + 0.07 * math.sin(4 * p.real) * math.sin(4 * p.imag))
        return Grid((ripple - LANDING) | self.field.grown(0.22))

    def _colour_at(self, p):
        if self.field.distance(p) >= 0:
            return None
        return min(reversed(self.layers), key=lambda layer: max(layer[1].distance(p), 0))[0]

    def _off_shore(self, p, distance):
        return slid(self.land, p, distance)

    def _strew_the_sea(self):
        spots = [p for p in along(self.fence, 0.3) if p.imag > -2.4]
        for spot in self.random.sample(spots, OFFSHORE_COUNT):
            at = self._off_shore(spot, self.random.uniform(0.3, 0.5))
            if self.land.distance(at) > 0.25 and all(abs(at - other.at) > 1.2 for other in self.afloat):
                self.afloat.append(self._random_prop(self.climate.offshore, at))

    def _litter(self):
        litter = []
        for _ in range(4000):
            at = complex(self.random.uniform(-5, 5), self.random.uniform(-4, 5))
            is_bare = self.land.distance(at) < -SLOPE_WIDTH - 0.07 and self.field.distance(at) > 0.2
            is_apart = all(abs(at - prop.at) > prop.radius + 0.1 for prop in self.props)
            if is_bare and is_apart and all(abs(at - other.at) > 0.55 for other in litter):
                kinds = self.climate.litter if self.lawn.distance(at) < 0 else "Starfish Seashells Pebbles"
                litter.append(self._random_prop(kinds, at))
        return litter[:LITTER_COUNT]


def slid(grid, p, distance):
    """The point near `p` that is so far outside a shape."""
    for _ in range(8):
        p += grid.outwards(p) * (distance - grid.distance(p)) / 2
    return p


def along(path, step):
    for a, b in zip(path, path[1:]):
        count = math.ceil(abs(b - a) / step)
        yield from (a + (b - a) * i / count for i in range(count))
