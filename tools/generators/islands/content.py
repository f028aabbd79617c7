"""Writes a layout as the game's files: a level sprite, models and a prefab."""

import struct
import zlib

from .layout import BARGE, CLEARING, DENSITY, SLOPE_WIDTH, SPRITE_CORNER, SPRITE_PIXELS, SPRITE_SIZE
from .shapes import area

HEADER = "# Written by tools/generators/make_islands.py.\n"

SEA_LEVEL = -0.12
FOAM_LEVEL = -0.115
SAND_LEVEL = -0.016
LAWN_LEVEL = -0.004
SOIL_LEVEL = -0.002
SOIL_MARGIN = 0.1
FOAM_WIDTH = 0.36
SLOPE_FALL = (SAND_LEVEL - SEA_LEVEL) / SLOPE_WIDTH


def map_files(layouts):
    entries = [f"  - {{name: {layout.name}, prefab: {layout.name}, active: false}}" for layout in layouts]
    return {"islands/Map.prefab.yaml": _document(["name: Map", "children:", *entries])}


def island_files(layout):
    stem = f"islands/{layout.name}/{layout.name}"
    shore = _points(layout.land.outlines()[0])
    return {
        f"{stem}Field.png": _png(layout.pixels),
        f"{stem}Ground.model.yaml": _document(_ground(layout, shore)),
        f"{stem}Soil.model.yaml": _document(_soil(layout)),
        f"{stem}Foam.model.yaml": _document([f"skirt: {shore}", "smooth: 1", f"width: {FOAM_WIDTH}"]),
        f"{stem}.prefab.yaml": _document(_prefab(layout)),
    }


def _document(lines):
    return HEADER + "\n".join(lines) + "\n"


def _number(value):
    return f"{round(value, 2) + 0:g}"


def _position(p, height=0):
    return f"[{_number((p - BARGE).real)}, {height:g}, {_number((p - BARGE).imag)}]"


def _points(path):
    return "[" + ", ".join(f"[{_number((p - BARGE).real)}, {_number((p - BARGE).imag)}]" for p in path) + "]"


def _png(pixels):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    rows = ("00" + "".join((colour.value if colour else "000000") + "ff" for colour in row) for row in reversed(pixels))
    header = struct.pack(">IIBBBBB", SPRITE_PIXELS, SPRITE_PIXELS, 8, 6, 0, 0, 0)
    data = zlib.compress(bytes.fromhex("".join(rows)), 9)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", data) + chunk(b"IEND", b"")


def _slab(loop, top, colour):
    height = 0.02
    return (
        f"  - {{extrude: {_points(loop)}, smooth: 1, height: {height}, base: [0, {top - height:g}, 0], "
        f"color: {colour}*0.7, top: {colour}}}"
    )


def _soil_outlines(layout):
    return layout.field.outlines(SOIL_MARGIN)


def _soil(layout):
    beds = [_slab(loop, SOIL_LEVEL, "white") for loop in _soil_outlines(layout) if area(loop) > 0]
    return ["bottom: false", "tinted: true", "parts:", *beds]


def _slope_height(out):
    """Of the ground so far out past the top of the slope, where a prop stands on the level."""
    return -min(out, SLOPE_WIDTH) * SLOPE_FALL


def _ground(layout, shore):
    """From the top down, so that what is hidden costs little to draw."""
    sand, lawn = layout.climate.sand, layout.climate.lawn
    litter = [
        f"  - {{model: {bit.kind}, position: {_position(bit.at)}, rotation: [0, {bit.turn}, 0]}}"
        for bit in layout.litter
    ]
    clearings = [_slab(loop, 0, lawn) for loop in _soil_outlines(layout) if area(loop) < 0]
    lawns = [_slab(loop, LAWN_LEVEL, lawn) for loop in layout.lawn.outlines() if area(loop) > 0]
    beach = (
        f"  - {{extrude: {shore}, smooth: 1, height: {SLOPE_WIDTH}, bevel: {SLOPE_WIDTH}, bottom: false, "
        f"scale: [1, {SLOPE_FALL:g}, 1], base: [0, {SEA_LEVEL}, 0], color: {sand}, foot: {sand}*0.84}}"
    )
    return ["bottom: false", "parts:", *litter, *clearings, *lawns, beach]


def _prop(prop, height=None):
    if height is None:
        height = round(_slope_height(prop.over_slope), 3)
    turn = f", rotation: [0, {prop.turn}, 0]" if prop.turn else ""
    scale = f", scale: {prop.scale}" if prop.scale != 1 else ""
    return f"      - {{prefab: Island{prop.kind}, position: {_position(prop.at, height)}{turn}{scale}}}"


def _plot(name, prop):
    """The square that a prop keeps free of plants. It lies within the round clearing that the sprite leaves."""
    half = (prop.radius + CLEARING) * complex(0.68, 0.68)
    low, high = _position(prop.at - half), _position(prop.at + half)
    return f"{{name: {name}, children: [{{name: From, position: {low}}}, {{name: To, position: {high}}}]}}"


def _prefab(layout):
    name = layout.name
    inland = [sight for sight in layout.sights if layout.is_inland(sight)]
    coastal = [sight for sight in layout.sights if sight not in inland]
    return [
        f"name: {name}",
        "children:",
        "  - name: Field",
        "    active: false",
        f"    position: {_position(SPRITE_CORNER)}",
        f"    SpriteRenderer: {{sprite: {name}Field, size: {SPRITE_SIZE}, pivot: 0}}",
        f'    children: [{{name: "{DENSITY}"}}]',
        "  - name: Scenery",
        f"    Fence: {{points: {_points(layout.fence)}}}",
        "    children:",
        f"      - {{name: Soil, MeshRenderer: {{mesh: {name}Soil, material: Soil}}}}",
        f"      - {{name: Ground, MeshRenderer: {{mesh: {name}Ground}}}}",
        f"      - {{name: Foam, position: [0, {FOAM_LEVEL}, 0], MeshRenderer: {{mesh: {name}Foam, material: Foam}}}}",
        *(_prop(prop) for prop in layout.props),
        *(_prop(prop, SEA_LEVEL) for prop in layout.afloat),
        "  - name: Object",
        "    children:",
        *(f"      - {_plot(sight.kind, sight)}" for sight in coastal),
        *(f"  - {_plot(f'Clearing{i}', sight)}" for i, sight in enumerate(inland, 1)),
    ]
