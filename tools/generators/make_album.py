#!/usr/bin/env python3
"""Draws the icons of the weed album: a plant in a pot with a face, and an ornament beside it.

Change a recipe here or a part in album/, and run the script; commit it together with its output.
"""

from pathlib import Path

from album import plants, pots
from album.ornaments import ORNAMENTS
from album.pen import INK, OUTLINE, place

FOLDER = Path(__file__).resolve().parents[2] / "assets/interface/album/icons"

COLORS = {
    # The thirteen colours of the field.
    "green": "4cc42c", "blue": "2f8fe6", "pink": "f04cb0", "purple": "9a3a9e", "orange": "f7921e",
    "red": "f53b30", "yellow": "dbe034", "pine": "1c7d4a", "navy": "3447b8", "indigo": "6a3cc4",
    "wine": "b8242c", "brown": "96592a", "grey": "b4b9c2",
    "mint": "7fe6b8", "teal": "1fb5a5", "sky": "8fd8ff", "lilac": "c3a4f5", "rose": "ffb3c8", "peach": "ffb489",
    "coral": "f2745b", "gold": "ffc53d", "cream": "fff1d0", "clay": "e08552", "wood": "d09c5e", "steel": "9fb0c8",
    "lime": "a5dd4a",
}  # fmt: skip

# Plant and its colour, pot and its colour, face, ornament; in the order of AlbumItem.csv.
RECIPES = """
sprout green pot clay smile sun | fan green vase mint gasp snooze | grass blue boot gold laugh drop
bells blue bowl sky smile rain | tulip pink pot cream smile heart | palm pink cup sky laugh bubbles
bush purple bowl cream smile cherries | curls purple hat lilac frown wizard | daisy orange barrel sky sleep moon
fern orange critter gold laugh glint | ivy red pot mint smile ladybird | rosette red critter lime gasp flame
daisy yellow basket wood laugh bee | fan yellow vase sky sleep note | bush pine boot wood smile drop
pine pine barrel wood sleep bird | curls navy shell sky smile bubbles | fern navy critter sky sleep moon
grass indigo cup rose sleep star | tulip indigo trophy gold sleep crown | willow wine rock steel smile cherries
cactus wine crate wood frown storm | curls brown cup cream smile heart | reeds brown boat coral frown acorn
willow grey teapot steel sleep glint | sprout mint boot coral smile snow | reeds teal critter wood sleep snooze
coral coral shell cream smile crown | bells gold barrel clay gasp bee | pine steel boat sky sleep cloud
ivy coral vase lime laugh butterfly | palm teal shell sky sleep note | topiary lilac boot rose smile sun
grass gold rock lilac gasp star | cactus lime trophy lilac smile crown | fern cream boat teal smile bird
curls steel teapot coral frown storm | bells coral vase gold smile glint | willow lime bowl peach gasp butterfly
bush peach crate sky laugh kite | fern sky pot lilac gasp snow | reeds gold hat wood smile bee
curls wood barrel sky frown anchor | cactus peach rock gold laugh note | toadstool pink bowl mint gasp bubbles
rosette lilac critter cream sleep moon | ivy clay boat steel frown anchor | rosette lime shell peach laugh star
tulip gold pot steel frown storm | fan wood crate cream smile cherries | coral sky shell rose gasp pearl
grass lime pot rose laugh butterfly | palm orange vase teal sleep sun | bush sky cup wood smile cloud
sprout teal critter lime laugh note | ivy cream basket sky smile kite | willow teal barrel lilac smile glint
grass cream critter clay frown snow | fan clay boat cream smile cloud | daisy rose teapot mint laugh ladybird
toadstool clay shell gold sleep wizard | rosette pink basket sky laugh rainbow | daisy cream cup lilac sleep snooze
tulip lilac rock coral gasp flame | palm green boat gold laugh kite | topiary navy hat sky smile bow
bells orange trophy peach gasp note | curls mint bowl sky sleep bubbles | ivy pine teapot gold gasp gear
willow gold basket clay smile bird | pine mint vase rose sleep rainbow | fern coral basket lime laugh bird
coral indigo barrel teal frown anchor | topiary green rock sky laugh clover | fan gold trophy gold laugh crown
"""


def draw(recipe):
    plant, plant_color, pot, pot_color, face, ornament = recipe.split()
    layers = [
        place(getattr(plants, plant)(COLORS[plant_color]), 64, 84),
        place(getattr(pots, pot)(COLORS[pot_color]) + pots.FACES[face], 64, 85),
        place(ORNAMENTS[ornament], 110, 18, 12),
    ]
    head = (
        '<svg xmlns="http://www.w3.org/2000/svg" width="192" height="192" viewBox="0 0 128 128" '
        f'stroke="#{INK}" stroke-width="{OUTLINE}" stroke-linejoin="round" stroke-linecap="round">'
    )
    return "\n  ".join([head, *layers]) + "\n</svg>\n"


def main():
    FOLDER.mkdir(parents=True, exist_ok=True)
    for number, recipe in enumerate(RECIPES.strip().replace("\n", "|").split("|"), 1):
        (FOLDER / f"{number}.svg").write_text(draw(recipe))


if __name__ == "__main__":
    main()
