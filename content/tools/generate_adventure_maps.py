#!/usr/bin/env python3
"""Writes the pack's two authored adventure maps, levels/AdventureLevel.json (the old map) and
levels/AdventureLevelNew.json (the new one), in the type-tagged form the game reads and writes.

Each map is a column of five zones. A zone is a block of rows of cells; its gate stands in the row
below its first row, in the middle column, and the first row of the next zone lies two rows above
the zone's top row, in the same columns, so that a cell of one zone touches the cell above it in
the next. Every cell starts Locked (the game opens the first row of zone 1); only zone 1's gate is
open. The cell kinds of each zone come from its pattern; the premium cells are listed per zone.
Every (cell kind, premium flag) the maps hold must have an entry in the zone's rewards config
(configs/1.0/global/AdventureRewardsConfig*.json). Pure Python; run from anywhere:

    python3 content/tools/generate_adventure_maps.py
"""
import json
from pathlib import Path

CONTENT = Path(__file__).resolve().parent.parent

GEM, ELIXIR, PAGE, SCROLLS, JETTONS, CRYSTAL = 30, 32, 33, 34, 35, 36
WOODEN, IRON, FORGED, SILVER, GOLD, ROYAL = 37, 38, 39, 40, 41, 42
COMMON, UNCOMMON, RARE, LEGENDARY, MAGIC = 43, 44, 45, 46, 47
POTION1, POTION4, POTION12 = 48, 49, 50
GATE, DECORATION = 31, 24
LOCKED, UNLOCKED = 0, 3

ENTITY = "Runtime.Adventure.Data.AdventureEntity, Runtime"
GATE_TYPE = "Runtime.Adventure.Data.BaseAdventureEntity, Runtime"
DECORATION_TYPE = "Runtime.Adventure.Data.AdventureDecorationEntity, Runtime"


def position(x, y):
    return {"x": x, "y": y}


def cells_of(x, y):
    return {"$type": "List<int2>", "$values": [position(x, y)]}


def cell(x, y, kind, premium):
    return {"$type": ENTITY, "State": LOCKED, "EntityType": kind, "GridPosition": position(x, y),
            "Cells": cells_of(x, y), "IsPremium": premium, "LocalId": f"{x}_{y}"}


def build(columns, rows, patterns, premiums, decorations):
    """patterns[zone - 1]: one list of kinds per row (bottom first), as wide as `columns`."""
    zones, gates, decos = {"$type": "Map<int,Map<string,AdventureEntity>>"}, \
        {"$type": "Map<int,BaseAdventureEntity>"}, {"$type": "Map<int,List<AdventureDecorationEntity>>"}
    bottom = 2
    for zone, pattern in enumerate(patterns, start=1):
        assert len(pattern) == rows and all(len(row) == len(columns) for row in pattern)
        zone_cells = {"$type": "Map<string,AdventureEntity>"}
        for row_index, row in enumerate(pattern):
            y = bottom + row_index
            for x, kind in zip(columns, row):
                zone_cells[f"{x}_{y}"] = cell(x, y, kind, (x, row_index) in premiums[zone - 1])
        zones[str(zone)] = zone_cells
        gates[str(zone)] = {"$type": GATE_TYPE, "State": UNLOCKED if zone == 1 else LOCKED,
                            "EntityType": GATE, "GridPosition": position(5, bottom - 1),
                            "Cells": cells_of(5, bottom - 1), "LocalId": f"5_{bottom - 1}"}
        values = []
        for x, row_index, deco in decorations[zone - 1]:
            y = bottom + row_index
            values.append({"$type": DECORATION_TYPE, "State": LOCKED, "EntityType": DECORATION,
                           "GridPosition": position(x, y), "Cells": cells_of(x, y),
                           "DecorationType": deco, "LocalId": f"{x}_{y}"})
        decos[str(zone)] = {"$type": "List<AdventureDecorationEntity>", "$values": values}
        bottom += rows + 1
    # Two rows above the last zone for the bonus rewards, and one more.
    size = position(11, bottom + 2)
    return {"$type": "Runtime.Adventure.Data.AdventureLevelData, Runtime", "FieldSize": size,
            "ZoneEntities": zones, "ZoneGates": gates, "Decorations": decos}


