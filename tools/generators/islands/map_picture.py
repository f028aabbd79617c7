"""Draws an island for the island map: as seen at an angle, and as a shape in the mist while it is locked."""

from .design import Colour
from .grid import Grid
from .shapes import area, edges

WIDTH, HEIGHT = 400, 320
SQUASH = 0.72
CLIFF = 18
ROOM = complex(344, 232)  # for the top of the land
TOLERANCE = 0.04
INK = "22304a"

# How the plants of each colour look, in the order of their hardness.
TINTS = "4cbf34 3fb0ff ff62bd a8309a ff9a24 ff4a3d eef046 14966a 3350dc 9160f5 b81c3c d6a468 e4eaf2".split()

# Props stand on the origin. Each is a list of (path, colour), from the back to the front.
TRUNK = ("M-2 0V-10H2V0Z", "a8703f")
CROWN = "M-7-8C-14-10-12-19-7-20C-6-28 6-28 7-20C12-19 14-10 7-8Z"
BOULDER = "M-8 0L-7-7L-1-11L6-8L8 0Z"
FIR = "M-10-4L-4-13H-7L0-27L7-13H4L10-4Z"
TOWER = "M-9 0L-6-26H6L9 0Z"
DOOR = ("M-3 0V-7H3V0Z", "1fb5a5")
DOME = "M-14 0C-14-22 14-22 14 0Z"
CASTLE = "M-15 0V-20H-7V-13H7V-20H15V0Z"
GLYPHS = {
    "Palm": [
        ("M-2 0L0-20H3L3 0Z", "d9a066"),
        ("M1-19Q-8-21-13-13Q-14-25-3-24Q-7-30 1-31Q8-30 5-24Q16-25 15-13Q10-21 1-19Z", "3fae4a"),
    ],
    "Oak": [TRUNK, (CROWN, "5dbb46")],
    "CherryTree": [TRUNK, (CROWN, "ffa6c9")],
    "Maple": [TRUNK, (CROWN, "f58a30")],
    "Fir": [TRUNK, (FIR, "2e9160")],
    "SnowyFir": [TRUNK, (FIR, "7fcdb9")],
    "Rock": [(BOULDER, "a9b1bd")],
    "Sandstone": [(BOULDER, "d98a5a")],
    "Basalt": [(BOULDER, "6d6a82")],
    "Cactus": [("M-3 0V-7H-9V-16H-5V-11H-3V-20Q0-24 3-20V-13H5V-18H9V-9H3V0Z", "3fae4a")],
    "Crystals": [("M-4 0L-6-13L0-20L6-13L4 0Z", "b592ff")],
    "Hut": [("M-10 0V-14H10V0Z", "fff6e0"), DOOR, ("M-15-12L0-28L15-12Z", "f0c462")],
    "Lighthouse": [
        (TOWER, "fff6e0"),
        ("M-5-26V-33H5V-26Z", "ffc53d"),
        ("M-8-9L-7-18H7L8-9ZM-8-33L0-41L8-33Z", "f2644b"),
    ],
    "Windmill": [
        (TOWER, "fff6e0"),
        DOOR,
        ("M-8-24L0-34L8-24Z", "f2644b"),
        ("M0-24L9-40L15-34ZL16-15L10-9ZL-9-8L-15-14ZL-16-33L-10-39Z", "ffffff"),
    ],
    "Wreck": [("M0-9L5-32L16-15Z", "fff6e0"), ("M-18-13L17-6L12 1H-11Z", "a8703f")],
    "StoneHead": [("M-7 0V-23H7V0Z", "a9b1bd"), ("M-5-16H5M0-16V-9", INK)],
    "Campfire": [("M-7 0H7V-3H-7Z", "a8703f"), ("M0-2Q-11-6 0-18Q11-6 0-2Z", "ff9233")],
    "Tent": [("M-14 0L0-20L14 0Z", "ff9233"), ("M-4 0L0-9L4 0Z", INK)],
    "Parasol": [("M0 0V-14", INK), ("M-12-13Q0-30 12-13Z", "f2644b")],
    "Sandcastle": [(CASTLE, "f0c462"), DOOR],
    "Keep": [("M-6-10V-26H6V-10Z", "dce5ee"), ("M-9-26L0-40L9-26Z", "f2644b"), (CASTLE, "c3cad4"), DOOR],
    "TreasureChest": [("M-9 0V-10Q0-17 9-10V0Z", "a8703f"), ("M-9-9H9V-5H-9Z", "ffc53d")],
    "Well": [("M-8 0V-8H8V0ZM-7-8V-16M7-8V-16", "a9b1bd"), ("M-11-15L0-23L11-15Z", "f2644b")],
    "ToadstoolHouse": [("M-8 0L-6-15H6L8 0Z", "fff6e0"), DOOR, ("M-15-13C-14-32 14-32 15-13Z", "f2644b")],
    "Volcano": [("M-21 0L-7-25H7L21 0Z", "6d6a82"), ("M-7-25H7L10-17L3-19L0-11L-4-19L-10-18Z", "ff9233")],
    "Snowman": [("M-4-13C-15-6-6 1 0 1S15-6 4-13C11-26-11-26-4-13Z", "ffffff"), ("M-4-22V-28H4V-22Z", INK)],
    "Igloo": [(DOME, "ffffff"), DOOR],
    "Observatory": [("M0-10L-12-22L-8-26L4-14Z", "ffc53d"), (DOME, "3b7de0"), DOOR],
    "Ruins": [("M-11 0V-16H-5V0ZM5 0V-16H11V0Z", "fff6e0"), ("M-14-16L0-25L14-16Z", "f2644b")],
    "Totem": [("M-5 0V-12H5V0Z", "1fb5a5"), ("M-5-12V-16L-12-23H12L5-16V-12Z", "f2644b")],
    "Scarecrow": [("M0 0V-8M-4-7V-13H-10V-17H10V-13H4V-7Z", "3b7de0"), ("M-7-19L0-28L7-19Z", "f0c462")],
    "Pond": [("M-14 0C-14-13 14-13 14 0S-14 13-14 0Z", "2fb8d6")],
    "Beehive": [("M-8 0C-9-20 9-20 8 0ZM-7-7H7", "ffc53d")],
    "Rocket": [("M-12 0L-5-14H5L12 0Z", "f2644b"), ("M-5-2Q-10-22 0-34Q10-22 5-2Z", "ffffff")],
}


