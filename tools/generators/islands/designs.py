"""The islands, in the order in which they are played."""

from .design import Climate, Colour, Design
from .shapes import above, below, disc, dots, heart, oval, polygon, star, stripes, stroke

GREEN, BLUE, PINK, PLUM, ORANGE, RED, YELLOW, PINE, NAVY, VIOLET, WINE, BROWN, SILVER = Colour

TROPICS = Climate("f4dfa2", "7ccf4f", "Palm Palm Palm Bush Bush Rock", "Daisies Poppies GrassTufts")
COVE = Climate("fbecc0", "86d862", "Palm Palm Palm Rock Barrel Bush", "Poppies GrassTufts")
SPRING = Climate("f9e2bc", "94d95e", "CherryTree CherryTree Oak Bush Bush", "Daisies Asters Poppies")
FOREST = Climate("ead69c", "5fba55", "Fir Fir Oak Toadstool Toadstool Rock", "Daisies GrassTufts")
DESERT = Climate("f6cf8a", "c9c95a", "Cactus Cactus Sandstone Palm", "DryTufts Poppies")
AUTUMN = Climate("f0d9a0", "b5c24c", "Maple Maple Birch Pumpkin Toadstool", "DryTufts Poppies")
TWILIGHT = Climate("dcd0ee", "58c2a4", "Crystals Crystals Fir Basalt", "Asters Daisies", "Crag")
SNOW = Climate("b9d6ec", "e6f2fb", "SnowyFir SnowyFir SnowyFir IceBlock", "Pebbles DryTufts", "Iceberg")
ASH = Climate("a39aa6", "6fae5c", "Basalt Basalt Palm Crystals", "Pebbles Poppies", "Crag")


def clover():
    leaves = heart().scaled(1.5).moved(0, 1.85)
    three = leaves | leaves.turned(-100).mirrored()
    return Design(
        TROPICS,
        figure=[(GREEN, three | disc(0, 0, 1.25) | stroke(1.3, (0, -2.7), (0, 0)) | oval(0, -2.85, 1.15, 0.6))],
        details=[],
        sights=[("Hut", -1.6, -2.6), ("Parasol", 1.6, -2.7), ("Windmill", 0, 0.1), ("Campfire", 1.9, 1.4)],
        afloat=[("Sailboat", 2.6, -3.4)],
    )


def fish():
    body = oval(-0.6, -0.3, 2.85, 2.1)
    tail = polygon((1.7, -0.3), (3.2, 1.5), (2.85, -0.3), (3.2, -2.1)).grown(0.25)
    bands = (disc(-3, -0.3, 2.2).rim(0.45) | disc(-3, -0.3, 3.3).rim(0.5) | disc(-3, -0.3, 4.3).rim(0.45)) & body
    return Design(
        COVE,
        figure=[
            (BLUE, tail | polygon((-1.5, 1.4), (0.3, 2.9), (0.9, 1.2)).grown(0.25)),
            (GREEN, body | polygon((-0.9, -2), (-0.2, -3), (0.6, -3), (0.5, -2)).grown(0.3)),
        ],
        details=[(BLUE, bands - disc(0, -3.8, 2.2))],
        sights=[("Pond", -2.05, 0.2), ("Lighthouse", 1.9, 1.8), ("Sandcastle", -1.7, -2.9)],
        afloat=[("BellBuoy", 2, -3.2), ("Sailboat", -3.6, 2.4)],
    )


def sweetheart():
    return Design(
        SPRING,
        figure=[(GREEN, heart().scaled(3.4).moved(0, 0.1))],
        details=[
            (BLUE, heart().scaled(2.55).moved(0, 0.35)),
            (PINK, heart().scaled(1.9).moved(0, 0.45)),
            (GREEN, heart().scaled(0.75).moved(0, 0.5)),
        ],
        sights=[("Well", -1.7, -2.4), ("Parasol", 1.8, -2.3), ("Ruins", 0, 3.4)],
        afloat=[("Sailboat", 3.4, -2)],
    )


