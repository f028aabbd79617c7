"""Small things, about 26 across and centred on the origin, that keep a plant company."""

from .pen import CORAL, CREAM, INK, SKY, STEEL, STEM, SUN, TEAL, WHITE, WOOD
from .pen import ball, dot, line, mirrored, place, puffs, shape, tube

_DROP = shape("M0 -12 Q8 -1 8 4 A8 8 0 0 1 -8 4 Q-8 -1 0 -12Z", SKY) + dot(-3, 4, 2, WHITE)
_GLINT = shape("M0 -12 Q2 -2 12 0 Q2 2 0 12 Q-2 2 -12 0 Q-2 -2 0 -12Z", "fff08a")
_CLOUD = puffs([(-8, 1, 5), (0, -3, 7), (8, 1, 5), (0, 2, 4)], WHITE)

ORNAMENTS = {
    "drop": _DROP,
    "rain": place(_DROP, -5, -3, 0, 0.8) + place(_DROP, 7, 12, 0, 0.65),
    "glint": _GLINT + place(_GLINT, 8, 19, 0, 0.55),
    "cloud": _CLOUD,
    "storm": shape("M-2 2 L-6 14 H0 L-2 24 L9 9 H3 L6 2Z", SUN) + _CLOUD,
    "crown": shape("M-11 9 L-13 -7 L-5 -1 L0 -11 L5 -1 L13 -7 L11 9Z", SUN) + dot(0, 3, 2.5, CORAL),
    "moon": shape("M2 -12 A12 12 0 1 0 12 5 A10 10 0 0 1 2 -12Z", "ffe27a"),
    "sun": "".join(place(tube("M0 -12 V12", SUN, 1.5), 0, 0, turn) for turn in range(0, 180, 45)) + ball(0, 0, 8, SUN),
    "star": shape("M0 -13 L4 -5 L13 -4 L6 3 L8 12 L0 7 L-8 12 L-6 3 L-13 -4 L-4 -5Z", SUN),
    "heart": shape("M0 11 C-22 -4 -6 -18 0 -5 C6 -18 22 -4 0 11Z", "ff7a9c"),
    "bubbles": ball(-3, -4, 8, "d8f4ff") + dot(-5, -6, 2.5, WHITE) + ball(8, 13, 5, "d8f4ff"),
    "note": tube("M1 7 V-11 Q4 -5 10 -4", TEAL, 2) + ball(-4, 7, 6, TEAL),
    "flame": (
        shape("M0 -14 Q12 -2 10 5 A10 9 0 0 1 -10 4 Q-10 -2 -6 -5 L-3 -2 Q-3 -9 0 -14Z", CORAL) + dot(0, 5, 4, SUN)
    ),
    "snooze": tube("M-7 -8 H7 L-7 8 H7", SKY, 2.5),
    "wizard": shape("M-8 8 L3 -14 L8 8Z", "7d5be0") + tube("M-12 9 H12", "7d5be0", 2) + dot(1, 1, 2, SUN),
    "ladybird": ball(0, -8, 4, INK) + ball(0, 2, 10, CORAL) + line("M0 -8 V12") + mirrored(dot(5, 2, 2, INK)),
    "bee": (
        mirrored(ball(4, -8, 4.5, WHITE)) + tube("M-5 2 H5", SUN, 11) + line("M-1 -3 V7 M5 -3 V7", width=3)
        + dot(-6, 1, 1.4, INK)
    ),
    "butterfly": mirrored(ball(6, 6, 5, SUN) + ball(7, -4, 7, "ff9ad1")) + line("M0 -8 V9", width=4),
    "bird": (
        shape("M-7 -3 L-15 0 L-7 3Z", SUN) + shape("M6 0 L15 -5 L10 7Z", STEEL) + ball(1, 1, 9, WHITE)
        + dot(-3, -1, 1.8, INK)
    ),
    "cherries": line("M-6 5 Q-3 -6 3 -12 L7 5", width=2.5) + ball(-6, 6, 6, CORAL) + ball(7, 7, 6, CORAL),
    "acorn": (
        shape("M-8 -2 Q-9 10 0 13 Q9 10 8 -2Z", "f0c078") + shape("M-11 0 Q0 -18 11 0Z", WOOD)
        + line("M0 -9 L2 -13", width=3)
    ),
    "bow": mirrored(shape("M0 0 L12 -8 Q15 0 12 8Z", CORAL)) + ball(0, 0, 4, CORAL),
    "anchor": tube("M0 -7 V11 M-10 3 Q0 19 10 3 M-5 -2 H5", STEEL, 2) + ball(0, -10, 4, STEEL),
    "kite": (
        line("M0 12 Q-7 18 2 25") + shape("M0 -13 L10 -3 L0 13 L-10 -3Z", CORAL) + line("M0 -11 V10 M-8 -3 H8", CREAM)
    ),
    "snow": tube("M0 -12 V12 M-10 -6 L10 6 M10 -6 L-10 6", "d8f4ff", 2),
    "pearl": ball(0, 0, 10, "fbe9f6") + dot(-3, -3, 3, WHITE),
    "gear": tube("M0 -10 V10 M-9 -5 L9 5 M9 -5 L-9 5", SUN, 4) + ball(0, 0, 8, SUN) + dot(0, 0, 3, INK),
    "clover": line("M0 0 Q2 10 7 14", width=3) + puffs([(x, y, 4.5) for x in (-5, 5) for y in (-5, 5)], STEM),
    "rainbow": (
        tube("M-10 7 A10 11 0 0 1 10 7", CORAL, 7) + line("M-8 7 A8 9 0 0 1 8 7", SUN, 3)
        + line("M-6 7 A6 7 0 0 1 6 7", SKY)
    ),
}
