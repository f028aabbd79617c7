"""What an island's design is made of."""

from enum import Enum
from typing import NamedTuple


class Colour(Enum):
    """The plant colours by their keys, from the softest to the hardest."""

    GREEN = "28a60c"
    BLUE = "106ebe"
    PINK = "d91095"
    PLUM = "510050"
    ORANGE = "de7800"
    RED = "ff0000"
    YELLOW = "bcc926"
    PINE = "00542a"
    NAVY = "000082"
    VIOLET = "390080"
    WINE = "a20000"
    BROWN = "673300"
    SILVER = "a2a2a2"


class Climate(NamedTuple):
    """The colours of the ground, and what is strewn along the shore."""

    sand: str
    lawn: str
    shore: str  # props, of which those named twice are twice as common
    litter: str  # small models that can be walked over
    offshore: str = "Reef Stack"


class Design(NamedTuple):
    """Drawn about the origin, within 3.5 to either side and 3.2 up and down. The bridge arrives at the bottom."""

    climate: Climate
    figure: list  # (colour, shape), later ones on top; together they are the field, and the land is grown round it
    details: list  # (colour, shape), painted only where the figure is
    sights: list  # (prop, x, y); one that is outside the figure gets a cape of its own
    afloat: list = []  # (prop, x, y), moved to just off the shore