class View:
    """Fits an island into the picture."""

    def __init__(self, shore):
        xs, ys = [p.real for p in shore], [p.imag for p in shore]
        self.centre = complex(max(xs) + min(xs), max(ys) + min(ys)) / 2
        self.scale = min(ROOM.real / (max(xs) - min(xs)), ROOM.imag / SQUASH / (max(ys) - min(ys)))

    def place(self, p):
        offset = (p - self.centre) * self.scale
        return f"{WIDTH / 2 + offset.real:.0f} {HEIGHT / 2 - 4 - offset.imag * SQUASH:.0f}"

    def curve(self, loops):
        """Rounds each corner from the middle of one edge to the middle of the next."""
        return "".join(
            f"M{self.place((loop[-1] + loop[0]) / 2)}"
            + "".join(f"Q{self.place(a)} {self.place((a + b) / 2)}" for a, b in edges(loop))
            + "Z"
            for loop in loops
        )


def picture_files(layout):
    shore = max(layout.land.outlines(tolerance=TOLERANCE), key=area)
    view = View(shore)
    folder = "interface/map/islands"
    return {
        f"{folder}/IslandMapUnlock_{layout.number}.svg": _document(_unlocked(layout, view, view.curve([shore]))),
        f"{folder}/IslandMapLock_{layout.number}.svg": _document(_locked(layout, view, view.curve([shore]))),
    }


def _document(lines):
    size = f'width="{WIDTH}" height="{HEIGHT}" viewBox="0 0 {WIDTH} {HEIGHT}"'
    opening = f'<svg xmlns="http://www.w3.org/2000/svg" {size} stroke-linejoin="round" stroke-linecap="round">'
    return "\n  ".join([opening, *lines]) + "\n</svg>\n"


def _path(curve, fill, line=None, width=0, drop=0, opacity=1):
    outline = f' stroke="#{line}" stroke-width="{width}"' if line else ""
    moved = f' transform="translate(0 {drop})"' if drop else ""
    faded = f' opacity="{opacity}"' if opacity < 1 else ""
    return f'<path d="{curve}" fill="#{fill}"{outline}{moved}{faded}/>'


def _region(view, grid, offset=0):
    return view.curve(grid.outlines(offset, TOLERANCE))


def _block(coast, ink, cliff, top):
    """The land, standing out of the water."""
    return [
        *(_path(coast, ink, ink, 11, drop) for drop in (CLIFF, CLIFF // 2, 0)),
        _path(coast, cliff[1], drop=CLIFF),
        _path(coast, cliff[0], drop=CLIFF // 2),
        _path(coast, top),
    ]


def _props(layout, view, ink, paint=None):
    """The sights, and of the other props those that have room."""
    shown = []
    for prop in layout.props:
        if prop.kind in GLYPHS and (prop in layout.sights or all(abs(prop.at - other.at) > 0.95 for other in shown)):
            shown.append(prop)
    for prop in sorted(shown, key=lambda prop: -prop.at.imag):
        scale = 1.15 if prop in layout.sights else 0.9
        paths = "".join(_path(curve, paint or colour, ink, 2.6) for curve, colour in GLYPHS[prop.kind])
        yield f'<g transform="translate({view.place(prop.at)}) scale({scale})">{paths}</g>'


def _unlocked(layout, view, coast):
    tints = dict(zip(Colour, TINTS))
    return [
        _path(coast, "9ff0ea", "9ff0ea", 44, CLIFF, opacity=0.45),
        _path(coast, "ffffff", "ffffff", 25, CLIFF),
        *_block(coast, INK, ("d9a066", "a8703f"), layout.climate.sand),
        _path(_region(view, layout.figure, 0.32), layout.climate.lawn),
        _path(_region(view, layout.figure), "6b4226", "6b4226", 6, drop=2),
        *(_path(_region(view, Grid(shape & layout.figure)), tints[colour]) for colour, shape in layout.layers),
        *_props(layout, view, INK),
    ]


def _locked(layout, view, coast):
    ink = "4d6485"
    mist = _path("M0 0H92C108 0 106-20 90-18C88-36 62-38 56-24C46-36 24-32 24-18C2-26-14 0 0 0Z", "eaf3fb", opacity=0.8)
    return [
        _path(coast, "ffffff", "ffffff", 25, CLIFF, opacity=0.35),
        *_block(coast, ink, ("7189a8", "617998"), "9db2ca"),
        _path(_region(view, layout.figure), "8aa1bd"),
        *_props(layout, view, "6a82a2", paint="8aa1bd"),
        *(f'<g transform="translate({place})">{mist}</g>' for place in ("40 262", "262 104")),
    ]
