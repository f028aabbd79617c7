"""Each plant is drawn in one colour, upwards from its foot at the origin, and is at most 78 tall."""

from .pen import CREAM, STEM, SUN, WHITE, WOOD, ball, dark, dot, light, line, mirrored, patch, place, puffs, shape, tube


def leaf(color, length, width, turn, x=0, y=0):
    half = f"M0 0 Q{-width} {-length * 0.55:.4g} 0 {-length}"
    outline = f"{half} Q{width} {-length * 0.55:.4g} 0 0Z"
    return place(patch(outline, color) + patch(half + "Z", light(color)) + line(outline, width=3), x, y, turn)


def spray(color, leaves, width, y=0):
    """Pairs of leaves, given as (turn, length), the rear ones first."""
    return "".join(leaf(color, length, width, side, 0, y) for turn, length in leaves for side in sorted({-turn, turn}))


def stalk(height, color=STEM):
    return tube(f"M0 4 V{-height}", color, 4)


def flower(petals, y):
    return stalk(-y) + spray(STEM, [(62, 34)], 15) + place(petals, 0, y)


def sprout(color):
    return stalk(30, color) + leaf(color, 44, 28, -55, 0, -24) + leaf(color, 52, 32, 38, 0, -29)


def fan(color):
    return stalk(18, dark(color)) + spray(color, [(98, 32), (66, 46), (33, 54), (0, 60)], 15, -17)


def fern(color):
    tiers = "".join(spray(color, [(66 - 8 * i, 44 - 6 * i)], 14, -2 - 15 * i) for i in range(4))
    return tiers + leaf(color, 26, 12, 0, 0, -52) + tube("M0 4 V-52", dark(color), 2)


def grass(color):
    blades = [(52, 48), (36, 62), (12, 76), (24, 46), (0, 54)]
    return spray(dark(color), blades[:3], 11, 4) + spray(color, blades[3:], 11, 4)


def rosette(color):
    return spray(dark(color), [(66, 50), (22, 64)], 26, 2) + spray(color, [(44, 46), (0, 50)], 24, 4)


def bush(color):
    crown = puffs([(-23, -36, 15), (23, -36, 15), (-13, -55, 16), (13, -55, 16), (0, -36, 19)], color)
    berries = "".join(ball(x, y, 4.5, CREAM) for x, y in [(-22, -35), (3, -31), (23, -40), (8, -55)])
    return stalk(24, WOOD) + crown + line("M-22 -56 Q-20 -64 -12 -64", light(color), 4) + berries


def topiary(color):
    tiers = [(-22, 17), (-48, 13), (-67, 9)]
    return (
        stalk(20, WOOD) + "".join(ball(0, y, r, color) + dot(-r / 3, y - r / 3, r // 3, light(color)) for y, r in tiers)
    )


def pine(color):
    tier = shape("M0 -30 Q14 -8 32 0 Q0 10 -32 0 Q-14 -8 0 -30Z", color) + line("M-5 -15 L-16 -4", light(color), 4)
    return (
        stalk(16, WOOD) + "".join(place(tier, 0, -16 - 19 * i, 0, scale) for i, scale in enumerate([1.15, 0.95, 0.72]))
    )


def cactus(color):
    arms = tube("M0 -18 H-16 Q-26 -18 -26 -30 V-42 M0 -28 H16 Q26 -28 26 -40 V-52", color, 12)
    spines = line("M4 -52 l3 -3 M3 -34 l3 -3 M4 -16 l3 -3 M-26 -34 v-4 M26 -44 v-4", WHITE)
    return arms + tube("M0 0 V-58", color, 22) + line("M-5 -8 V-58", light(color), 4) + spines


def curls(color):
    side = tube("M4 4 Q6 -16 20 -34 C32 -48 46 -34 38 -24 C33 -18 26 -24 31 -28", dark(color), 6)
    return mirrored(side) + tube("M0 4 C-4 -24 -18 -46 -10 -64 C-2 -78 18 -70 13 -56 C10 -48 0 -52 3 -58", color, 7)


def willow(color):
    strands = [(30, -54, 40, 164), (19, -64, 42, 172), (8, -68, 30, 176)]
    side = "".join(leaf(color, length, 13, turn, x, y) for x, y, length, turn in strands)
    return stalk(60, WOOD) + mirrored(tube("M0 -52 Q14 -78 30 -54", dark(color)) + side)


def palm(color):
    fronds = spray(color, [(112, 38), (72, 44), (26, 32)], 17, -46)
    return tube("M0 4 Q-9 -20 0 -46", WOOD, 7) + fronds + ball(-5, -42, 5, SUN) + ball(5, -41, 5, SUN)


def tulip(color):
    cup = shape("M-21 -20 Q0 -14 0 18 Q0 -14 21 -20 Q28 18 0 18 Q-28 18 -21 -20Z", color)
    return flower(leaf(dark(color), 44, 30, 0, 0, 16) + cup + line("M-16 -8 Q-17 4 -12 9", light(color), 3.5), -48)


def daisy(color):
    petal = shape("M0 0 C-17 -18 -8 -29 0 -29 C8 -29 17 -18 0 0Z", color) + line("M0 -16 V-23", light(color), 4)
    return flower("".join(place(petal, 0, 0, turn) for turn in range(0, 360, 45)) + ball(0, 0, 10, CREAM), -47)


def bells(color):
    bell = ball(0, 23, 4, SUN) + shape("M0 0 Q11 0 11 13 L15 22 Q0 18 -15 22 L-11 13 Q-11 0 0 0Z", color)
    bell += line("M-5 7 V13", light(color), 3.5)
    stems = tube("M0 4 V-52 C0 -78 27 -78 27 -62 M0 -26 C-2 -62 -27 -62 -27 -48", STEM)
    return stems + leaf(STEM, 32, 15, 56) + place(bell, 27, -63) + place(bell, -27, -49)


def reeds(color):
    reed = tube("M0 4 V-72", STEM, 2) + tube("M0 -42 V-62", color, 11) + line("M-2 -48 V-61", light(color), 3)
    return (
        spray(STEM, [(48, 46)], 10, 2) + "".join(place(reed, 0, 0, *pose) for pose in [(-23, 0.9), (23, 0.85), (0, 1)])
    )


def coral(color):
    branches = "M0 4 V-66 M0 -14 Q-30 -14 -31 -42 M-17 -18 Q-15 -34 -17 -54 M0 -22 Q32 -20 32 -50 M0 -38 Q17 -40 17 -62"
    tips = [(0, -66), (-31, -42), (-17, -54), (32, -50), (17, -62)]
    return tube(branches, color, 8) + "".join(dot(x, y + 1, 2.5, light(color)) for x, y in tips)


def ivy(color):
    leaves = [(3, -8, 72), (-1, -20, -76), (-3, -36, 66), (1, -46, -62), (4, -54, 18)]
    return (
        tube("M0 4 C14 -18 -16 -30 4 -56", STEM) + "".join(leaf(color, 32
        + y // 8, 22, turn, x, y) for x, y, turn in leaves)
    )


def toadstool(color):
    cap = shape("M-36 -32 C-36 -78 36 -78 36 -32 Q0 -20 -36 -32Z", color)
    spots = "".join(dot(x, y, r, CREAM) for x, y, r in [(-19, -42, 6), (0, -55, 6), (19, -41, 7), (0, -36, 3)])
    return spray(STEM, [(66, 34)], 13, 2) + tube("M0 2 V-30", CREAM, 15) + cap + spots
