#!/usr/bin/env python3
"""Writes the tables that follow a curve: prices, upgrades, island targets, machine and store levels.

Change a curve here and run the script; commit it together with its output. The other tables are written by hand.
"""

import csv
import math
from itertools import accumulate
from pathlib import Path
from typing import NamedTuple

ASSETS = Path(__file__).resolve().parents[2] / "assets"

MAX_WEED_LEVEL = 100
MAX_UPGRADE_LEVEL = 100
MAX_PRICE_LEVEL = 100
MAX_SPEED_LEVEL = 50
MAX_STORE_LEVEL = 20
LAST_TARGET_ISLAND = 41


class Machine(NamedTuple):
    """The values that a machine's curves pass through."""

    price_addition: float  # at level 1
    price_costs: tuple  # at levels 1, 2, 50 and 100
    speed_rates: tuple  # at levels 1, 2 and 50
    speed_costs: tuple  # at levels 1, 2 and 50
    price_gains: tuple = (0.5836, 0.9986)  # what levels 50 and 100 add to the price addition


# The reference curves of the five machines. The shipped machines follow them, except that their last price levels
# cost LATE_PRICE_FACTOR times as much, so that they last past island 40: a thrifty player would otherwise have nothing
# left to buy on the last islands.
MACHINES = [
    Machine(0.0, (49, 75, 4453, 29195), (4, 4.07, 6.29), (49, 124, 69292)),
    Machine(2.5, (62, 87, 7466, 39688), (2.25, 2.3, 9.09), (62, 146, 119109)),
    Machine(3.0, (66, 93, 11500, 70578), (2.25, 2.4, 9.09), (66, 155, 400000)),
    Machine(3.5, (82, 115, 14300, 87850), (2.25, 2.4, 9.09), (82, 193, 600000)),
    Machine(4.0, (87, 122, 16200, 99489), (2.25, 2.4, 9.09), (87, 205, 800000)),
]
LATE_PRICE_FACTOR = 4

# The machine panel shows the time per item to a tenth of a second, so each speed level of a shipped machine takes a
# tenth off. On its reference curve the bagger stays within 0.3 and 0.19 seconds for all 50 levels, and the panel would
# show most of them as no change at all; so the shipped machines have fewer, visible levels, the bagger's first ones
# slower than its reference ever was.
SHIPPED_SPEED_LEVELS = 11
SPEED_STEP = 0.1
MACHINE_TIMES = (1.2, 3, 3, 3, 3)  # seconds per item at a speed rate of 1: MachineTime in MachineAreaConfigSo
FASTEST_TIMES = (0.1, 0.3, 0.3, 0.3, 0.3)

# No machine uses this one; it is the plain curve that the five were tuned against.
REFERENCE_MACHINE = Machine(0.0, (5, 7, 8539, 28547), (1, 1.02, 1.99), (5, 11, 40871), (0.5833, 1))

# Speed comes early and cheaply, since it sets the pace of the first islands; its last levels soak up late riches.
SPEED_RATE_EXPONENT = 1.2
SPEED_COST_EXPONENT = 4

# (level, value) corners. Weed hardens quickly over the 13 colours and gently after that; at level 100 it equals the
# strength of a fully upgraded player.
HARDNESS = [(0, 8), (13, 138), (100, 420)]
WALK_SPEED_FACTOR = [(0, 1.25), (10, 1.85), (30, 2.15), (100, 2.4)]
BLADE_SIZE_FACTOR = [(0, 1.0), (10, 1.6), (30, 2.0), (100, 2.3)]


def interpolate(corners, level):
    """The value at a level on the straight lines between the corners."""
    for (x0, y0), (x1, y1) in zip(corners, corners[1:]):
        if level <= x1:
            return y0 + (y1 - y0) * (level - x0) / (x1 - x0)
    raise ValueError(f"level {level} lies beyond the last corner")


def solve_exponent(function, wanted):
    """The exponent at which a monotonic function takes the wanted value."""
    low, high = 1.01, 8.0
    rising = function(high) > function(low)
    for _ in range(60):
        middle = (low + high) / 2
        if (function(middle) < wanted) == rising:
            low = middle
        else:
            high = middle
    return low


