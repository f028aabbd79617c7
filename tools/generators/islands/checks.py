"""What has to be true of an island for it to be played."""

from itertools import combinations

from .design import Colour
from .grid import CORNER, SIZE, STEP, point_at
from .layout import BRIDGE_END, LANDING, SOUTH_LIMIT, is_sound_gap
from .shapes import signed_distance

PLANT_COUNTS = range(1200, 3401)
BODY_RADIUS = 0.3  # of the largest vehicle
CUTTER_REACH = 0.05  # beyond the body
WALL_MARGIN = 0.2
FIRST_PLANT_WITHIN = 0.9
NEW_COLOUR_BEYOND = 2


def faults_of(layout):
    faults = [*_ground_faults(layout), *_gap_faults(layout), *_reach_faults(layout)]
    return [f"{layout.name} ({layout.title}): {fault}" for fault in faults]


def colour_faults(layouts):
    """Colours come in one at a time, in order of hardness, and at first away from the bridge."""
    faults, unseen = [], list(Colour)[1:]
    for layout in layouts:
        new = {p: colour for p, colour in layout.plants.items() if colour in unseen}
        if not new:
            continue
        if layout.number == 1 or set(new.values()) != {unseen.pop(0)}:
            faults.append(f"{layout.name} brings in a colour before its turn")
        if min(abs(p - BRIDGE_END) for p in new) < NEW_COLOUR_BEYOND:
            faults.append(f"{layout.name} has its new colour too near the bridge")
    return faults + [f"no island has {colour.name}" for colour in unseen]


def _place(p):
    return f"({p.real:.1f}, {p.imag:.1f})"


def _clearance(layout, p):
    to_props = min(abs(p - prop.at) - prop.radius for prop in layout.props)
    return min(-signed_distance(layout.fence, p), to_props)


def _ground_faults(layout):
    shores = layout.land.outlines()
    if len(shores) != 1:
        yield "the land is in pieces or encloses water"
    if min(p.imag for shore in shores for p in shore) < SOUTH_LIMIT - 0.001:
        yield "the land reaches under the barge"
    if len(layout.plants) not in PLANT_COUNTS:
        yield f"{len(layout.plants)} plants"
    if min(abs(p - BRIDGE_END) for p in layout.plants) > FIRST_PLANT_WITHIN:
        yield "the plants start far from the bridge"


def _gap_faults(layout):
    for prop in layout.props:
        if LANDING.distance(prop.at) < prop.radius:
            yield f"the {prop.kind} at {_place(prop.at)} stands on the landing"
        if not is_sound_gap(-signed_distance(layout.fence, prop.at) - prop.radius):
            yield f"a narrow gap behind the {prop.kind} at {_place(prop.at)}"
    for a, b in combinations(layout.props, 2):
        if not is_sound_gap(a.gap_to(b)):
            yield f"a narrow gap between the {a.kind} at {_place(a.at)} and the {b.kind}"


def _cell_of(p):
    cell = (p - CORNER) / STEP
    return round(cell.real), round(cell.imag)


def _around(cell, reach):
    steps = range(-reach, reach + 1)
    return ((cell[0] + i, cell[1] + j) for i in steps for j in steps)


def _reach_faults(layout):
    """Floods the island with the places where the largest body fits."""
    on_land = ((i, j) for i in range(SIZE) for j in range(SIZE) if layout.land.rows[j][i] < 0)
    cut_off = {cell for cell in on_land if _clearance(layout, point_at(*cell)) >= BODY_RADIUS}
    reached, frontier = set(), [_cell_of(BRIDGE_END + 0.4j)]
    while frontier:
        cell = frontier.pop()
        if cell in cut_off:
            cut_off.remove(cell)
            reached.add(cell)
            frontier.extend(_around(cell, 1))
    if cut_off:
        yield f"a body is trapped at {_place(point_at(*min(cut_off)))}"

    for plant in layout.plants:
        stands = (point_at(*cell) for cell in _around(_cell_of(plant), 4) if cell in reached)
        is_in_reach = any(abs(stand - plant) <= BODY_RADIUS + CUTTER_REACH for stand in stands)
        if not is_in_reach or _clearance(layout, plant) < WALL_MARGIN:
            yield f"the plant at {_place(plant)} cannot be cut"
            return