def butterfly():
    fore, hind = oval(2, 1.5, 1.9, 1.25, 45), oval(1.6, -1.35, 1.5, 1.05, -45)
    return Design(
        SPRING,
        figure=[
            (BLUE, hind.mirrored()),
            (PLUM, fore.mirrored()),
            (GREEN, stroke(1, (0, -2.9), (0, 1.2)) | disc(0, 1.6, 0.6)),
        ],
        details=[
            (PINK, (fore.grown(-0.4) | disc(1.8, -1.55, 0.5)).mirrored()),
            (BLUE, dots(0.42, (2.3, 1.85)).mirrored()),
            (GREEN, (dots(0.26, (1.45, 0.95)) | dots(0.24, (0.95, -0.75))).mirrored()),
        ],
        sights=[("Beehive", 3.1, -0.3), ("Beehive", -3.1, -0.3), ("Windmill", 0, 2.7)],
    )


def turtle():
    shell = oval(0, -0.2, 2.25, 2.25)
    head = oval(0, 2.35, 0.8, 0.9)
    flippers = oval(2.45, 1, 1.2, 0.55, -25) | oval(1.95, -2.3, 0.9, 0.5, -50)
    return Design(
        TROPICS,
        figure=[(GREEN, flippers.mirrored() | head | stroke(0.9, (0, -2.9), (0, -2))), (BLUE, shell)],
        details=[
            (PLUM, shell.grown(-0.35)),
            (ORANGE, (disc(0, 0, 0.55) | disc(1.28, 0, 0.48).around(6)).moved(0, -0.2)),
            (PLUM, disc(0.38, 2.6, 0.17).mirrored()),
        ],
        sights=[("StoneHead", -1.5, 2.3), ("StoneHead", 1.5, 2.3), ("TreasureChest", 2.8, -0.8), ("Hut", -2.9, -0.8)],
    )


def mushroom():
    cap = (oval(0, -0.1, 3.25, 3.05) & above(0.1)).grown(0.2)
    return Design(
        FOREST,
        figure=[
            (ORANGE, polygon((-1.1, -2.7), (1.1, -2.7), (0.8, 0), (-0.8, 0)).grown(0.3)),
            (PLUM, oval(0, -0.1, 2.8, 0.65)),
            (RED, cap),
            (GREEN, oval(0, -2.8, 2.1, 0.55)),
        ],
        details=[(PINK, dots(0.52, (-2.1, 0.8), (2.2, 0.9), (-0.9, 2.2), (1.1, 2.2)) | disc(0, 0.85, 0.62))],
        sights=[("ToadstoolHouse", -1.9, -1.5), ("Campfire", 1.8, -1.5), ("Tent", 3.2, 2.4)],
    )


def starfish():
    shape = star(5, 3.3, 1.75).turned(180).grown(0.3).moved(0, 0.25)
    return Design(
        DESERT,
        figure=[(ORANGE, shape)],
        details=[
            (GREEN, below(-2.3)),
            (YELLOW, star(5, 2.3, 1.2).turned(180).grown(0.1).moved(0, 0.25) & above(-1.75)),
            (RED, (disc(0, -1.35, 0.27) | disc(0, -2.1, 0.22)).around(5).moved(0, 0.25)),
        ],
        sights=[("Sandcastle", 0, 0.25), ("Parasol", 1.7, -1.9), ("Wreck", 0, 2.9)],
        afloat=[("BellBuoy", -2.4, -2.6)],
    )


def pineapple():
    fruit = oval(0, -1.1, 2.15, 2.2)
    lattice = stripes(1, 0.27).turned(45) | stripes(1, 0.27).turned(-45)
    return Design(
        TROPICS,
        figure=[
            (PINE, (oval(1.75, 1.6, 1.5, 0.5, 15) | oval(0, 2, 0.6, 1.25)).mirrored()),
            (GREEN, oval(1, 2, 1.5, 0.42, 50).mirrored()),
            (YELLOW, fruit),
        ],
        details=[(ORANGE, lattice & fruit)],
        sights=[("Totem", -2, -2.9), ("Totem", 2, -2.9), ("Hut", 2.7, 0.3), ("Campfire", -2.6, 0.3)],
        afloat=[("Sailboat", -3.6, -1.5)],
    )


