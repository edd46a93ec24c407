#!/usr/bin/env python3
"""Writes the pack's placeholder icons: one small PNG per name, a coloured disc on a transparent
background, the colour derived from the name. Run from anywhere; the files go to content/sprites/.

    python3 content/tools/generate_sprites.py
"""
import hashlib
import struct
import zlib
from pathlib import Path

SIZE = 64

ICONS = [
    # reward and resource icons
    "game.header-panel.icon.gem", "core_icon_resource_crystall", "resource_tome",
    "game.header-panel.icon.potion 1", "main_elixir", "time_potion", "time_potion_instant",
    "random_cards", "no_ads_reward", "game.button.white.gold", "main_coins",
    "game.header-panel.icon.key", "game.header-panel.icon.crown", "worker_icon", "jettons-icon",
    "main_jettons", "game.header-panel.icon.scroll", "skill_level_small", "temporaryNoAds",
    "doubleIncomeWithNoAds", "dynamiteIcon", "compassIcon", "Shop.Slot.Icon.5", "Shop.Slot.Icon.6",
    "hammerIcon",
    # chest-opening icons
    "gem_openchest_icon", "elixir_openchest_icon", "time_potion_openchest_icon",
    "time_potion_instant_big", "random_cards_openchest_icon", "no_ads_reward_openchest_icon",
    "coins_openchest_icon", "keys_openchest_icon", "crowns_openchest_icon", "jettons_openchest_icon",
    "mystery_page_openchest_icon", "scroll_openchest_icon", "worker_openchest_icon",
    "crystal_openchest_icon", "collectAllIcon",
    # resource sprites of the player's records
    "resource_magic", "resource_mystery_page", "resource_coin", "resource_coin_event",
    "resource_scroll", "resource_ruby", "resource_elixir", "resource_elixir_event",
    "resource_card_random", "resource_crystal",
]

# The card rarity icons live in one atlas.
ATLAS = ["common", "uncommon", "rare", "epic", "legendary", "mythical", "magical"]


def file_name(name):
    return name.replace(" ", "_") + ".png"


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def disc_png(name, square=False):
    digest = hashlib.sha256(name.encode("utf-8")).digest()
    red, green, blue = 64 + digest[0] % 192, 64 + digest[1] % 192, 64 + digest[2] % 192
    rows = []
    centre, radius = (SIZE - 1) / 2, SIZE / 2 - 2
    for y in range(SIZE):
        row = bytearray([0])  # no filter
        for x in range(SIZE):
            inside = square or (x - centre) ** 2 + (y - centre) ** 2 <= radius ** 2
            row += bytes((red, green, blue, 255) if inside else (0, 0, 0, 0))
        rows.append(bytes(row))
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))


def main():
    root = Path(__file__).resolve().parent.parent / "sprites"
    (root / "icons").mkdir(parents=True, exist_ok=True)
    (root / "atlas").mkdir(parents=True, exist_ok=True)
    for name in ICONS:
        (root / "icons" / file_name(name)).write_bytes(disc_png(name))
    for name in ATLAS:
        (root / "atlas" / file_name("card_rarity_" + name)).write_bytes(disc_png(name, square=True))


if __name__ == "__main__":
    main()