def bent_line(values, exponent, level):
    """The line through the values of levels 1 and 2, bent by a power so that it meets the value of level 50."""
    first, second, fiftieth = values
    slope, steps = second - first, level - 1
    bend = (fiftieth - first - 49 * slope) / (49**exponent - 49)
    return first + slope * steps + bend * (steps**exponent - steps)


def price_gain(machine, level):
    """What a machine's price levels add: big steps first, easing to an even step from level 50 on."""
    gain_at_50, gain_at_100 = machine.price_gains
    first_step, even_step = 0.0179, (gain_at_100 - gain_at_50) / 50

    def gain(exponent, steps):
        return sum(even_step + (first_step - even_step) * max(0, 1 - step / 49) ** exponent for step in range(steps))

    return gain(solve_exponent(lambda exponent: gain(exponent, 49), gain_at_50), level - 1)


def machine_rows(machine, speeds=None):
    """The levels of a machine; `speeds` takes the place of the speed levels of its curves."""
    *early_costs, last_cost = machine.price_costs
    cost_exponent = solve_exponent(lambda exponent: bent_line(early_costs, exponent, MAX_PRICE_LEVEL), last_cost)
    for level in range(1, MAX_PRICE_LEVEL + 1):
        row = {
            "PriceLevelID": level,
            "PriceAddition": round(machine.price_addition + price_gain(machine, level), 4),
            "PriceLevelUpConsume": round(bent_line(early_costs, cost_exponent, level)),
        }
        if speeds is not None:
            row |= speeds[level - 1] if level <= len(speeds) else {}
        elif level <= MAX_SPEED_LEVEL:
            row["SpeedLevelID"] = level
            row["SpeedRate"] = round(bent_line(machine.speed_rates, SPEED_RATE_EXPONENT, level), 2)
            row["SpeedLevelUpConsume"] = round(bent_line(machine.speed_costs, SPEED_COST_EXPONENT, level))
        yield row


def shipped_speeds(number, machine):
    """Speed levels a tenth of a second apart. The step to a time costs what the reference curve asked for the tenth
    before it, which keeps a thrifty player about as fast as the reference's finer steps did, and never less than the
    reference's first level: that is all that the bagger's slow first levels cost. The last step costs the rest of the
    reference, so that the speed levels still soak up as much of the late riches."""
    time = MACHINE_TIMES[number - 1]
    reference = [row for row in machine_rows(machine) if "SpeedRate" in row]
    spent = [0, *accumulate(row["SpeedLevelUpConsume"] for row in reference)]

    def spent_below(seconds):
        """What the reference curve had asked once its time per item was below `seconds`; all of it if it never was."""
        return next((spent[at] for at, row in enumerate(reference) if time / row["SpeedRate"] < seconds), spent[-1])

    first = FASTEST_TIMES[number - 1] + SPEED_STEP * (SHIPPED_SPEED_LEVELS - 1)
    speeds = []
    for level in range(1, SHIPPED_SPEED_LEVELS + 1):
        seconds = round(first - SPEED_STEP * (level - 1), 1)
        rate = round(time / seconds, 4)
        assert f"{time / rate:.1f}" == f"{seconds:.1f}", f"machine {number} would show level {level} wrongly"
        reached = spent_below(seconds) if level < SHIPPED_SPEED_LEVELS - 1 else spent[-1]
        cost = max(reached - spent_below(seconds + SPEED_STEP), reference[0]["SpeedLevelUpConsume"])
        speeds.append({"SpeedLevelID": level, "SpeedRate": rate, "SpeedLevelUpConsume": cost})
    return speeds


# The published store sizes: even steps from 20 to 499, but rounded by hand, so no formula gives all of them.
REFERENCE_STORE_AMOUNTS = (20, 45, 70, 96, 121, 146, 171, 196, 222, 247, 272, 297, 322, 348, 373, 398, 423, 448, 474, 499)


def store_rows(amounts, costs):
    """Even steps between the costs of the first and the last level, and between the amounts unless they are listed."""
    for level in range(1, MAX_STORE_LEVEL + 1):
        amount, cost = (
            interpolate([(1, ends[0]), (MAX_STORE_LEVEL, ends[-1])], level) if len(ends) == 2 else ends[level - 1]
            for ends in (amounts, costs)
        )
        yield {"LevelID": level, "StoreAmount": round(amount), "LevelUpConsume": round(cost)}