def atoll():
    lagoon = disc(0, 0.45, 1.9) | stroke(2.4, (0, 0.5), (0, 4))
    ring = (oval(0, 0, 3.25, 3.05) - lagoon.grown(0.2)).grown(0.2)
    rainbow = zip((BLUE, PLUM, PINK, RED, ORANGE, YELLOW), (1.3, 2.1, 2.9, 3.7, 4.6, 5.5))
    return Design(
        COVE,
        figure=[(GREEN, ring)],
        details=[(colour, ring - disc(0, -3.6, reach)) for colour, reach in rainbow],
        sights=[("Lighthouse", 2.6, 3), ("Hut", -2.6, 3), ("Parasol", -2.3, -2.9)],
        afloat=[("Sailboat", 0, 0)],
    )


def whale():
    body = oval(-0.9, -1.3, 2.55, 1.95) | stroke(1.3, (0.6, -2), (1.9, -1.2), (2.3, 0)) | disc(1.1, -1.4, 1.2)
    flukes = (oval(0.6, 0, 0.8, 0.45, 40).mirrored()).moved(2.3, 0.9)
    spout = stroke(0.55, (0, 0.6), (0.1, 1.9), (0.6, 2.6), (1.2, 2.6)) | disc(1.3, 2.35, 0.42)
    return Design(
        SNOW,
        figure=[(BLUE, spout.mirrored().moved(-1.3, 0)), (NAVY, body | flukes)],
        details=[
            (BLUE, disc(-0.5, -4.4, 2.9)),
            (PINK, stroke(0.26, (-3.4, -1.3), (-2.6, -1.7), (-1.8, -1.6)) | disc(-1.3, -1.1, 0.25)),
            (YELLOW, disc(-2.05, -0.55, 0.32)),
        ],
        sights=[("Igloo", 2.3, -2.8), ("Snowman", 0.8, 0.8), ("Wreck", -3.2, 1)],
    )


def flower():
    petals = oval(0, 1.45, 0.72, 0.98).around(6).moved(0, 0.8)
    return Design(
        SPRING,
        figure=[
            (GREEN, oval(1.75, -2.25, 1.7, 0.7, 18).mirrored()),
            (PINE, stroke(0.7, (0, -3), (0, 0))),
            (PINK, petals),
            (PLUM, disc(0, 0.8, 1.35)),
        ],
        details=[(YELLOW, disc(0, 0.8, 1)), (PINE, stroke(0.2, (0, -2.8), (2.7, -1.95)).mirrored())],
        sights=[("Beehive", 0, 0.8), ("Windmill", 2.8, 0.8), ("Scarecrow", -2.6, -0.9)],
    )


def crescent():
    moon = (disc(-0.2, 0, 3.05) - disc(1.6, 1.3, 2.6)).grown(0.2)
    spark = star(5, 0.5, 0.24).grown(0.05)
    return Design(
        TWILIGHT,
        figure=[(NAVY, moon)],
        details=[
            (VIOLET, disc(0.2, 1, 3.4) - disc(0, -3.8, 2.1)),
            (YELLOW, disc(1.2, 1.05, 3.1)),
            (YELLOW, spark.moved(-2.65, 0.1) | spark.turned(20).moved(-1.65, -1.9) | spark.turned(40).moved(0.4, -2.6)),
        ],
        sights=[("Observatory", -3.2, 2.2), ("Tent", 2.4, -2.9), ("Campfire", -2.4, -2.8)],
        afloat=[("SeaSerpent", 1, 0.6)],
    )