OLD_PATTERNS = [
    [[GEM, ELIXIR, GEM, WOODEN, GEM, ELIXIR, GEM],
     [ELIXIR, COMMON, JETTONS, GEM, PAGE, COMMON, ELIXIR],
     [GEM, POTION1, ELIXIR, IRON, ELIXIR, SCROLLS, GEM]],
    [[ELIXIR, GEM, SCROLLS, GEM, JETTONS, GEM, ELIXIR],
     [COMMON, ELIXIR, UNCOMMON, FORGED, UNCOMMON, ELIXIR, COMMON],
     [GEM, PAGE, GEM, POTION1, GEM, CRYSTAL, GEM]],
    [[JETTONS, GEM, ELIXIR, SILVER, ELIXIR, GEM, JETTONS],
     [ELIXIR, UNCOMMON, GEM, RARE, GEM, UNCOMMON, ELIXIR],
     [CRYSTAL, GEM, POTION4, GEM, SCROLLS, GEM, PAGE]],
    [[GEM, CRYSTAL, ELIXIR, GOLD, ELIXIR, CRYSTAL, GEM],
     [RARE, GEM, JETTONS, LEGENDARY, JETTONS, GEM, RARE],
     [ELIXIR, SCROLLS, GEM, POTION4, GEM, PAGE, ELIXIR]],
    [[ELIXIR, GEM, CRYSTAL, ROYAL, CRYSTAL, GEM, ELIXIR],
     [LEGENDARY, JETTONS, GEM, MAGIC, GEM, SCROLLS, LEGENDARY],
     [GEM, PAGE, ELIXIR, POTION12, ELIXIR, JETTONS, GEM]],
]
# (x, row) of the premium cells of each zone.
OLD_PREMIUMS = [
    {(5, 1), (8, 2)},
    {(2, 1), (5, 2), (7, 0)},
    {(5, 1), (3, 2)},
    {(5, 1), (2, 2), (8, 0)},
    {(5, 1), (5, 2), (3, 0)},
]
OLD_DECORATIONS = [
    [(0, 0, 1), (10, 2, 2)],
    [(0, 1, 3), (10, 0, 4)],
    [(0, 2, 5), (10, 1, 6)],
    [(0, 0, 7), (10, 2, 8)],
    [(0, 1, 9), (10, 0, 10), (10, 2, 11)],
]

NEW_PATTERNS = [
    [[GEM, ELIXIR, WOODEN, GEM, ELIXIR, GEM, WOODEN, ELIXIR, GEM],
     [ELIXIR, COMMON, GEM, JETTONS, POTION1, PAGE, GEM, COMMON, ELIXIR],
     [GEM, SCROLLS, ELIXIR, GEM, IRON, GEM, ELIXIR, CRYSTAL, GEM],
     [ELIXIR, GEM, COMMON, ELIXIR, GEM, ELIXIR, UNCOMMON, GEM, ELIXIR]],
    [[GEM, ELIXIR, GEM, UNCOMMON, FORGED, UNCOMMON, GEM, ELIXIR, GEM],
     [JETTONS, GEM, PAGE, ELIXIR, GEM, ELIXIR, SCROLLS, GEM, JETTONS],
     [ELIXIR, CRYSTAL, GEM, POTION1, RARE, POTION4, GEM, CRYSTAL, ELIXIR],
     [GEM, ELIXIR, UNCOMMON, GEM, SILVER, GEM, UNCOMMON, ELIXIR, GEM]],
    [[ELIXIR, GEM, JETTONS, GEM, ELIXIR, GEM, JETTONS, GEM, ELIXIR],
     [RARE, ELIXIR, GEM, CRYSTAL, GOLD, CRYSTAL, GEM, ELIXIR, RARE],
     [GEM, PAGE, ELIXIR, GEM, POTION4, GEM, ELIXIR, SCROLLS, GEM],
     [ELIXIR, GEM, RARE, ELIXIR, LEGENDARY, ELIXIR, RARE, GEM, ELIXIR]],
    [[GEM, CRYSTAL, GEM, ELIXIR, GOLD, ELIXIR, GEM, CRYSTAL, GEM],
     [ELIXIR, GEM, LEGENDARY, GEM, JETTONS, GEM, LEGENDARY, GEM, ELIXIR],
     [SCROLLS, ELIXIR, GEM, PAGE, POTION12, PAGE, GEM, ELIXIR, SCROLLS],
     [GEM, JETTONS, ELIXIR, GEM, ROYAL, GEM, ELIXIR, JETTONS, GEM]],
    [[ELIXIR, GEM, CRYSTAL, GEM, ELIXIR, GEM, CRYSTAL, GEM, ELIXIR],
     [LEGENDARY, ELIXIR, GEM, MAGIC, ROYAL, MAGIC, GEM, ELIXIR, LEGENDARY],
     [GEM, SCROLLS, ELIXIR, JETTONS, POTION12, JETTONS, ELIXIR, PAGE, GEM],
     [CRYSTAL, GEM, ELIXIR, GEM, MAGIC, GEM, ELIXIR, GEM, CRYSTAL]],
]
NEW_PREMIUMS = [
    {(5, 2), (2, 1), (8, 3)},
    {(5, 0), (5, 2), (1, 3)},
    {(5, 1), (5, 3), (9, 0)},
    {(5, 2), (5, 3), (3, 1)},
    {(4, 1), (6, 1), (5, 3)},
]
NEW_DECORATIONS = [
    [(0, 0, 1), (10, 3, 6)],
    [(0, 2, 2), (10, 1, 7)],
    [(0, 1, 3), (10, 0, 8), (0, 3, 9)],
    [(0, 3, 4), (10, 2, 10)],
    [(0, 0, 5), (10, 1, 11)],
]


def write(name, level):
    path = CONTENT / "levels" / name
    path.write_text(json.dumps(level, separators=(",", ":")) + "\n", encoding="utf-8")


if __name__ == "__main__":
    write("AdventureLevel.json", build(list(range(2, 9)), 3, OLD_PATTERNS, OLD_PREMIUMS, OLD_DECORATIONS))
    write("AdventureLevelNew.json",
          build(list(range(1, 10)), 4, NEW_PATTERNS, NEW_PREMIUMS, NEW_DECORATIONS))
