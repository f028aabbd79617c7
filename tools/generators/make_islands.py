#!/usr/bin/env python3
"""Writes the islands: their level sprites, ground, prefabs and pictures for the island map.

Change a design in islands/designs.py and run the script; commit it together with its output. Nothing is written
unless every island can be played.
"""

import sys
from multiprocessing import Pool

from islands import checks, content, map_picture
from islands.designs import DESIGNS
from islands.layout import ASSETS, Layout


def main():
    with Pool() as pool:
        layouts = pool.map(Layout, range(1, len(DESIGNS) + 1))
        faults = sum(pool.map(checks.faults_of, layouts), []) + checks.colour_faults(layouts)
    if faults:
        sys.exit("\n".join(faults))

    files = content.map_files(layouts)
    for layout in layouts:
        files |= content.island_files(layout) | map_picture.picture_files(layout)
        print(f"{layout.name} {layout.title:11} {len(layout.plants)} plants, {len(layout.props)} props")
    for name, data in files.items():
        path = ASSETS / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data if isinstance(data, bytes) else data.encode())


if __name__ == "__main__":
    main()