def watermelon():
    whole = oval(0, 1.3, 3.5, 4.55)
    bite = dots(0.85, (1.2, 1.9), (2.1, 2.1))
    seed = oval(0, 0, 0.19, 0.34)
    seeds = seed.moved(0, -1.45) | seed.turned(30).moved(1.2, -0.85) | seed.turned(60).moved(1.85, 0.35)
    return Design(
        DESERT,
        figure=[(PINE, (whole & below(2)) - bite)],
        details=[
            (GREEN, whole.grown(-0.4)),
            (PINK, whole.grown(-0.75)),
            (RED, whole.grown(-1.05)),
            (NAVY, (seeds | seed.turned(15).moved(0.6, 0.2)).mirrored()),
        ],
        sights=[("Ruins", -1.6, 2.6), ("Well", -2.7, -2.2), ("Scarecrow", 2.7, -2.2)],
    )


def crab():
    shell = oval(0, -1.35, 2.3, 1.9)
    claw = disc(2.35, 2.05, 1.1) - polygon((2.3, 2), (1.3, 3.3), (2.5, 3.6))
    arm = stroke(0.75, (1.6, -0.4), (2.6, 0.4), (2.5, 1.3))
    legs = stroke(0.5, (2, -1), (3.2, -1)) | stroke(0.5, (1.9, -1.8), (2.8, -2), (3.1, -2.6))
    return Design(
        ASH,
        figure=[
            (ORANGE, (arm | legs).mirrored()),
            (WINE, claw.mirrored()),
            (RED, shell),
            (YELLOW, disc(0.7, 0.55, 0.55).mirrored()),
        ],
        details=[
            (ORANGE, disc(0, -4.6, 2.3)),
            (NAVY, disc(0.7, 0.6, 0.26).mirrored() | (disc(0, -0.6, 1.05).rim(0.28) & below(-1))),
            (PINK, disc(1.5, -0.9, 0.3).mirrored()),
        ],
        sights=[("Volcano", 0, 1.7), ("TreasureChest", -3.4, -0.1)],
    )


def balloon():
    envelope = disc(0, 0.75, 2.5) | polygon((-1.9, -0.7), (1.9, -0.7), (0.6, -2.1), (-0.6, -2.1)).grown(0.1)
    gores = zip((ORANGE, YELLOW, BLUE, VIOLET), (2.05, 1.5, 0.95, 0.35))
    return Design(
        AUTUMN,
        figure=[(RED, envelope), (ORANGE, stroke(1, (-0.45, -2.7), (0.45, -2.7)))],
        details=[*((colour, oval(0, 0.55, half, 2.75)) for colour, half in gores), (WINE, above(-2.3) & below(-1.8))],
        sights=[("Windmill", -2.4, -1.6), ("Tent", 2.4, -1.6), ("Scarecrow", 0, 0.7)],
        afloat=[("Sailboat", 3.6, 2.6)],
    )


def ice_cream():
    cone = polygon((0, -3), (2.1, 0), (-2.1, 0)).grown(0.35)
    waffle = stripes(0.9, 0.24).turned(55) | stripes(0.9, 0.24).turned(-55)
    scoops = disc(1.55, 0.6, 1.35).mirrored() | disc(0, 1.55, 1.5)
    return Design(
        COVE,
        figure=[
            (ORANGE, cone),
            (PINK, disc(-1.55, 0.6, 1.35)),
            (GREEN, disc(1.55, 0.6, 1.35)),
            (BROWN, disc(0, 1.55, 1.5) | dots(0.42, (-0.7, 0.2), (0, 0), (0.7, 0.2))),
        ],
        details=[
            (YELLOW, (waffle & below(-0.4)) - scoops),
            (WINE, disc(0, 2.5, 0.5)),
            (VIOLET, dots(0.18, (-2.2, 0.9), (-1.7, 0), (2.2, 0.9), (1.7, 0), (-0.6, 1.4), (0.5, 1))),
        ],
        sights=[("Parasol", -1.7, -2.3), ("Sandcastle", 1.8, -2.2), ("Lighthouse", 2.2, 2.5)],
        afloat=[("BellBuoy", -3.4, -1.6)],
    )


