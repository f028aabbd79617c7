#!/usr/bin/env python3
"""Writes the two atlases of the machine panels: each machine with its product, and each product with its price."""

import re
from pathlib import Path

INTERFACE = Path(__file__).resolve().parents[2] / "assets" / "interface"
INK = "#22304a"
TEAL = ("#1fb5a5", "#12857f")
BLUE = ("#3f8cf0", "#2a62c0")
CORAL = ("#f2644b", "#c13f35")
SUN = ("#ffc53d", "#e08f1c")
CREAM = ("#fff6e0", "#e3c896")
LEAF = ("#6fd043", "#3fa233")
WOOD = ("#d9a066", "#a86f3f")
TOBACCO = ("#a06a3c", "#74482a")
STEEL = ("#8394b0", "#4a5a7a")


def block(x, y, width, height, colors, radius=10):
    """A rounded box with an outline and a darker lower lip."""
    face, lip = colors
    box = f'x="{x}" y="{y}" width="{width}" rx="{radius}"'
    return [
        f'<rect {box} height="{height}" fill="{lip}" stroke="{INK}" stroke-width="14"/>',
        f'<rect {box} height="{height}" fill="{lip}"/>',
        f'<rect {box} height="{round(height * 0.76)}" fill="{face}"/>',
    ]


def shape(path, color):
    return [f'<path d="{path}" fill="{INK}" stroke="{INK}" stroke-width="14"/>', f'<path d="{path}" fill="{color}"/>']


def line(path, color="#ffffff", width=6):
    return [f'<path d="{path}" fill="none" stroke="{color}" stroke-width="{width}"/>']


def lamp(x, y, color, radius=8):
    return [f'<circle cx="{x}" cy="{y}" r="{radius}" fill="{color}" stroke="{INK}" stroke-width="5"/>']


def icon(name, x, y, size):
    """One of the interface's icons, with its top left corner at a point."""
    body = re.sub(r"</?svg[^>]*>", "", (INTERFACE / "icons" / f"{name}.svg").read_text())
    return [f'<g transform="translate({x} {y}) scale({size / 128:.3f})">', body.strip(), "</g>"]


def bagger():
    return (
        shape("M62 52 Q64 24 88 30 Q98 8 120 16 Q142 10 150 32 Q172 28 174 52 Z", LEAF[0])
        + line("M92 46 L100 34 M122 46 V30 M146 48 L152 40", LEAF[1])
        + shape("M58 62 H178 L138 116 H98 Z", SUN[0])
        + block(44, 52, 148, 18, CREAM, 9)
        + block(34, 120, 168, 82, TEAL, 20)
        + line("M48 148 Q48 134 64 134")
        + block(92, 152, 52, 48, STEEL)
        + lamp(62, 172, CORAL[0])
        + lamp(176, 144, SUN[0])
    )


def box_press():
    return (
        block(98, 14, 40, 30, CORAL)
        + block(44, 70, 24, 110, CREAM, 4)
        + block(168, 70, 24, 110, CREAM, 4)
        + block(109, 76, 18, 28, STEEL, 2)
        + block(86, 102, 64, 14, SUN, 5)
        + block(92, 138, 52, 40, WOOD, 4)
        + line("M118 141 V154", CREAM[0], 9)
        + block(28, 44, 180, 38, BLUE, 14)
        + line("M42 60 Q42 54 52 54 H70")
        + block(28, 178, 180, 26, BLUE)
    )


def cigar_roller():
    return (
        lamp(88, 20, "#ffffff", 13)
        + block(42, 40, 32, 100, TOBACCO, 14)
        + block(42, 78, 32, 10, CREAM, 2)
        + block(92, 78, 100, 66, LEAF, 16)
        + line("M118 82 L108 138 M146 82 L136 138 M172 82 L162 138", LEAF[1], 5)
        + block(186, 70, 16, 80, CREAM, 7)
        + block(28, 136, 180, 66, CORAL, 18)
        + line("M42 160 Q42 148 58 148")
        + lamp(84, 166, SUN[0])
        + lamp(112, 166, LEAF[0])
    )


MACHINES = {
    1: (bagger, "IconBagItem"),
    2: (box_press, "IconBoxItem"),
    3: (cigar_roller, "IconCigarItem"),
    4: (box_press, "IconBoxItem"),
    5: (cigar_roller, "IconCigarItem"),
}


def write(folder, name, size, parts):
    path = INTERFACE / "machines" / folder / f"{name}.svg"
    path.parent.mkdir(parents=True, exist_ok=True)
    root = (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 {size} {size}" '
        'stroke-linejoin="round" stroke-linecap="round">'
    )
    path.write_text("\n  ".join([root, *parts]) + "\n</svg>\n")


def main():
    for number, (draw, product) in MACHINES.items():
        plinth = block(12, 208, 212, 24, STEEL)
        write("pictures", f"Machine_{number}", 256, draw() + plinth + icon(product, 156, 156, 98))
        price = icon(product, 0, 4, 110) + icon("IconDollar", 66, 66, 62)
        write("prices", f"Machine_{number}_False", 128, price)
        write("prices", f"Machine_{number}_True", 128, price + icon("IconStar", 76, 0, 52))


if __name__ == "__main__":
    main()