def target_rows():
    opening = {
        1: ("CollectA", 103, 0, 0, 0),
        2: ("CollectB", 0, 20, 0, 0),
        3: ("CollectC", 0, 0, 240, 0),
        4: ("CollectD", 0, 0, 222, 222),
    }
    for island in range(1, LAST_TARGET_ISLAND + 1):
        each = 311 + 80 * (island - 5)
        kind, *amounts = opening.get(island, ("CollectD", 0, 0, each, each))
        row = {"LevelID": island, "TargetType": kind}
        yield row | {f"CollectItem{item}Amount": amount for item, amount in zip("ABCD", amounts)}


def upgrade_price(level, first, growth, exponent):
    """A price that starts at `first` on level 1, rounded to what reads well on a button."""
    if level == 0:
        return 0
    price = first + growth * (level**exponent - 1)
    unit = 10 if price < 2000 else 100
    return round(price / unit) * unit


def scale_for(factor):
    """The game turns a scale column into the factor 1 + atan(scale); this is the way back."""
    return round(math.tan(factor - 1), 3)


def upgrade_rows():
    total_price = 0
    for level in range(MAX_UPGRADE_LEVEL + 1):
        strength = 5 + level
        row = {
            "ResID": level,
            "Level": level,
            "WeedHardness": round(interpolate(HARDNESS, level)),
            "Power": strength,
            "PowerPrice": upgrade_price(level, 50, 20, 1.7),
            "Speed": strength,
            "SpeedrPrice": upgrade_price(level, 80, 25, 1.7),
            "FanSize": strength,
            "FanSizePrice": upgrade_price(level, 100, 30, 1.7),
            "FanSizeScale": scale_for(interpolate(BLADE_SIZE_FACTOR, level)),
            "FanSpeed": strength,
            "FanSpeedPrice": upgrade_price(level, 60, 20, 1.7),
            "FanSpeedScale": scale_for(interpolate(WALK_SPEED_FACTOR, level)),
            "BackpackCapacityPrice": upgrade_price(level, 150, 50, 1.7),
            # The panel crosses these two: the first buys vehicle capacity, the second vehicle speed.
            "TruckSpeedPrice": upgrade_price(level, 300, 120, 2),
            "TruckCapacityPrice": upgrade_price(level, 150, 60, 2),
            "TruckFansizePrice": upgrade_price(level, 200, 90, 2),
        }
        total_price += sum(value for column, value in row.items() if column.endswith("Price"))
        yield row | {"TotalCoin": total_price, "TotalCount": 4 * strength}


def weed_price_rows():
    for level in range(1, MAX_WEED_LEVEL + 1):
        yield {"level": level, "price": level + 2}


def write_csv(name, rows):
    rows = list(rows)
    with open(ASSETS / "tables" / f"{name}.csv", "w", newline="", encoding="utf-8") as file:
        writer = csv.DictWriter(file, rows[0].keys(), lineterminator="\n")
        writer.writeheader()
        writer.writerows(rows)


def write_config(name, field, rows):
    lines = ["# Written by tools/generators/make_tables.py.", f"{field}:"]
    lines += ["  - {" + ", ".join(f"{key}: {value}" for key, value in row.items()) + "}" for row in rows]
    (ASSETS / "config" / f"{name}.config.yaml").write_text("\n".join(lines) + "\n", encoding="utf-8")


def main():
    write_csv("WeedLevelPrice", weed_price_rows())
    write_csv("UpgradeData", upgrade_rows())
    write_config("LevelTargetDataSo", "LevelTargetDatas", target_rows())
    write_config("stores/Store", "StoreAreaDatas", store_rows((300, 1250), (100, 1905)))
    write_config("stores/ReferenceStore", "StoreAreaDatas", store_rows(REFERENCE_STORE_AMOUNTS, (100, 1900)))
    write_config("machines/ReferenceMachine", "MachineDatas", machine_rows(REFERENCE_MACHINE))
    for number, machine in enumerate(MACHINES, start=1):
        write_config(f"machines/ReferenceMachine{number}", "MachineDatas", machine_rows(machine))
        *early, last = machine.price_costs
        shipped = machine._replace(price_costs=(*early, last * LATE_PRICE_FACTOR))
        write_config(f"machines/Machine{number}", "MachineDatas", machine_rows(shipped, shipped_speeds(number, machine)))


if __name__ == "__main__":
    main()