def owl():
    body = oval(0, -0.45, 2.65, 2.85) | polygon((0.6, 2), (2.4, 3), (2.2, 0.8)).grown(0.2).mirrored()
    return Design(
        AUTUMN,
        figure=[(BROWN, body), (WINE, oval(2.55, -1.2, 0.8, 1.6, 12).mirrored())],
        details=[
            (ORANGE, oval(0, -1.85, 1.45, 1.35)),
            (WINE, oval(0, -1.85, 1.2, 1.1) & stripes(0.62, 0.22, wave=0.1)),
            (PLUM, disc(1.1, 0.95, 1.15).mirrored()),
            (YELLOW, disc(1.1, 0.95, 0.9).mirrored()),
            (RED, polygon((-0.4, 0.1), (0.4, 0.1), (0, -0.7)).grown(0.05)),
        ],
        sights=[("Pond", -1.1, 0.95), ("Pond", 1.1, 0.95), ("Totem", 0, 2.9), ("ToadstoolHouse", 3, 1.2)],
    )


def snowflake():
    twigs = stroke(0.55, (0, 1.75), (0.7, 2.45)).mirrored()
    arms = (stroke(0.85, (0, 0), (0, 2.85)) | twigs).around(6)
    return Design(
        SNOW,
        figure=[(BLUE, arms | star(6, 2.3, 1.7))],
        details=[
            (SILVER, (stroke(0.5, (0, 0), (0, 3.1)) | twigs).around(6) - disc(0, -3.8, 2.1)),
            (NAVY, star(6, 1.4, 0.85).turned(30)),
        ],
        sights=[("Snowman", 0, 0), ("Igloo", 3, 0), ("Campfire", -2.9, 0)],
        afloat=[("SeaSerpent", -2.8, 3.6)],
    )


def rocket():
    hull = disc(-2.7, 0.1, 4.3) & disc(2.7, 0.1, 4.3) & above(-1.7)
    fins = polygon((1, 0.3), (2.9, -1.1), (3.1, -2.6), (1, -1.4)).grown(0.25).mirrored()
    return Design(
        ASH,
        figure=[(RED, fins), (ORANGE, oval(0, -2.2, 1.15, 1.15)), (SILVER, hull.grown(-0.1).grown(0.15))],
        details=[
            (YELLOW, oval(0, -2.1, 0.6, 0.75) & below(-1.7)),
            (WINE, above(2)),
            (NAVY, disc(0, 0.7, 0.9) | stroke(0.36, (-1.2, -1.1), (1.2, -1.1))),
            (BLUE, disc(0, 0.7, 0.6)),
        ],
        sights=[("Rocket", 2.2, 0.9), ("Volcano", -2.3, 1.1), ("Observatory", 1.6, 2.8)],
    )


def crown():
    half = [(0, -3), (2.6, -3), (2.95, 1.7), (1.5, -0.1), (0, 2.3)]
    jewels = zip((GREEN, BLUE, RED, VIOLET, PINK), (-2.1, -1.05, 0, 1.05, 2.1))
    return Design(
        SPRING._replace(shore="Oak CherryTree Crystals Bush Maple"),
        figure=[
            (PLUM, oval(0, 0, 2.5, 1.3)),
            (YELLOW, polygon(*half).grown(0.25).mirrored()),
            (SILVER, dots(0.55, (-2.9, 2.1), (0, 2.7), (2.9, 2.1))),
        ],
        details=[
            (BROWN, below(-2.8)),
            (WINE, above(-2.8) & below(-1.75)),
            (ORANGE, above(-1.75) & below(-1.45)),
            *((colour, disc(x, -2.27, 0.36)) for colour, x in jewels),
            (NAVY, star(4, 1.15, 0.8).moved(0, -0.1)),
            (PINE, star(4, 0.55, 0.39).moved(2.1, -0.6).mirrored()),
        ],
        sights=[("Keep", 0, -0.1), ("TreasureChest", -1.5, 1.7), ("Ruins", 3.5, -0.8), ("Lighthouse", -3.5, -0.8)],
        afloat=[("SeaSerpent", 1.6, 3.4)],
    )


DESIGNS = [
    *(clover, fish, sweetheart, butterfly, turtle, mushroom, starfish, pineapple, atoll, whale),
    *(flower, crescent, watermelon, crab, balloon, ice_cream, owl, snowflake, rocket, crown),
]
