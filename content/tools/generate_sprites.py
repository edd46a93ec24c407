#!/usr/bin/env python3
"""Writes the pack's placeholder sprites: flat shapes in flat colours, readable at a glance.

- icons/, atlas/: reward and resource icons, a coloured disc each (the colour derived from the name);
- field/: what the mine field shows (tobrins and rocks by level with the level written on them,
  shafts and their potions, the smithy, the cannon, gates, portals, barrels, chests, dynamite, decorations);
- ui/: buttons, panels and bars, drawn to be nine-sliced along their catalogue border;
- adventure/: the adventure map's stones, dirt, locks, bubbles, borders, fog and reward icons.

It also writes the sprite providers of the field and UI sprites, and appends to catalogue.json an
entry for every sprite it lacks (entries already there are left as they are). Pure Python; run from
anywhere:

    python3 content/tools/generate_sprites.py
"""
import hashlib
import json
import math
import re
import struct
import zlib
from pathlib import Path

CONTENT = Path(__file__).resolve().parent.parent
SIZE = 64

# The icons of the resources a player counts, drawn as the coins the mini-games show (a labelled
# coin in the resource's colour), so that one resource looks the same in the bar, on a price and in
# a reward, and two resources never share a look.
RESOURCE_ICONS = {
    **dict.fromkeys(("jettons-icon", "main_jettons", "jettons_openchest_icon", "resource_jetton",
                     "resource_jetton_event"), "Jetton"),
    **dict.fromkeys(("game.header-panel.icon.potion 1", "main_elixir", "elixir_openchest_icon",
                     "resource_elixir", "resource_elixir_event"), "Elixir"),
    **dict.fromkeys(("game.header-panel.icon.gem", "gem_openchest_icon", "resource_ruby"), "Gem"),
    **dict.fromkeys(("game.button.white.gold", "main_coins", "coins_openchest_icon", "resource_coin",
                     "resource_coin_event"), "Coin"),
    **dict.fromkeys(("core_icon_resource_crystall", "crystal_openchest_icon", "resource_crystal"),
                    "Crystal"),
    **dict.fromkeys(("resource_tome", "resource_mystery_page", "mystery_page_openchest_icon"), "Page"),
    **dict.fromkeys(("game.header-panel.icon.scroll", "resource_scroll", "scroll_openchest_icon"),
                    "RandomScroll"),
    **dict.fromkeys(("time_potion", "time_potion_instant", "time_potion_openchest_icon",
                     "time_potion_instant_big"), "Time"),
    **dict.fromkeys(("worker_icon", "worker_openchest_icon"), "Worker"),
    **dict.fromkeys(("game.header-panel.icon.key", "keys_openchest_icon"), "Key"),
    **dict.fromkeys(("game.header-panel.icon.crown", "crowns_openchest_icon"), "Crown"),
    **dict.fromkeys(("random_cards", "random_cards_openchest_icon", "resource_card_random"), "Cards"),
    **dict.fromkeys(("no_ads_reward", "no_ads_reward_openchest_icon", "temporaryNoAds"), "NoAds"),
    "dynamiteIcon": "Dynamite",
    "hammerIcon": "Hammer",
}
# The offers' sidebar pictures the pack's configs name, and the compass, drawn as HUD icons.
OFFER_ICONS = {"promotion_icon": "offer", "gift_icon": "gift", "vip_icon": "vip",
               "mega_promotion_icon": "mega", "compassIcon": "compass", "piggybank_icon": "piggybank",
               "event_button_resource_icon": "event"}
# Resource kinds that are no storage-game prize, with their colours.
RESOURCE_ONLY_COLOURS = {"Page": (225, 205, 160), "Time": (240, 110, 170), "Key": (190, 190, 205),
                         "Crown": (245, 190, 40), "Cards": (90, 150, 230), "NoAds": (200, 60, 60),
                         "Hammer": (140, 140, 155)}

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
    "resource_card_random", "resource_crystal", "resource_jetton", "resource_jetton_event",
    # gift icons of the gift configs
    "gift_icon",
    # the piggy bank popup's jar
    "piggybank_icon",
    # the offers' HUD buttons
    "mega_promotion_icon", "promotion_icon", "vip_icon",
    # the HUD's badges and button icons
    "marker_icon_exclamation", "marker_icon_check", "marker_icon_loading", "marker_background_green",
    "marker_background_orange", "marker_background_red", "marker_background_blue", "offerwall_icon",
    "offerwall_icon_bonus", "go_to_level_button_bg", "event_button_resource_icon",
    # the portal popup's reward lines and the rare items' scrolls
    "portal_new_rune", "portal_better_rewards", "item_rare_obstacle_reward_scroll",
    "item_rare_critical_hit_chance_scroll", "item_rare_mystery_barrel_gold_bonus_scroll",
    "item_rare_worker_limit_scroll",
    # the legendary and rare items' portraits
    "legendary_item_icon_GeneratorSpeed", "legendary_item_icon_GeneratorIncome",
    "legendary_item_icon_CriticalHitDamageBonus", "rare_item_icon_ObstacleReward",
    "rare_item_icon_CriticalHitChance", "rare_item_icon_MysteryBarrelGoldBonus", "rare_item_icon_WorkerLimit",
    # the flags of the string table's languages in the settings
    "en_language_flag", "ru_language_flag",
    # the shop's category titles and its slots
    "shop_category_sprite_gems", "shop_category_sprite_elixirs", "shop_category_sprite_time_potion",
    "shop_category_sprite_chests", "shop_category_sprite_promotions", "Shop.Slot.Icon.3",
    "Shop.Slot.Icon.4", "Shop.Slot.Icon.7", "Shop.Slot.Icon.8", "Shop.Slot.Icon.9", "Shop.Slot.Icon.10",
    # the mail's reward tiles and the read marker of a letter
    "mail_reward_background_1", "mail_reward_background_2", "mail_reward_background_3",
    "mail_reward_background_4", "mail_letter_read",
]

# The card rarity icons live in one atlas.
ATLAS = ["common", "uncommon", "rare", "epic", "legendary", "mythical", "magical"]

# How many levels the balance gives tobrins, rocks and dynamite (the damage and health tables).
TOBRIN_LEVELS = 10
ROCK_LEVELS = 10
DYNAMITE_LEVELS = 5
# The tobrin skins and tools the view templates list (WorkerSkinViewResolver: ten skins; WeaponType:
# ten tools).
TOBRIN_SKINS = 10
TOOLS = [f"Tool{number:02d}" for number in range(1, 11)]
SHAFT_TYPES = ["First", "Second", "Third", "Fourth", "Fifth", "Sixth", "Seventh", "Eighth", "Ninth",
               "Tenth", "Eleventh", "Twelfth", "Thirteenth", "Fourteenth", "Fifteenth", "Sixteenth",
               "Seventeenth"]
CHEST_LOOKS = {
    "Wooden": (150, 96, 48), "Forged": (110, 80, 70), "Iron": (130, 136, 146),
    "Silver": (196, 204, 214), "Golden": (236, 184, 40), "Royal": (136, 64, 176),
    "Super": (48, 120, 220), "Mega": (210, 48, 48),
}
IN_ROCK = {"gem": (220, 40, 60), "elixir": (160, 70, 220), "crystal": (80, 220, 230),
           "key": (240, 200, 40), "crown": (250, 170, 30), "coin": (250, 210, 60)}
DECORATIONS = ["Lantern", "Wall", "Crystal_1_1", "Dummy", "Dummy_2_1", "Dummy_1_2", "Dummy_2_2"] + [
    "Enviroment_Rock_5_5_Right", "Enviroment_Rock_5_5_Left", "Enviroment_Rock_3_5_Right",
    "Enviroment_Rock_3_5_Left", "Enviroment_Rock_2_5_Right", "Enviroment_Rock_2_5_Left",
    "Enviroment_Rock_5_3_Right", "Field_Rock_1_1", "Field_Rock_2_1_1", "Field_Rock_2_1_2",
    "Field_Rock_1_2_1", "Field_Rock_1_2_2", "Field_Rock_2_2", "Field_Rock_3_2_1", "Field_Rock_3_2_2",
    "Field_Rock_2_3_1", "Field_Rock_2_3_2", "Field_Rock_3_3", "Enviroment_Rock_5_3_Left",
    "Enviroment_Rock_5_2_Right", "Enviroment_Rock_5_2_Left", "Enviroment_Rock_3_3_Right",
    "Enviroment_Rock_3_3_Left", "Enviroment_Rock_Start", "Enviroment_Rock_End", "Enviroment_Rock_High_1",
    "Enviroment_Rock_High_2", "Enviroment_Rock_Low_2_3_Left", "Enviroment_Rock_Low_2_3_Right",
    "Enviroment_Rock_Low_2_5_Left", "Enviroment_Rock_Low_2_5_Right", "Enviroment_Rock_Low_5_2_Left",
    "Enviroment_Rock_Low_5_2_Right", "Enviroment_Rock_Low_3_2_Left", "Enviroment_Rock_Low_3_2_Right",
    "Enviroment_Rock_Low_2_2_Left", "Enviroment_Rock_Low_2_2_Right"]

# A 3x5 pixel font: digits, capitals and a few signs.
FONT = {
    "0": "### #.# #.# #.# ###", "1": ".#. ##. .#. .#. ###", "2": "### ..# ### #.. ###",
    "3": "### ..# .## ..# ###", "4": "#.# #.# ### ..# ..#", "5": "### #.. ### ..# ###",
    "6": "### #.. ### #.# ###", "7": "### ..# .#. .#. .#.", "8": "### #.# ### #.# ###",
    "9": "### #.# ### ..# ###", "A": ".#. #.# ### #.# #.#", "B": "##. #.# ##. #.# ##.",
    "C": "### #.. #.. #.. ###", "D": "##. #.# #.# #.# ##.", "E": "### #.. ##. #.. ###",
    "F": "### #.. ##. #.. #..", "G": "### #.. #.# #.# ###", "H": "#.# #.# ### #.# #.#",
    "I": "### .#. .#. .#. ###", "J": "..# ..# ..# #.# ###", "K": "#.# #.# ##. #.# #.#",
    "L": "#.. #.. #.. #.. ###", "M": "#.# ### ### #.# #.#", "N": "##. #.# #.# #.# #.#",
    "O": "### #.# #.# #.# ###", "P": "### #.# ### #.. #..", "Q": "### #.# #.# ### ..#",
    "R": "##. #.# ##. #.# #.#", "S": "### #.. ### ..# ###", "T": "### .#. .#. .#. .#.",
    "U": "#.# #.# #.# #.# ###", "V": "#.# #.# #.# #.# .#.", "W": "#.# #.# ### ### #.#",
    "X": "#.# #.# .#. #.# #.#", "Y": "#.# #.# .#. .#. .#.", "Z": "### ..# .#. #.. ###",
    "?": "### ..# .## ... .#.", "+": "... .#. ### .#. ...", " ": "... ... ... ... ...",
}

WHITE, BLACK = (255, 255, 255), (24, 20, 28)
# The signs on buttons: a touch off pure white, which the screen checks take for an image drawn
# without its sprite.
SIGN = (248, 246, 240)


def shade(colour, factor):
    return tuple(max(0, min(255, int(round(c * factor)))) for c in colour)


class Canvas:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.pixels = bytearray(width * height * 4)

    def put(self, x, y, colour, alpha=255):
        if 0 <= x < self.width and 0 <= y < self.height:
            i = (y * self.width + x) * 4
            self.pixels[i:i + 4] = bytes((*colour, alpha))

    def fill(self, inside, colour, alpha=255):
        """Every pixel whose centre is inside."""
        for y in range(self.height):
            for x in range(self.width):
                if inside(x + 0.5, y + 0.5):
                    self.put(x, y, colour, alpha)

    def rect(self, left, top, right, bottom, colour, alpha=255):
        for y in range(max(0, math.ceil(top - 0.5)), min(self.height, math.ceil(bottom - 0.5))):
            for x in range(max(0, math.ceil(left - 0.5)), min(self.width, math.ceil(right - 0.5))):
                self.put(x, y, colour, alpha)

    def ellipse(self, cx, cy, rx, ry, colour, alpha=255):
        self.fill(lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0, colour, alpha)

    def rounded(self, left, top, right, bottom, radius, colour, alpha=255):
        def inside(x, y):
            if not (left <= x < right and top <= y < bottom):
                return False
            nx = min(max(x, left + radius), right - radius)
            ny = min(max(y, top + radius), bottom - radius)
            return (x - nx) ** 2 + (y - ny) ** 2 <= radius ** 2
        self.fill(inside, colour, alpha)

    def polygon(self, points, colour, alpha=255):
        def inside(x, y):
            result, j = False, len(points) - 1
            for i, (xi, yi) in enumerate(points):
                xj, yj = points[j]
                if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                    result = not result
                j = i
            return result
        self.fill(inside, colour, alpha)

    def line(self, x0, y0, x1, y1, colour, width=2):
        steps = int(max(abs(x1 - x0), abs(y1 - y0)) * 2) + 1
        for step in range(steps + 1):
            t = step / steps
            x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            self.rect(int(x - width / 2), int(y - width / 2), int(x - width / 2) + width,
                      int(y - width / 2) + width, colour)

    def text(self, label, cx, cy, scale, colour=WHITE, outline=BLACK):
        """Writes the label centred on (cx, cy), with a one-pixel outline so it reads on any colour."""
        width = len(label) * 4 * scale - scale
        left, top = int(round(cx - width / 2)), int(round(cy - 5 * scale / 2))
        cells = []
        for index, char in enumerate(label.upper()):
            for row, bits in enumerate(FONT.get(char, FONT["?"]).split()):
                for column, bit in enumerate(bits):
                    if bit == "#":
                        cells.append((left + (index * 4 + column) * scale, top + row * scale))
        for pen, grow in ((outline, 1), (colour, 0)):
            for x, y in cells:
                self.rect(x - grow, y - grow, x + scale + grow, y + scale + grow, pen)

    def png(self):
        rows = b"".join(b"\x00" + bytes(self.pixels[y * self.width * 4:(y + 1) * self.width * 4])
                        for y in range(self.height))
        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) +
                chunk(b"IEND", b""))


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def file_name(name):
    return name.replace(" ", "_") + ".png"


def name_colour(name):
    digest = hashlib.sha256(name.encode("utf-8")).digest()
    return 64 + digest[0] % 192, 64 + digest[1] % 192, 64 + digest[2] % 192


MARKER_COLOURS = {"marker_background_green": (60, 180, 75), "marker_background_orange": (245, 150, 30),
                  "marker_background_red": (220, 45, 45), "marker_background_blue": (50, 110, 225)}


def marker_background(colour):
    """A badge's round background in its own colour, with a darker rim."""
    canvas = Canvas(SIZE, SIZE)
    canvas.ellipse(32, 32, 29, 29, shade(colour, 0.55))
    canvas.ellipse(32, 32, 25, 25, colour)
    canvas.ellipse(25, 22, 8, 5, shade(colour, 1.3))
    return canvas


def marker_exclamation():
    """The badge's exclamation mark: a white bar over a white dot."""
    canvas = Canvas(SIZE, SIZE)
    canvas.rounded(27, 10, 37, 42, 4, (255, 255, 255))
    canvas.ellipse(32, 52, 6, 6, (255, 255, 255))
    return canvas


def disc(name, square=False):
    canvas = Canvas(SIZE, SIZE)
    colour = name_colour(name)
    centre, radius = (SIZE - 1) / 2, SIZE / 2 - 2
    for y in range(SIZE):
        for x in range(SIZE):
            if square or (x - centre) ** 2 + (y - centre) ** 2 <= radius ** 2:
                canvas.put(x, y, colour)
    return canvas


# ---- the field ----------------------------------------------------------------------------------

def level_colour(level, levels):
    """Hues from green through blue and purple to red and orange as the level rises."""
    hue = (0.33 + 0.75 * (level - 1) / max(levels - 1, 1)) % 1.0
    h, s, v = hue * 6.0, 0.65, 0.9
    i, f = int(h) % 6, h - int(h)
    p, q, t = v * (1 - s), v * (1 - s * f), v * (1 - s * (1 - f))
    rgb = [(v, t, p), (q, v, p), (p, v, t), (p, q, v), (t, p, v), (v, p, q)][i]
    return tuple(int(c * 255) for c in rgb)


def tobrin(level):
    canvas = Canvas(SIZE, SIZE)
    body = level_colour(level, TOBRIN_LEVELS)
    canvas.ellipse(32, 56, 20, 5, BLACK, 70)                    # shadow
    canvas.ellipse(32, 38, 21, 20, shade(body, 0.6))            # outline
    canvas.ellipse(32, 38, 19, 18, body)                        # body
    canvas.ellipse(32, 18, 17, 11, (240, 190, 40))              # helmet
    canvas.rect(13, 18, 51, 23, (240, 190, 40))
    canvas.ellipse(32, 14, 4, 4, (255, 250, 200))               # lamp
    for eye in (24, 40):
        canvas.ellipse(eye, 29, 5, 5, WHITE)
        canvas.ellipse(eye + 1, 30, 2, 2, BLACK)
    canvas.text(str(level), 32, 45, 3)
    return canvas


def tobrin_skin(index):
    """A tobrin's body without its level: the overlay's badge shows that."""
    canvas = Canvas(SIZE, SIZE)
    body = level_colour(index, TOBRIN_SKINS)
    helmet = [(240, 190, 40), (200, 200, 210), (230, 120, 40), (120, 200, 90), (90, 160, 230),
              (210, 90, 200), (250, 230, 120), (180, 60, 60), (60, 60, 70), (255, 215, 0)][(index - 1) % 10]
    canvas.ellipse(32, 56, 20, 5, BLACK, 70)                    # shadow
    canvas.ellipse(32, 38, 21, 20, shade(body, 0.6))            # outline
    canvas.ellipse(32, 38, 19, 18, body)                        # body
    canvas.ellipse(32, 18, 17, 11, helmet)                      # helmet
    canvas.rect(13, 18, 51, 23, helmet)
    canvas.ellipse(32, 14, 4, 4, (255, 250, 200))               # lamp
    for eye in (24, 40):
        canvas.ellipse(eye, 29, 5, 5, WHITE)
        canvas.ellipse(eye + 1, 30, 2, 2, BLACK)
    # A belt whose studs count the skin.
    canvas.rect(14, 44, 50, 48, shade(body, 0.45))
    for stud in range(index):
        canvas.ellipse(17 + stud * 3.4, 46, 1, 1, (250, 220, 120))
    return canvas


def tool(number):
    """A tool lying with its head up: the handle, then a head that grows and shines with the number."""
    canvas = Canvas(SIZE, SIZE)
    metal = [(150, 150, 160), (170, 120, 80), (190, 190, 200), (120, 170, 220), (200, 90, 60),
             (90, 200, 120), (220, 200, 80), (200, 120, 220), (240, 240, 250), (255, 200, 40)][number - 1]
    canvas.line(32, 60, 32, 20, (120, 80, 40), width=6)         # handle
    width = 10 + number * 2
    if number % 3 == 1:                                         # a pick
        canvas.polygon([(32 - width, 24), (32, 10), (32 + width, 24), (32, 18)], metal)
    elif number % 3 == 2:                                       # a hammer
        canvas.rect(32 - width // 2, 8, 32 + width // 2, 22, metal)
    else:                                                       # a shovel
        canvas.ellipse(32, 16, width // 2, 12, metal)
    canvas.text(str(number), 32, 40, 2)
    return canvas


def hit_effect():
    """Where a strike lands: a short starburst."""
    canvas = Canvas(SIZE, SIZE)
    for angle in range(0, 360, 45):
        rad = math.radians(angle)
        canvas.line(32, 32, 32 + 26 * math.cos(rad), 32 + 26 * math.sin(rad), (255, 230, 120), width=3)
    canvas.ellipse(32, 32, 9, 9, (255, 250, 220))
    return canvas


def highlight_arrow():
    """The arrow over a highlighted cell, pointing up the field (the view turns it)."""
    canvas = Canvas(SIZE, SIZE)
    canvas.polygon([(32, 8), (50, 30), (38, 30), (38, 52), (26, 52), (26, 30), (14, 30)], (255, 255, 255))
    return canvas


def booster_glow():
    """The wizard's boost under a tobrin and around the wizard."""
    canvas = Canvas(SIZE, SIZE)
    canvas.ellipse(32, 32, 30, 30, (150, 90, 250), 90)
    canvas.ellipse(32, 32, 22, 22, (200, 160, 255), 70)
    return canvas


def rock_shape(canvas, colour, cracks):
    outline = [(8, 44), (12, 20), (26, 8), (44, 10), (56, 24), (58, 46), (46, 58), (18, 58)]
    canvas.polygon(outline, shade(colour, 0.55))
    canvas.polygon([(x + (32 - x) * 0.08, y + (34 - y) * 0.08) for x, y in outline], colour)
    canvas.polygon([(16, 22), (27, 12), (40, 14), (30, 22)], shade(colour, 1.25))   # light face
    for index in range(cracks):
        angle = 0.7 + index * 2.4
        x0, y0 = 32 + math.cos(angle) * 8, 34 + math.sin(angle) * 8
        canvas.line(x0, y0, 32 + math.cos(angle) * 22, 34 + math.sin(angle) * 20, shade(colour, 0.45), 2)


def rock(level):
    canvas = Canvas(SIZE, SIZE)
    # Harder rocks are darker and more cracked; the level itself is the overlay's label.
    rock_shape(canvas, shade((176, 160, 140), 1.1 - 0.06 * level), (level - 1) // 2)
    return canvas


def rock_with(colour, label):
    canvas = Canvas(SIZE, SIZE)
    rock_shape(canvas, (150, 138, 122), 0)
    canvas.polygon([(32, 22), (44, 34), (32, 48), (20, 34)], shade(colour, 0.6))
    canvas.polygon([(32, 25), (41, 34), (32, 45), (23, 34)], colour)
    canvas.text(label, 32, 56, 1)
    return canvas


def loose_resource(colour, label):
    """A resource lying on its cell once its rock is dug: the find without the rock around it."""
    canvas = Canvas(SIZE, SIZE)
    canvas.polygon([(32, 12), (50, 32), (32, 52), (14, 32)], shade(colour, 0.6))
    canvas.polygon([(32, 16), (46, 32), (32, 48), (18, 32)], colour)
    canvas.text(label, 32, 58, 1)
    return canvas


def chest(colour, size=SIZE):
    canvas = Canvas(size, size)
    u = size / 64
    canvas.rounded(8 * u, 18 * u, 56 * u, 56 * u, 5 * u, shade(colour, 0.55))
    canvas.rounded(10 * u, 20 * u, 54 * u, 54 * u, 4 * u, colour)
    canvas.rect(10 * u, 32 * u, 54 * u, 36 * u, shade(colour, 0.55))              # lid seam
    for x in (18, 42):
        canvas.rect(x * u, 20 * u, (x + 4) * u, 54 * u, shade(colour, 0.75))     # bands
    canvas.rounded(27 * u, 30 * u, 37 * u, 42 * u, 2 * u, (250, 220, 90))          # lock
    canvas.rect(31 * u, 35 * u, 33 * u, 39 * u, BLACK)
    return canvas


def rock_with_chest(colour):
    canvas = Canvas(SIZE, SIZE)
    rock_shape(canvas, (150, 138, 122), 0)
    small = chest(colour, 32)
    for y in range(32):
        for x in range(32):
            i = (y * 32 + x) * 4
            if small.pixels[i + 3]:
                canvas.put(x + 16, y + 18, tuple(small.pixels[i:i + 3]))
    return canvas


def shaft(number):
    canvas = Canvas(SIZE, SIZE)
    wood = (140, 92, 50)
    canvas.rect(6, 10, 58, 60, shade(wood, 0.6))
    canvas.rect(9, 13, 55, 60, wood)
    canvas.ellipse(32, 34, 18, 20, (30, 24, 28))                  # the tunnel
    canvas.rect(14, 34, 50, 60, (30, 24, 28))
    canvas.rect(6, 6, 58, 14, shade(wood, 0.8))                   # beam
    canvas.line(16, 60, 26, 40, (120, 120, 130), 2)               # rails
    canvas.line(48, 60, 38, 40, (120, 120, 130), 2)
    canvas.text(str(number), 32, 30, 3)
    return canvas


def potion(number, types):
    """A shaft's potion: a small bottle in the corner of its cell, its colour running through the
    types, so it sits beside the shaft's number rather than over it."""
    canvas = Canvas(SIZE, SIZE)
    colour = level_colour(number, types)
    canvas.rect(47, 40, 53, 46, (200, 190, 170))                  # neck
    canvas.ellipse(50, 53, 9, 9, shade(colour, 0.6))
    canvas.ellipse(50, 53, 7, 7, colour)
    canvas.ellipse(47, 50, 2, 2, WHITE)
    return canvas


def smithy():
    canvas = Canvas(SIZE, SIZE)
    canvas.rect(6, 18, 58, 60, (120, 70, 50))
    canvas.polygon([(2, 20), (32, 4), (62, 20)], (90, 50, 40))     # roof
    canvas.rect(18, 36, 46, 42, (70, 70, 80))                      # anvil
    canvas.rect(26, 42, 38, 50, (70, 70, 80))
    canvas.rect(20, 50, 44, 54, (70, 70, 80))
    canvas.ellipse(50, 30, 4, 4, (255, 140, 30))                   # forge glow
    canvas.text("SMITHY", 32, 25, 1)
    return canvas


def cannon():
    canvas = Canvas(SIZE, SIZE)
    canvas.ellipse(32, 22, 24, 14, (200, 80, 60))                  # balloon
    canvas.ellipse(26, 17, 8, 4, (240, 140, 120))
    canvas.line(14, 30, 20, 42, BLACK, 1)
    canvas.line(50, 30, 44, 42, BLACK, 1)
    canvas.rect(16, 42, 48, 52, (120, 80, 50))                     # gondola
    canvas.rect(40, 44, 60, 49, (60, 60, 70))                      # barrel of the cannon
    canvas.text("CANNON", 32, 58, 1)
    return canvas


GATE_CELLS = (7, 1)
PORTAL_CELLS = (3, 2)


def gate(ready=False):
    """A gate across the whole row it closes: a stone wall with a barred arch in its middle."""
    width, height = SIZE * GATE_CELLS[0], SIZE * GATE_CELLS[1]
    canvas = Canvas(width, height)
    stone = (130, 126, 120)
    canvas.rect(0, 6, width, height, shade(stone, 0.55))
    for row in range(3):
        for column in range(-1, width // 24 + 1):
            x = column * 24 + (12 if row % 2 else 0)
            canvas.rect(x + 1, 8 + row * 19, x + 23, 25 + row * 19, shade(stone, 0.9 + 0.05 * (column % 3)))
    centre = width / 2
    canvas.ellipse(centre, 26, 44, 20, shade(stone, 0.45))
    canvas.rect(centre - 44, 26, centre + 44, height, shade(stone, 0.45))
    canvas.ellipse(centre, 28, 38, 16, (40, 34, 40))
    canvas.rect(centre - 38, 28, centre + 38, height, (40, 34, 40))
    bars = (230, 190, 60) if ready else (90, 90, 100)
    for x in range(int(centre - 34), int(centre + 34), 10):
        canvas.rect(x, 16, x + 4, height, bars)
    canvas.rect(centre - 38, 38, centre + 38, 42, bars)
    canvas.text("GATE", centre, 52, 2, (250, 230, 120) if ready else WHITE)
    return canvas


def portal(surprise=False):
    """A portal over its whole footprint: a ring standing in a stone frame."""
    width, height = SIZE * PORTAL_CELLS[0], SIZE * PORTAL_CELLS[1]
    canvas = Canvas(width, height)
    ring = (250, 190, 40) if surprise else (140, 60, 220)
    cx, cy = width / 2, height / 2
    canvas.rounded(4, 8, width - 4, height - 2, 14, (96, 88, 84))
    canvas.rounded(10, 14, width - 10, height - 8, 10, (70, 62, 60))
    canvas.ellipse(cx, cy, 86, 56, shade(ring, 0.6))
    canvas.ellipse(cx, cy, 80, 51, ring)
    canvas.ellipse(cx, cy, 64, 40, (60, 20, 100))
    canvas.ellipse(cx, cy, 38, 24, (180, 120, 255))
    if surprise:
        canvas.text("?", cx, cy, 5)
    return canvas


def barrel(mystery=False):
    canvas = Canvas(SIZE, SIZE)
    wood = (90, 60, 130) if mystery else (160, 104, 56)
    canvas.ellipse(32, 34, 20, 26, shade(wood, 0.6))
    canvas.ellipse(32, 34, 18, 24, wood)
    for y in (18, 48):
        canvas.rect(13, y, 51, y + 4, (90, 90, 100))
    if mystery:
        canvas.text("?", 32, 34, 3)
    return canvas


def dynamite(level):
    canvas = Canvas(SIZE, SIZE)
    for x in (16, 27, 38):
        canvas.rounded(x, 20, x + 10, 58, 3, (210, 40, 40))
    canvas.rect(14, 34, 50, 40, (60, 40, 30))
    canvas.line(32, 20, 40, 8, (200, 180, 150), 2)
    canvas.ellipse(41, 7, 3, 3, (255, 200, 40))
    # More sticks in the bundle's band as the level rises; the level itself is the overlay's label.
    for stick in range(level):
        canvas.rect(17 + stick * 7, 35, 21 + stick * 7, 39, (240, 200, 80))
    return canvas


def wizard():
    canvas = Canvas(SIZE, SIZE)
    canvas.ellipse(32, 44, 16, 16, (110, 60, 170))                 # robe
    canvas.ellipse(32, 32, 10, 10, (240, 200, 170))                # face
    canvas.polygon([(18, 26), (32, 2), (46, 26)], (80, 40, 150))  # hat
    canvas.polygon([(26, 42), (32, 58), (38, 42)], WHITE)          # beard
    canvas.ellipse(28, 31, 1.5, 1.5, BLACK)
    canvas.ellipse(36, 31, 1.5, 1.5, BLACK)
    return canvas


def cone():
    canvas = Canvas(SIZE, SIZE)
    canvas.polygon([(32, 6), (50, 56), (14, 56)], (250, 130, 30))
    canvas.rect(20, 28, 44, 33, WHITE)
    canvas.rect(16, 42, 48, 47, WHITE)
    canvas.rect(8, 56, 56, 60, (200, 100, 20))
    return canvas


def cell():
    canvas = Canvas(SIZE, SIZE)
    canvas.rect(0, 0, SIZE, SIZE, (96, 72, 54))
    canvas.rect(2, 2, SIZE - 2, SIZE - 2, (120, 92, 68))
    return canvas


# The level platform spans the grid with four cells of ground on the sides and below and fourteen of
# surface and sky above (PlatformSpawner), eight pixels a cell.
PLATFORM_CELLS = (11 + 2 * 4, 16 + 4 + 14)
PLATFORM_ABOVE = 14
PLATFORM_PIXELS = 8


def platform():
    """The ground the mine is dug into, the grass of the surface above its top row and the sky."""
    unit = PLATFORM_PIXELS
    width, height = PLATFORM_CELLS[0] * unit, PLATFORM_CELLS[1] * unit
    canvas = Canvas(width, height)
    surface = (PLATFORM_ABOVE - 1) * unit       # the grass line, a cell above the top wall
    for y in range(surface):
        t = y / surface
        sky = (int(90 + 80 * t), int(150 + 60 * t), int(220 + 20 * t))
        canvas.rect(0, y, width, y + 1, sky)
    for cx, cy, r in ((30, 20, 9), (42, 18, 12), (56, 22, 8), (110, 44, 10), (124, 40, 13), (138, 46, 8)):
        canvas.ellipse(cx, cy, r * 1.4, r * 0.8, (246, 248, 252))
    canvas.rect(0, surface - 6, width, surface + 4, (84, 160, 64))       # grass
    for x in range(0, width, 6):
        canvas.polygon([(x, surface - 6), (x + 3, surface - 11), (x + 6, surface - 6)], (104, 184, 76))
    earth, stone = (104, 78, 56), (84, 64, 48)
    canvas.rect(0, surface + 4, width, height, earth)
    digest = hashlib.sha256(b"platform").digest()
    for index in range(60):
        x = digest[index % 32] * width // 256 + index * 7 % 11
        y = surface + 10 + (digest[(index * 5) % 32] + index * 37) % (height - surface - 14)
        canvas.ellipse(x, y, 3 + index % 3, 2 + index % 2, stone)
    return canvas


def highlight():
    canvas = Canvas(SIZE, SIZE)
    canvas.rect(0, 0, SIZE, SIZE, (255, 230, 80), 200)
    canvas.rect(5, 5, SIZE - 5, SIZE - 5, (255, 230, 80), 60)
    return canvas


def merge_effect():
    """The sparkle on a cell where a drop would merge."""
    canvas = Canvas(SIZE, SIZE)
    canvas.ellipse(32, 32, 26, 26, (120, 255, 140), 90)
    canvas.polygon([(32, 4), (38, 26), (60, 32), (38, 38), (32, 60), (26, 38), (4, 32), (26, 26)], (230, 255, 200))
    return canvas


def level_up_effect():
    """The burst at an entity whose level rose."""
    canvas = Canvas(SIZE, SIZE)
    canvas.ellipse(32, 32, 28, 28, (255, 220, 90), 110)
    canvas.polygon([(32, 8), (50, 30), (40, 30), (40, 54), (24, 54), (24, 30), (14, 30)], (255, 250, 210))
    return canvas


def placeholder():
    """What an entity shows whose data names no picture: plainly not art, so it is noticed."""
    canvas = Canvas(SIZE, SIZE)
    canvas.rect(4, 4, SIZE - 4, SIZE - 4, (230, 40, 200))
    canvas.rect(10, 10, SIZE - 10, SIZE - 10, (120, 20, 110))
    canvas.text("?", SIZE // 2, SIZE // 2, 4)
    return canvas


def decoration(kind):
    canvas = Canvas(SIZE, SIZE)
    if kind == "Lantern":
        canvas.rect(29, 24, 35, 60, (70, 60, 50))
        canvas.ellipse(32, 20, 10, 12, (255, 220, 90))
        canvas.ellipse(32, 20, 5, 6, WHITE)
    elif kind == "Wall":
        canvas.rect(0, 0, SIZE, SIZE, (90, 84, 80))
        for row in range(4):
            for column in range(3):
                x = column * 22 + (11 if row % 2 else 0) - 11
                canvas.rect(x + 2, row * 16 + 2, x + 20, row * 16 + 14, (128, 118, 110))
    elif kind == "Crystal_1_1":
        canvas.polygon([(22, 58), (18, 26), (26, 10), (32, 30), (30, 58)], (60, 200, 220))
        canvas.polygon([(30, 58), (36, 18), (44, 6), (48, 28), (42, 58)], (120, 230, 240))
    elif kind.startswith("Dummy"):
        canvas.rect(4, 4, 60, 60, (200, 200, 200), 60)
    else:
        rock_shape(canvas, (110, 100, 92) if kind.startswith("Enviroment") else (150, 138, 122), 0)
    return canvas


def vudovorav_sprites():
    """The vudovorav drive's scene, seen from above: the track's floor and walls, the vudovorav,
    the items it pushes (coins, runes, gems, the three boosters), the collectors' and the upgrade
    station's mouths and a vault's container. Each is one unit; the scene scales it to its part."""
    sprites = {}
    floor = Canvas(SIZE, SIZE)
    floor.rect(0, 0, SIZE, SIZE, (92, 84, 74))
    for y in range(0, SIZE, 16):
        floor.rect(0, y, SIZE, y + 1, (80, 72, 64))
    for x in (8, 40):
        floor.rect(x, 0, x + 1, SIZE, (86, 78, 68))
    sprites["vudovorav.track"] = floor
    wall = Canvas(SIZE, SIZE)
    wall.rect(0, 0, SIZE, SIZE, (60, 52, 50))
    wall.rect(4, 4, SIZE - 4, SIZE - 4, (120, 110, 104))
    sprites["vudovorav.wall"] = wall
    car = Canvas(SIZE, SIZE)
    car.rounded(8, 2, SIZE - 8, SIZE - 2, 10, (40, 40, 50))
    car.rounded(12, 6, SIZE - 12, SIZE - 6, 8, (220, 80, 50))
    car.rounded(18, 10, SIZE - 18, 24, 4, (150, 210, 240))     # the windscreen, at the front (top)
    car.rect(4, 12, 10, 24, (30, 30, 30))
    car.rect(SIZE - 10, 12, SIZE - 4, 24, (30, 30, 30))
    car.rect(4, 42, 10, 54, (30, 30, 30))
    car.rect(SIZE - 10, 42, SIZE - 4, 54, (30, 30, 30))
    sprites["vudovorav.car"] = car
    items = {"coin": ((250, 200, 50), (170, 120, 20)), "megacoin": ((255, 150, 40), (180, 80, 10)),
             "rune": ((120, 170, 250), (50, 80, 160)), "ruby": ((230, 50, 70), (130, 20, 40)),
             "gem": ((170, 110, 230), (90, 50, 140))}
    for name, (face, rim) in items.items():
        item = Canvas(SIZE, SIZE)
        item.ellipse(SIZE / 2, SIZE / 2, SIZE / 2 - 1, SIZE / 2 - 1, rim)
        item.ellipse(SIZE / 2, SIZE / 2, SIZE / 2 - 7, SIZE / 2 - 7, face)
        sprites[f"vudovorav.item.{name}"] = item
    boosts = {"time": ((90, 200, 250), "T"), "speed": ((250, 120, 40), "S"), "magnet": ((200, 60, 200), "M")}
    for name, (colour, letter) in boosts.items():
        boost = Canvas(SIZE, SIZE)
        boost.rounded(2, 2, SIZE - 2, SIZE - 2, 14, shade(colour, 0.5))
        boost.rounded(6, 6, SIZE - 6, SIZE - 6, 11, colour)
        boost.text(letter, SIZE // 2, SIZE // 2 - 8, 4, WHITE, shade(colour, 0.5))
        sprites[f"vudovorav.item.boost.{name}"] = boost
    for name, colour in {"collector": (70, 180, 90), "upgrade": (60, 130, 220)}.items():
        mouth = Canvas(SIZE, SIZE)
        mouth.rect(0, 0, SIZE, SIZE, shade(colour, 0.45))
        mouth.rect(4, 4, SIZE - 4, SIZE - 4, colour)
        mouth.rect(10, 10, SIZE - 10, SIZE - 10, shade(colour, 0.7))
        sprites[f"vudovorav.{name}"] = mouth
    vault = Canvas(SIZE, SIZE)
    vault.rect(0, 0, SIZE, SIZE, (70, 70, 80))
    vault.rect(3, 3, SIZE - 3, SIZE - 3, (140, 140, 150))
    for x in range(8, SIZE - 4, 12):
        vault.rect(x, 3, x + 3, SIZE - 3, (90, 90, 100))
    sprites["vudovorav.vault"] = vault
    return sprites


def field_sprites():
    sprites = {}
    for level in range(1, TOBRIN_LEVELS + 1):
        sprites[f"field.tobrin.level_{level}"] = tobrin(level)
    for skin in range(1, TOBRIN_SKINS + 1):
        sprites[f"field.tobrin.skin_{skin}"] = tobrin_skin(skin)
    for number, name in enumerate(TOOLS, start=1):
        sprites[f"field.tool.{name}"] = tool(number)
    sprites["field.effect.hit"] = hit_effect()
    sprites["field.effect.booster"] = booster_glow()
    sprites["field.highlight.arrow"] = highlight_arrow()
    for level in range(1, ROCK_LEVELS + 1):
        sprites[f"field.rock.level_{level}"] = rock(level)
    for resource, colour in IN_ROCK.items():
        sprites[f"field.rock_with.{resource}"] = rock_with(colour, resource.upper())
        sprites[f"field.resource.{resource}"] = loose_resource(colour, resource.upper())
    for look, colour in CHEST_LOOKS.items():
        sprites[f"field.rock_with.chest.{look}"] = rock_with_chest(colour)
    for number, kind in enumerate(SHAFT_TYPES, start=1):
        sprites[f"field.shaft.{kind}"] = shaft(number)
        sprites[f"field.potion.{kind}"] = potion(number, len(SHAFT_TYPES))
    sprites["field.smithy"] = smithy()
    sprites["field.cannon"] = cannon()
    sprites["field.gate"] = gate()
    sprites["field.gate.ready"] = gate(ready=True)
    sprites["field.portal"] = portal()
    sprites["field.portal.surprise"] = portal(surprise=True)
    sprites["field.barrel"] = barrel()
    sprites["field.barrel.mystery"] = barrel(mystery=True)
    for level in range(1, DYNAMITE_LEVELS + 1):
        sprites[f"field.dynamite.level_{level}"] = dynamite(level)
    sprites["field.wizard"] = wizard()
    sprites["field.cone"] = cone()
    sprites["field.cell"] = cell()
    sprites["field.platform"] = platform()
    sprites["field.highlight"] = highlight()
    sprites["field.effect.merge"] = merge_effect()
    sprites["field.effect.level_up"] = level_up_effect()
    sprites["field.placeholder"] = placeholder()
    for kind in DECORATIONS:
        sprites[f"field.decoration.{kind}"] = decoration(kind)
    return sprites


def chest_sprites():
    """The chest looks under the names the game builds from them ("chest.img.Golden")."""
    sprites = {}
    for look, colour in CHEST_LOOKS.items():
        sprites[f"chest.img.{look}"] = chest(colour)
        sprites[f"chest.small.{look}"] = chest(colour, 32)
    return sprites


# ---- the adventure map ---------------------------------------------------------------------------

# The regions' colours (AdventureVisualTypes), their stone models per region and the cell kinds whose
# reward icon a cell shows (EntityType 30 to 50).
ADVENTURE_REGIONS = {
    "maya": (96, 168, 84), "vikings": (96, 140, 196), "celts": (72, 156, 120), "japan": (222, 128, 150),
    "greece": (236, 236, 240), "france": (120, 120, 210), "russia": (206, 92, 80), "england": (150, 150, 120),
}
ADVENTURE_CELL_VARIANTS = 3
ADVENTURE_ICONS = {
    "gem": ((220, 40, 60), "GEM"), "gate": ((150, 110, 70), "GATE"), "elixir": ((160, 70, 220), "ELX"),
    "mystery_page": ((230, 210, 150), "PAGE"), "scrolls": ((210, 180, 110), "SCR"),
    "jettons": ((240, 170, 40), "JET"), "crystal": ((80, 220, 230), "CRY"),
    "wooden_chest": (CHEST_LOOKS["Wooden"], "WOOD"), "iron_chest": (CHEST_LOOKS["Iron"], "IRON"),
    "forged_chest": (CHEST_LOOKS["Forged"], "FORG"), "silver_chest": (CHEST_LOOKS["Silver"], "SILV"),
    "gold_chest": (CHEST_LOOKS["Golden"], "GOLD"), "royal_chest": (CHEST_LOOKS["Royal"], "ROYL"),
    "common_card": ((170, 170, 170), "C"), "uncommon_card": ((90, 190, 90), "U"),
    "rare_card": ((70, 130, 230), "R"), "legendary_card": ((240, 160, 40), "L"),
    "magic_card": ((200, 80, 220), "M"), "time_potion_1h": ((80, 200, 240), "1H"),
    "time_potion_4h": ((60, 160, 230), "4H"), "time_potion_12h": ((40, 110, 210), "12H"),
}
# The map is eleven cells wide; a border spans it, half a cell high.
ADVENTURE_MAP_CELLS = 11


def adventure_stone(colour, variant):
    canvas = Canvas(SIZE, SIZE)
    stone = shade((150, 140, 128), 0.9 + 0.08 * variant)
    outline = [(6, 40), (10, 16), (24, 6), (42, 6), (58, 18), (58, 44), (44, 58), (16, 58)]
    if variant == 2:
        outline = [(6, 30), (14, 10), (34, 4), (54, 12), (60, 34), (50, 56), (26, 60), (8, 50)]
    elif variant == 3:
        outline = [(4, 24), (20, 6), (46, 8), (60, 26), (56, 52), (34, 60), (12, 54)]
    canvas.polygon(outline, shade(stone, 0.55))
    canvas.polygon([(x + (32 - x) * 0.1, y + (32 - y) * 0.1) for x, y in outline], stone)
    # The region's moss along the top of the stone.
    canvas.polygon([(14, 14), (30, 8), (48, 12), (40, 20), (22, 20)], colour)
    return canvas


def adventure_open_stone():
    canvas = Canvas(SIZE, SIZE)
    canvas.ellipse(32, 36, 26, 20, (70, 58, 48))
    canvas.ellipse(32, 38, 18, 13, (40, 32, 26))
    for x, y in ((10, 22), (52, 20), (16, 54), (50, 54)):
        canvas.polygon([(x - 6, y + 4), (x - 2, y - 5), (x + 6, y - 3), (x + 4, y + 5)], (140, 130, 118))
    return canvas


def adventure_outline():
    canvas = Canvas(SIZE, SIZE)
    centre = (SIZE - 1) / 2
    for y in range(SIZE):
        for x in range(SIZE):
            d = max(abs(x - centre), abs(y - centre))
            if d >= centre - 4:
                canvas.put(x, y, WHITE, 230)
    return canvas


def adventure_dirt(colour):
    """Earth heaped around the stone's foot, low enough that the reward's icon shows above it."""
    canvas = Canvas(SIZE, SIZE)
    earth = (120, 88, 60)
    canvas.ellipse(32, 54, 31, 14, shade(earth, 0.7))
    canvas.ellipse(32, 55, 28, 11, earth)
    canvas.ellipse(12, 44, 10, 8, shade(earth, 0.85))
    canvas.ellipse(52, 46, 11, 8, shade(earth, 0.9))
    for index in range(7):
        x, y = 10 + (index * 17) % 44, 50 + (index * 5) % 10
        canvas.ellipse(x, y, 3, 2, shade(earth, 0.6))
    # Tufts of the region's plants on the heap.
    for x in (8, 24, 44, 58):
        canvas.polygon([(x - 3, 46), (x, 38), (x + 3, 46)], colour)
    return canvas


def adventure_lock():
    canvas = Canvas(SIZE, SIZE)
    canvas.rounded(14, 28, 50, 58, 6, (236, 184, 40))
    canvas.rect(20, 10, 26, 30, (200, 200, 210))
    canvas.rect(38, 10, 44, 30, (200, 200, 210))
    canvas.rect(20, 8, 44, 14, (200, 200, 210))
    canvas.ellipse(32, 40, 4, 4, (90, 60, 20))
    canvas.rect(30, 42, 34, 52, (90, 60, 20))
    return canvas


def adventure_bubble():
    canvas = Canvas(SIZE, SIZE)
    canvas.ellipse(32, 28, 24, 22, (40, 40, 48))
    canvas.ellipse(32, 28, 21, 19, WHITE)
    canvas.polygon([(24, 46), (34, 46), (22, 60)], WHITE)
    canvas.rect(29, 14, 35, 34, (230, 120, 30))
    canvas.rect(29, 37, 35, 42, (230, 120, 30))
    return canvas


def adventure_fog():
    width = (ADVENTURE_MAP_CELLS + 4) * SIZE
    canvas = Canvas(width, SIZE)
    for y in range(SIZE):
        for x in range(width):
            wave = 0.5 + 0.5 * math.sin(x * 0.05 + y * 0.11) * math.cos(x * 0.013 - y * 0.07)
            grey = int(196 + 30 * wave)
            canvas.put(x, y, (grey, grey, min(255, grey + 18)), 236)
    return canvas


def adventure_border(colour, up):
    width, height = ADVENTURE_MAP_CELLS * SIZE, SIZE // 2
    canvas = Canvas(width, height)
    canvas.rect(0, 0, width, height, shade(colour, 0.55))
    edge = (0, 4) if up else (height - 4, height)
    canvas.rect(0, edge[0], width, edge[1], shade(colour, 1.2))
    for x in range(0, width, 32):
        canvas.rect(x + 4, 8, x + 26, height - 8, colour)
    return canvas


def adventure_icon(colour, label):
    canvas = Canvas(SIZE, SIZE)
    canvas.polygon([(32, 6), (56, 30), (32, 58), (8, 30)], shade(colour, 0.6))
    canvas.polygon([(32, 10), (52, 30), (32, 54), (12, 30)], colour)
    canvas.text(label, 32, 31, 2 if len(label) <= 2 else 1)
    return canvas


def adventure_bonus_frame(face, edge, tick=False):
    canvas = Canvas(SIZE, SIZE)
    canvas.rounded(0, 0, SIZE, SIZE, 12, edge)
    canvas.rounded(4, 4, SIZE - 4, SIZE - 4, 9, face)
    if tick:
        canvas.line(40, 50, 47, 57, (60, 200, 90), 4)
        canvas.line(47, 57, 60, 40, (60, 200, 90), 4)
    return canvas


def adventure_sprites():
    sprites = {}
    for region, colour in ADVENTURE_REGIONS.items():
        for variant in range(1, ADVENTURE_CELL_VARIANTS + 1):
            sprites[f"adventure.cell.{region}.{variant}"] = adventure_stone(colour, variant)
        sprites[f"adventure.dirt.{region}"] = adventure_dirt(colour)
        sprites[f"adventure.border.{region}.up"] = adventure_border(colour, True)
        sprites[f"adventure.border.{region}.down"] = adventure_border(colour, False)
    sprites["adventure.cell.open"] = adventure_open_stone()
    sprites["adventure.cell.outline"] = adventure_outline()
    sprites["adventure.lock"] = adventure_lock()
    sprites["adventure.bubble"] = adventure_bubble()
    sprites["adventure.fog"] = adventure_fog()
    sprites["adventure.bonus.frame"] = adventure_bonus_frame((70, 64, 86), (40, 36, 48))
    sprites["adventure.bonus.frame.active"] = adventure_bonus_frame((250, 214, 90), (200, 120, 30))
    sprites["adventure.bonus.frame.collected"] = adventure_bonus_frame((60, 70, 64), (36, 44, 40), tick=True)
    for name, (colour, label) in ADVENTURE_ICONS.items():
        sprites[f"adventure.icon.{name}"] = adventure_icon(colour, label)
    return sprites


# The ground under each zone, the zone list's region buttons, the passes' tickets and the scenery of
# the adventure map (the environment's and the HUD's; AdventureDecorationType 1 to 11).
ADVENTURE_DECORATIONS = 11


def adventure_ground(colour):
    """A tile of the region's ground; the environment stretches it under the whole zone."""
    canvas = Canvas(SIZE, SIZE)
    canvas.rect(0, 0, SIZE, SIZE, shade(colour, 0.45))
    for index in range(9):
        x, y = 6 + (index * 23) % 52, 6 + (index * 37) % 52
        canvas.ellipse(x, y, 5, 3, shade(colour, 0.55))
    return canvas


def adventure_region_button(colour, region):
    canvas = Canvas(SIZE, SIZE)
    canvas.ellipse(32, 32, 30, 30, shade(colour, 0.6))
    canvas.ellipse(32, 32, 26, 26, colour)
    canvas.text(region[:2].upper(), 32, 32, 2)
    return canvas


def adventure_ticket(colour):
    canvas = Canvas(SIZE, SIZE)
    canvas.rounded(4, 14, 60, 50, 6, shade(colour, 0.6))
    canvas.rounded(7, 17, 57, 47, 5, colour)
    for y in (24, 32, 40):
        canvas.ellipse(18, y, 2, 2, WHITE)
    canvas.text("VIP", 38, 32, 1)
    return canvas


def adventure_decoration(kind):
    canvas = Canvas(SIZE, SIZE)
    leaf = ((70, 150, 70), (90, 170, 80), (60, 130, 90))[kind % 3]
    if kind % 4 == 1:
        canvas.rect(29, 34, 35, 58, (110, 80, 50))
        canvas.ellipse(32, 26, 18, 16, leaf)
    elif kind % 4 == 2:
        rock_shape(canvas, (130, 122, 110), 0)
    elif kind % 4 == 3:
        for x in (18, 32, 46):
            canvas.polygon([(x - 6, 58), (x, 24 + x % 7), (x + 6, 58)], leaf)
    else:
        canvas.ellipse(32, 44, 20, 12, leaf)
        canvas.ellipse(26, 40, 4, 4, (240, 220, 90))
        canvas.ellipse(38, 46, 4, 4, (230, 110, 140))
    return canvas


def adventure_ground_sprites():
    sprites = {}
    for region, colour in ADVENTURE_REGIONS.items():
        sprites[f"adventure.platform.{region}"] = adventure_ground(colour)
        sprites[f"adventure.region.{region}"] = adventure_region_button(colour, region)
        sprites[f"adventure.ticket.{region}"] = adventure_ticket(colour)
    for kind in range(1, ADVENTURE_DECORATIONS + 1):
        sprites[f"adventure.deco.{kind}"] = adventure_decoration(kind)
    return sprites


# ---- the interface: nine-sliced frames ----------------------------------------------------------

UI_BORDER = 16
UI_SIZE = 48


def frame(face, edge, radius=10, inset=3, shine=True):
    canvas = Canvas(UI_SIZE, UI_SIZE)
    canvas.rounded(0, 0, UI_SIZE, UI_SIZE, radius, edge)
    canvas.rounded(inset, inset, UI_SIZE - inset, UI_SIZE - inset, radius - inset, face)
    if shine:
        canvas.rounded(inset + 2, inset + 2, UI_SIZE - inset - 2, UI_SIZE / 2 - 2, radius - inset - 2,
                       shade(face, 1.18))
    return canvas


def sign_button(face, sign):
    """A round-cornered button with a white sign on it: drawn whole, not sliced, so the sign keeps
    its shape."""
    canvas = frame(face, shade(face, 0.5))
    c, arm = UI_SIZE / 2, UI_SIZE * 0.22
    if sign == "x":
        canvas.line(c - arm, c - arm, c + arm, c + arm, BLACK, 7)
        canvas.line(c - arm, c + arm, c + arm, c - arm, BLACK, 7)
        canvas.line(c - arm, c - arm, c + arm, c + arm, SIGN, 4)
        canvas.line(c - arm, c + arm, c + arm, c - arm, SIGN, 4)
    else:
        canvas.rect(c - arm - 1, c - 4, c + arm + 1, c + 4, BLACK)
        canvas.rect(c - 4, c - arm - 1, c + 4, c + arm + 1, BLACK)
        canvas.rect(c - arm, c - 2.5, c + arm, c + 2.5, SIGN)
        canvas.rect(c - 2.5, c - arm, c + 2.5, c + arm, SIGN)
    return canvas


def shade_panel():
    """The dimmed screen behind a popup: dark and half see-through."""
    canvas = Canvas(UI_SIZE, UI_SIZE)
    canvas.rect(0, 0, UI_SIZE, UI_SIZE, (10, 8, 16), 170)
    return canvas


def bar_fill(colour, alpha=255):
    canvas = Canvas(UI_SIZE, UI_SIZE)
    canvas.rounded(0, 0, UI_SIZE, UI_SIZE, 8, shade(colour, 0.6), alpha)
    canvas.rounded(2, 2, UI_SIZE - 2, UI_SIZE - 2, 6, colour, alpha)
    canvas.rounded(4, 4, UI_SIZE - 4, UI_SIZE / 2 - 1, 4, shade(colour, 1.25), alpha)
    return canvas


def ring(inner):
    """A round bar: the ring a radial fill sweeps around, or the disc under it. White, so the
    image's colour tints it."""
    canvas = Canvas(UI_SIZE, UI_SIZE)
    c = (UI_SIZE - 1) / 2
    outer = UI_SIZE / 2 - 1
    for y in range(UI_SIZE):
        for x in range(UI_SIZE):
            distance = math.hypot(x - c, y - c)
            if inner <= distance <= outer:
                canvas.put(x, y, WHITE if distance < outer - 2 or inner == 0 else (200, 200, 200))
    return canvas


ICON_SIZE = 64


def hud_icon(kind):
    """The picture on a HUD button: a symbol and the button's word under it."""
    canvas = Canvas(ICON_SIZE, ICON_SIZE)
    if kind == "shop":
        canvas.polygon([(12, 22), (52, 22), (48, 44), (16, 44)], (250, 210, 80))      # a basket
        canvas.polygon([(14, 24), (50, 24), (47, 42), (17, 42)], (220, 150, 40))
        canvas.line(22, 22, 28, 8, (120, 80, 40), 3)
        canvas.line(42, 22, 36, 8, (120, 80, 40), 3)
        word = "SHOP"
    elif kind == "cards":
        canvas.rounded(12, 8, 36, 44, 4, (40, 40, 60))
        canvas.rounded(14, 10, 34, 42, 3, (90, 160, 230))
        canvas.rounded(28, 6, 52, 42, 4, (40, 40, 60))
        canvas.rounded(30, 8, 50, 40, 3, (230, 120, 90))
        word = "CARDS"
    elif kind == "magiclevel":
        star = [(32 + (18 if i % 2 == 0 else 8) * math.sin(math.radians(36 * i)),
                 26 - (18 if i % 2 == 0 else 8) * math.cos(math.radians(36 * i))) for i in range(10)]
        canvas.polygon(star, (200, 140, 255))
        word = "MAGIC"
    elif kind == "event":
        canvas.rect(18, 6, 22, 46, (120, 80, 40))
        canvas.polygon([(22, 8), (50, 16), (22, 26)], (230, 70, 60))
        word = "EVENT"
    elif kind in ("cones", "nocones"):
        # Whether cones drop now: a cone, or a grey cone struck through.
        body = (250, 130, 30) if kind == "cones" else (120, 116, 120)
        canvas.polygon([(32, 4), (46, 42), (18, 42)], body)
        canvas.rect(23, 20, 41, 24, WHITE)
        canvas.rect(20, 31, 44, 35, WHITE)
        canvas.rect(12, 42, 52, 46, shade(body, 0.8))
        if kind == "nocones":
            canvas.line(12, 8, 52, 44, (230, 60, 50), 5)
        word = "CONES" if kind == "cones" else "NONE"
    elif kind == "mail":
        canvas.rect(10, 14, 54, 44, (120, 90, 60))                                  # an envelope
        canvas.rect(12, 16, 52, 42, (245, 235, 210))
        canvas.line(12, 17, 32, 32, (150, 120, 90), 2)
        canvas.line(52, 17, 32, 32, (150, 120, 90), 2)
        word = "MAIL"
    elif kind == "piggybank":
        canvas.ellipse(32, 28, 20, 15, (200, 90, 120))                              # a pig
        canvas.ellipse(32, 28, 18, 13, (245, 150, 180))
        canvas.ellipse(50, 28, 5, 5, (220, 110, 140))
        canvas.polygon([(20, 16), (26, 8), (28, 17)], (220, 110, 140))
        canvas.rect(22, 40, 27, 46, (200, 90, 120))
        canvas.rect(37, 40, 42, 46, (200, 90, 120))
        canvas.rect(29, 14, 37, 17, (90, 40, 60))
        canvas.ellipse(26, 24, 2, 2, BLACK)
        word = "PIGGY"
    elif kind == "wheel":
        canvas.ellipse(32, 26, 20, 20, (110, 70, 40))                               # a fortune wheel
        for index, colour in enumerate([(230, 80, 70), (250, 200, 60), (80, 170, 230), (110, 200, 90)] * 2):
            start = math.radians(45 * index)
            middle = math.radians(45 * index + 22.5)
            end = math.radians(45 * index + 45)
            canvas.polygon([(32, 26), (32 + 18 * math.sin(start), 26 - 18 * math.cos(start)),
                            (32 + 18 * math.sin(middle), 26 - 18 * math.cos(middle)),
                            (32 + 18 * math.sin(end), 26 - 18 * math.cos(end))], colour)
        canvas.ellipse(32, 26, 4, 4, (110, 70, 40))
        canvas.polygon([(28, 2), (36, 2), (32, 10)], WHITE)
        word = ""  # the wheel's button says what it offers in a label of its own
    elif kind == "minigame":
        canvas.rect(14, 14, 50, 46, (120, 80, 40))                                  # a crate
        canvas.rect(17, 17, 47, 43, (190, 130, 70))
        canvas.line(17, 17, 47, 43, (120, 80, 40), 3)
        canvas.line(47, 17, 17, 43, (120, 80, 40), 3)
        word = "GAME"
    elif kind == "jettonsshop":
        canvas.ellipse(32, 27, 18, 18, shade((240, 170, 40), 0.5))                  # a jetton
        canvas.ellipse(32, 27, 15, 15, (240, 170, 40))
        canvas.text("J", 32, 28, 3)
        word = "STORE"
    elif kind == "doubleincome":
        canvas.ellipse(32, 27, 20, 20, shade((60, 170, 80), 0.5))
        canvas.ellipse(32, 27, 17, 17, (60, 170, 80))
        canvas.text("X2", 32, 28, 3)
        word = "BOOST"
    elif kind == "dailytasks":
        canvas.rect(16, 6, 48, 46, (110, 80, 50))                                   # a list ticked off
        canvas.rect(18, 8, 46, 44, (245, 235, 210))
        for row in range(3):
            top = 14 + 10 * row
            canvas.line(21, top + 2, 24, top + 5, (60, 170, 80), 2)
            canvas.line(24, top + 5, 29, top - 1, (60, 170, 80), 2)
            canvas.rect(32, top + 1, 43, top + 3, (120, 110, 100))
        word = "TASKS"
    elif kind == "rubypromotion":
        canvas.polygon([(20, 16), (44, 16), (52, 26), (32, 46), (12, 26)], shade((220, 40, 60), 0.6))
        canvas.polygon([(22, 18), (42, 18), (48, 26), (32, 42), (16, 26)], (220, 40, 60))
        canvas.polygon([(24, 19), (32, 19), (28, 26)], shade((220, 40, 60), 1.4))
        word = "RUBY"
    elif kind == "offer":
        canvas.polygon([(12, 22), (24, 8), (52, 8), (52, 36), (24, 36)], (150, 60, 40))  # a price tag
        canvas.polygon([(15, 22), (25, 11), (49, 11), (49, 33), (25, 33)], (250, 120, 60))
        canvas.ellipse(24, 22, 3, 3, (150, 60, 40))
        canvas.text("%", 38, 22, 2)
        word = "OFFER"
    elif kind == "gift":
        canvas.rect(12, 20, 52, 46, (170, 40, 60))                                  # a wrapped box
        canvas.rect(14, 22, 50, 44, (230, 70, 90))
        canvas.rect(29, 20, 35, 46, (250, 210, 60))
        canvas.rect(10, 16, 54, 22, (250, 210, 60))
        canvas.ellipse(26, 12, 6, 4, (250, 210, 60))
        canvas.ellipse(38, 12, 6, 4, (250, 210, 60))
        word = "GIFT"
    elif kind == "vip":
        canvas.polygon([(12, 40), (12, 14), (22, 26), (32, 8), (42, 26), (52, 14), (52, 40)],
                       (170, 120, 20))                                              # a crown
        canvas.polygon([(15, 37), (15, 20), (22, 30), (32, 14), (42, 30), (49, 20), (49, 37)],
                       (250, 210, 60))
        canvas.ellipse(32, 30, 3, 3, (220, 40, 60))
        word = "VIP"
    elif kind == "mega":
        star = [(32 + (20 if i % 2 == 0 else 9) * math.sin(math.radians(36 * i)),
                 26 - (20 if i % 2 == 0 else 9) * math.cos(math.radians(36 * i))) for i in range(10)]
        canvas.polygon(star, (250, 150, 30))
        canvas.text("!", 32, 27, 2)
        word = "MEGA"
    elif kind == "compass":
        canvas.ellipse(32, 32, 26, 26, (110, 80, 40))                               # a compass
        canvas.ellipse(32, 32, 22, 22, (240, 230, 200))
        canvas.polygon([(32, 12), (37, 32), (27, 32)], (220, 50, 50))
        canvas.polygon([(32, 52), (37, 32), (27, 32)], (70, 90, 120))
        canvas.ellipse(32, 32, 3, 3, (110, 80, 40))
        word = ""
    elif kind == "lock":
        canvas.rounded(20, 6, 44, 30, 10, (90, 90, 100))
        canvas.rounded(25, 11, 39, 30, 6, (0, 0, 0), 0)
        canvas.rounded(14, 22, 50, 46, 5, (230, 190, 60))
        canvas.rect(30, 30, 34, 40, BLACK)
        word = "LOCKED"
    if word:
        canvas.text(word, 32, 55, 2 if len(word) <= 5 else 1)
    return canvas


def gear_button():
    """The settings button: a gear on a blue button, drawn whole."""
    canvas = frame((60, 130, 220), shade((60, 130, 220), 0.5))
    c = UI_SIZE / 2
    for angle in range(0, 360, 45):
        rad = math.radians(angle)
        canvas.line(c + 8 * math.cos(rad), c + 8 * math.sin(rad), c + 15 * math.cos(rad), c + 15 * math.sin(rad),
                    SIGN, 5)
    canvas.ellipse(c, c, 11, 11, SIGN)
    canvas.ellipse(c, c, 5, 5, (60, 130, 220))
    return canvas


def word_button(face, word, width=UI_SIZE, symbol=None):
    """A button that says what it does: a word (and a symbol) on its face, drawn whole."""
    canvas = Canvas(width, UI_SIZE)
    edge = shade(face, 0.5)
    canvas.rounded(0, 0, width, UI_SIZE, 10, edge)
    canvas.rounded(3, 3, width - 3, UI_SIZE - 3, 7, face)
    canvas.rounded(5, 5, width - 5, UI_SIZE / 2 - 2, 5, shade(face, 1.18))
    c = width / 2
    if symbol == "coin":
        canvas.ellipse(c, 20, 11, 11, (150, 100, 20))
        canvas.ellipse(c, 20, 9, 9, (250, 210, 60))
        canvas.text(word, c, 39, 1)
    elif symbol == "gear":
        for angle in range(0, 360, 45):
            rad = math.radians(angle)
            canvas.line(c + 5 * math.cos(rad), 19 + 5 * math.sin(rad), c + 11 * math.cos(rad),
                        19 + 11 * math.sin(rad), SIGN, 4)
        canvas.ellipse(c, 19, 7, 7, SIGN)
        canvas.ellipse(c, 19, 3, 3, face)
        canvas.text(word, c, 39, 1)
    else:
        canvas.text(word, c, UI_SIZE / 2, 2)
    return canvas


def surprise_arrow():
    """The middle HUD's arrow to a surprise portal: gold with a dark rim, pointing down at it."""
    canvas = Canvas(ICON_SIZE, ICON_SIZE)
    rim = [(32, 60), (60, 30), (44, 30), (44, 4), (20, 4), (20, 30), (4, 30)]
    canvas.polygon(rim, (90, 50, 10))
    canvas.polygon([(32, 54), (53, 33), (40, 33), (40, 8), (24, 8), (24, 33), (11, 33)], (250, 200, 50))
    return canvas


def help_arrow():
    """The help popups' arrow from one picture to the next: the surprise arrow, pointing right."""
    canvas = Canvas(ICON_SIZE, ICON_SIZE)
    rim = [(60, 32), (30, 60), (30, 44), (4, 44), (4, 20), (30, 20), (30, 4)]
    canvas.polygon(rim, (90, 50, 10))
    canvas.polygon([(54, 32), (33, 53), (33, 40), (8, 40), (8, 24), (33, 24), (33, 11)], (250, 200, 50))
    return canvas


def ui_sprites():
    buttons = {"green": (70, 180, 80), "blue": (60, 130, 220), "yellow": (240, 190, 40),
               "red": (220, 70, 60), "grey": (150, 150, 156)}
    sprites = {f"ui.button.{name}": frame(colour, shade(colour, 0.5)) for name, colour in buttons.items()}
    sprites["ui.button.close"] = sign_button(buttons["red"], "x")
    sprites["ui.button.plus"] = sign_button(buttons["green"], "+")
    sprites["ui.button.settings"] = gear_button()
    # The field overlays' buttons, which carry no label of their own.
    sprites["ui.button.activate"] = word_button(buttons["green"], "ACTIVATE", 128)
    sprites["ui.button.collect"] = word_button(buttons["yellow"], "COLLECT", symbol="coin")
    sprites["ui.button.automate"] = word_button(buttons["blue"], "AUTO", symbol="gear")
    for kind in ("shop", "cards", "magiclevel", "event", "lock", "cones", "nocones", "mail", "piggybank",
                 "wheel", "minigame", "jettonsshop", "doubleincome", "dailytasks", "rubypromotion"):
        sprites[f"ui.icon.{kind}"] = hud_icon(kind)
    sprites["ui.icon.surprise.arrow"] = surprise_arrow()
    sprites["ui.icon.help.arrow"] = help_arrow()
    sprites["ui.panel.window"] = frame((236, 220, 190), (110, 70, 40), 12, 5, False)
    # Dark, so the interface's light texts read on it.
    sprites["ui.panel.popup"] = frame((46, 52, 82), (214, 176, 96), 12, 4, False)
    sprites["ui.panel.header"] = frame((180, 90, 50), (100, 50, 30), 8, 3)
    sprites["ui.panel.slot"] = frame((70, 64, 96), (130, 120, 160), 8, 2, False)
    sprites["ui.panel.dark"] = frame((40, 36, 44), (20, 18, 22), 10, 3, False)
    sprites["ui.panel.shade"] = shade_panel()
    # The mega offer's popup, behind its offers and bonus strip.
    sprites["mega_promotion_background"] = frame((92, 48, 120), (236, 196, 90), 12, 4, False)
    # Plain white, for the parts a view colours itself.
    plain = Canvas(UI_SIZE, UI_SIZE)
    plain.rect(0, 0, UI_SIZE, UI_SIZE, WHITE)
    sprites["ui.panel.plain"] = plain
    sprites["ui.bar.background"] = frame((50, 40, 40), (30, 24, 24), 8, 2, False)
    sprites["ui.bar.fill"] = bar_fill((110, 210, 90))
    # A card's copies towards its next level: blue while collecting, green once enough are held.
    sprites["ui.portrait.progress"] = bar_fill((80, 150, 230))
    sprites["ui.portrait.progress.complete"] = bar_fill((110, 210, 90))
    sprites["ui.bar.ring"] = ring(UI_SIZE / 2 - 8)
    sprites["ui.bar.disc"] = ring(0)
    # The jettons shop's groups: a slot's panel and the group title's ribbon in the group's colour.
    shop_colours = {"green": (60, 150, 70), "turquoise": (40, 160, 160), "magenta": (170, 50, 150),
                    "blue": (50, 100, 190)}
    for name, colour in shop_colours.items():
        sprites[f"jettons_shop.slot.{name}"] = frame(shade(colour, 0.7), colour, 8, 3, False)
        sprites[f"jettons_shop.title.{name}"] = frame(colour, shade(colour, 0.5), 8, 2, False)
    # The daily tasks' panels: blue while a task counts, green when its reward waits, yellow when
    # the mode cannot pay that reward; and the calendar button of the week's days.
    task_colours = {"blue": (50, 100, 190), "green": (60, 150, 70), "yellow": (200, 150, 30)}
    for name, colour in task_colours.items():
        sprites[f"dailytasks.panel.{name}"] = frame(shade(colour, 0.7), colour, 8, 3, False)
    sprites["dailytasks.calendar"] = calendar_icon()
    # The vudovorav window: the timer's and the points' plates over the drive, and the joystick's
    # ring with its knob (both drawn whole).
    sprites["vudovorav.timer"] = frame((34, 40, 66), (240, 200, 90), 12, 4, False)
    sprites["vudovorav.points"] = frame((60, 44, 90), (200, 160, 230), 12, 3, False)
    sprites["vudovorav.joystick.base"] = joystick_disc((30, 34, 50), (210, 210, 230), 150)
    sprites["vudovorav.joystick.knob"] = joystick_disc((230, 230, 240), (120, 130, 170), 235)
    return sprites


def tutorial_hand(pressed):
    """The tutorial's pointing hand, its finger down with the tip at the bottom centre; pressed,
    the finger bends in and a ring marks the touch."""
    size = 96
    canvas = Canvas(size, size)
    skin, edge = (250, 214, 178), (150, 96, 70)
    tip = size - (14 if pressed else 4)
    if pressed:
        canvas.ellipse(size / 2, size - 8, 22, 7, (255, 236, 120), 200)
        canvas.ellipse(size / 2, size - 8, 16, 4, (255, 255, 255), 120)
    # The palm above, the finger below it.
    for pen, grow in ((edge, 3), (skin, 0)):
        canvas.rounded(size / 2 - 26 - grow, 8 - grow, size / 2 + 26 + grow, 52 + grow, 16 + grow, pen)
        canvas.rounded(size / 2 - 9 - grow, 36 - grow, size / 2 + 9 + grow, tip + grow, 9 + grow, pen)
    # The folded fingers' lines and the nail.
    for x in (-13, 0, 13):
        canvas.line(size / 2 + x, 14, size / 2 + x, 30, shade(skin, 0.8), 2)
    canvas.rounded(size / 2 - 5, tip - 13, size / 2 + 5, tip - 3, 4, (255, 236, 228))
    return canvas


def white_square():
    """Plain white, for what colours itself: the tutorial's dark overlay tints it by vertex."""
    canvas = Canvas(4, 4)
    canvas.rect(0, 0, 4, 4, WHITE)
    return canvas


def tutorial_sprites():
    """The tutorial's pooled views: the hand with a lifted and a pressed finger, the overlay's white
    square, the bubbles of the two speakers' looks (nine-sliced like the other panels)."""
    return {
        "tutorial.hand.lifted": tutorial_hand(False),
        "tutorial.hand.pressed": tutorial_hand(True),
        "tutorial.blackhole": white_square(),
    }, {
        "tutorial.bubble": frame((252, 248, 236), (96, 70, 48), 14, 4, False),
        "tutorial.bubble2": frame((236, 226, 252), (92, 62, 140), 14, 4, False),
    }


def joystick_disc(face, rim, alpha):
    """A round plate with a rim: the joystick's ring, or its knob."""
    canvas = Canvas(UI_SIZE, UI_SIZE)
    c = (UI_SIZE - 1) / 2
    outer = UI_SIZE / 2 - 1
    for y in range(UI_SIZE):
        for x in range(UI_SIZE):
            distance = math.hypot(x - c, y - c)
            if distance <= outer:
                canvas.put(x, y, rim if distance > outer - 3 else face, alpha)
    return canvas


def calendar_icon():
    """A calendar sheet: a red binding over a light page with the week's length on it."""
    canvas = Canvas(UI_SIZE, UI_SIZE)
    canvas.rounded(4, 6, UI_SIZE - 4, UI_SIZE - 4, 6, (90, 60, 50))
    canvas.rounded(6, 8, UI_SIZE - 6, UI_SIZE - 6, 5, (240, 232, 214))
    canvas.rect(6, 8, UI_SIZE - 6, 18, (210, 60, 50))
    canvas.rect(14, 3, 18, 12, (60, 50, 50))
    canvas.rect(UI_SIZE - 18, 3, UI_SIZE - 14, 12, (60, 50, 50))
    canvas.text("7", UI_SIZE // 2, 31, 2, (60, 50, 50), (240, 232, 214))
    return canvas


def shaft_level_up_sprites():
    """The level-up button under a shaft: green while a level is affordable, grey otherwise, with
    the bar towards the next bonus level (climbed, and reachable now in a lighter tone; gold when
    the bonus level is within reach)."""
    green, grey, gold = (70, 180, 80), (128, 128, 136), (240, 190, 40)
    return {
        "shaft.levelup.button.on": frame(green, shade(green, 0.5)),
        "shaft.levelup.button.off": frame(grey, shade(grey, 0.5)),
        "shaft.levelup.bar.on": frame((40, 56, 36), (20, 30, 18), 8, 2, False),
        "shaft.levelup.bar.off": frame((50, 48, 52), (28, 26, 30), 8, 2, False),
        "shaft.levelup.current": bar_fill((120, 220, 100)),
        "shaft.levelup.possible": bar_fill((190, 240, 170), 150),
        "shaft.levelup.current.bonus": bar_fill(gold),
        "shaft.levelup.possible.bonus": bar_fill((250, 230, 150), 150),
    }


# ---- the cards ----------------------------------------------------------------------------------

RARITIES = {"Common": (86, 100, 159), "Uncommon": (1, 114, 225), "Rare": (178, 4, 231), "Epic": (230, 124, 0),
            "Legendary": (240, 170, 20), "Mythical": (220, 50, 80), "Magical": (60, 200, 190)}


def card_ids():
    """Every card the main and the event card configs give."""
    ids = []
    for config in sorted((CONTENT / "configs").glob("*/**/CardsConfig.json")):
        for card in json.loads(config.read_text()):
            if card not in ids:
                ids.append(card)
    return ids


def card_portrait(card):
    """A card's portrait: its manager (a tobrin in a coloured coat) over the card's short name."""
    canvas = Canvas(SIZE, SIZE)
    coat = name_colour(card)
    canvas.rounded(2, 2, 62, 62, 6, shade(coat, 0.5))
    canvas.rounded(4, 4, 60, 60, 5, shade(coat, 1.2))
    canvas.ellipse(32, 38, 16, 14, coat)
    canvas.ellipse(32, 22, 11, 10, (240, 200, 170))
    canvas.ellipse(28, 21, 1.5, 1.5, BLACK)
    canvas.ellipse(36, 21, 1.5, 1.5, BLACK)
    canvas.rect(20, 12, 44, 16, (240, 190, 40))
    words = card.split("_")
    label = "".join(word[0] for word in words if word and not word.isdigit()) + "".join(
        word for word in words if word.isdigit())
    canvas.text(label[:5], 32, 54, 1)
    return canvas


def rarity_title(colour, width):
    """The ribbon a card's rarity is written on."""
    canvas = Canvas(width, UI_SIZE // 2)
    canvas.polygon([(0, 4), (width, 4), (width - 8, 12), (width, 20), (0, 20), (8, 12)], shade(colour, 0.6))
    canvas.rect(6, 6, width - 6, 18, colour)
    return canvas


def random_card(colour):
    """A card face down, in its rarity's colour, with a question mark."""
    canvas = Canvas(SIZE, SIZE)
    canvas.rounded(12, 4, 52, 60, 5, shade(colour, 0.5))
    canvas.rounded(14, 6, 50, 58, 4, colour)
    canvas.text("?", 32, 32, 4)
    return canvas


def card_sprites():
    sprites = {f"card_icon_{card}": card_portrait(card) for card in card_ids()}
    for rarity, colour in RARITIES.items():
        sprites[f"card_rarity_title_{rarity}"] = rarity_title(colour, 96)
        sprites[f"card_rarity_title_big_{rarity}"] = rarity_title(colour, 160)
        sprites[f"random_card_{rarity}"] = random_card(colour)
    return sprites


# ---- the storage mini-game ----------------------------------------------------------------------

# The prizes whose icon is the game's own ("storage_mini_game_reward_<kind>"), by reward kind: a
# colour and a short label on a crate-coloured coin.
STORAGE_PRIZES = {"Gem": (220, 40, 60), "Elixir": (160, 70, 220), "Jetton": (240, 170, 40),
                  "Worker": (90, 160, 90), "Coin": (250, 210, 60), "Dynamite": (210, 40, 40),
                  "DynamiteBundle": (180, 30, 30), "Crystal": (80, 220, 230), "RandomScroll": (200, 180, 130)}
STORAGE_CRATE_LOOKS = 3
STORAGE_EXPLOSION_FRAMES = 4


def storage_crate(variant):
    """A closed wooden crate: planks, a dark frame and a cross brace; the variants differ in tone and nails."""
    canvas = Canvas(SIZE, SIZE)
    wood = [(176, 118, 62), (160, 104, 54), (190, 130, 70)][variant % 3]
    canvas.rounded(3, 3, 61, 61, 5, shade(wood, 0.45))
    canvas.rect(7, 7, 57, 57, wood)
    for y in (20, 33, 46):
        canvas.rect(7, y, 57, y + 1, shade(wood, 0.7))
    canvas.line(9, 9, 55, 55, shade(wood, 0.6), 5)
    if variant != 1:
        canvas.line(55, 9, 9, 55, shade(wood, 0.6), 5)
    for x, y in ((10, 10), (54, 10), (10, 54), (54, 54)):
        canvas.ellipse(x, y, 2, 2, (90, 90, 96))
    return canvas


def storage_opened_crate():
    """The open crate a prize sits in: the frame with a dark inside."""
    canvas = Canvas(SIZE, SIZE)
    wood = (176, 118, 62)
    canvas.rounded(3, 3, 61, 61, 5, shade(wood, 0.45))
    canvas.rect(7, 7, 57, 57, (60, 40, 26))
    canvas.rect(7, 7, 57, 14, shade(wood, 0.8))
    return canvas


def storage_prize(kind, colour):
    canvas = Canvas(SIZE, SIZE)
    if kind == "Dynamite":
        return dynamite(1)
    if kind == "DynamiteBundle":
        return dynamite(4)
    canvas.ellipse(32, 32, 26, 26, shade(colour, 0.5))
    canvas.ellipse(32, 32, 23, 23, colour)
    canvas.ellipse(26, 24, 8, 6, shade(colour, 1.3))
    words = {"RandomScroll": "SCR", "Worker": "TOB", "Jetton": "JET", "Crystal": "CRY", "Elixir": "ELX",
             "Gem": "GEM", "Coin": "C", "Page": "PG", "Time": "TIME", "Key": "KEY", "Crown": "CRN",
             "Cards": "CRD", "NoAds": "ADS", "Hammer": "HAM"}
    canvas.text(words.get(kind, kind[:3].upper()), 32, 34, 2)
    return canvas


def flask(colour, size, label=None):
    """A round bottle with a cork; size 1 to 4 runs from a small vial to a large flask."""
    canvas = Canvas(SIZE, SIZE)
    radius = 10 + 3 * size
    cy = 60 - radius
    neck_top = cy - radius - 8
    canvas.rect(28, neck_top, 36, cy - radius + 3, (200, 190, 170))            # neck
    canvas.rect(27, neck_top - 5, 37, neck_top + 1, (150, 100, 60))           # cork
    canvas.ellipse(32, cy, radius + 2, radius + 2, shade(colour, 0.55))
    canvas.ellipse(32, cy, radius, radius, (210, 225, 235))                   # glass
    canvas.fill(lambda x, y: ((x - 32) / radius) ** 2 + ((y - cy) / radius) ** 2 <= 1.0 and y > cy - radius / 3,
                colour)                                                        # the drink
    canvas.ellipse(32 - radius / 2.5, cy - radius / 2.5, radius / 5 + 1, radius / 4 + 1, WHITE)
    if label:
        canvas.text(label, 32, cy + radius / 3, 2)
    return canvas


def gem_pile(count):
    """Red gems: a handful, or a bag of them."""
    canvas = Canvas(SIZE, SIZE)
    red = (220, 40, 60)

    def gem(cx, cy, r):
        canvas.polygon([(cx - r, cy - r / 3), (cx - r / 2, cy - r), (cx + r / 2, cy - r), (cx + r, cy - r / 3),
                        (cx, cy + r)], shade(red, 0.6))
        canvas.polygon([(cx - r + 2, cy - r / 3), (cx - r / 2 + 1, cy - r + 2), (cx + r / 2 - 1, cy - r + 2),
                        (cx + r - 2, cy - r / 3), (cx, cy + r - 3)], red)
        canvas.polygon([(cx - r / 2, cy - r / 3), (cx, cy - r + 2), (cx, cy)], shade(red, 1.35))

    if count > 3:
        canvas.ellipse(32, 40, 24, 20, (120, 80, 50))                         # the bag
        canvas.ellipse(32, 40, 22, 18, (170, 120, 70))
        canvas.rect(24, 14, 40, 22, (120, 80, 50))
        for cx, cy in ((22, 20), (42, 20), (32, 14)):
            gem(cx, cy, 9)
    else:
        for cx, cy, r in ((20, 42, 12), (44, 42, 12), (32, 24, 13)):
            gem(cx, cy, r)
    return canvas


def elixir_barrel():
    canvas = barrel()
    canvas.ellipse(32, 14, 12, 5, (160, 70, 220))                              # the elixir at its brim
    canvas.text("ELX", 32, 34, 2)
    return canvas


def item_symbol(canvas, effect):
    """What an item does, drawn in the middle of its picture."""
    gold, red, white = (250, 200, 50), (230, 70, 60), WHITE
    if effect == "GeneratorSpeed":                                             # a lightning bolt
        canvas.polygon([(36, 12), (20, 36), (31, 36), (26, 54), (44, 28), (33, 28)], gold)
    elif effect == "GeneratorIncome":                                          # a stack of coins
        for y in (44, 36, 28):
            canvas.ellipse(32, y, 13, 6, shade(gold, 0.6))
            canvas.ellipse(32, y - 1, 12, 5, gold)
    elif effect in ("CriticalHitDamageBonus", "CriticalHitChance"):            # a burst, a target
        if effect == "CriticalHitChance":
            for radius, colour in ((18, red), (13, white), (8, red), (3, white)):
                canvas.ellipse(32, 33, radius, radius, colour)
        else:
            star = [(32 + (20 if i % 2 == 0 else 8) * math.sin(math.radians(30 * i)),
                     33 - (20 if i % 2 == 0 else 8) * math.cos(math.radians(30 * i))) for i in range(12)]
            canvas.polygon(star, red)
            canvas.ellipse(32, 33, 6, 6, gold)
    elif effect == "ObstacleReward":                                           # a rock and its coin
        rock_shape(canvas, (150, 138, 122), 1)
        canvas.ellipse(42, 42, 9, 9, shade(gold, 0.6))
        canvas.ellipse(42, 42, 7, 7, gold)
    elif effect == "MysteryBarrelGoldBonus":                                   # a barrel of gold
        canvas.ellipse(32, 36, 14, 17, shade((90, 60, 130), 0.6))
        canvas.ellipse(32, 36, 12, 15, (90, 60, 130))
        canvas.ellipse(32, 22, 10, 4, gold)
        canvas.text("?", 32, 38, 2)
    elif effect == "WorkerLimit":                                              # one more tobrin
        canvas.ellipse(28, 36, 13, 12, (90, 190, 80))
        canvas.ellipse(28, 26, 11, 7, (240, 190, 40))
        canvas.rect(42, 18, 54, 22, white)
        canvas.rect(46, 14, 50, 26, white)


def item_icon(effect, legendary):
    """A magic-level item: a gold frame for the legendary ones, a blue one for the rare."""
    canvas = Canvas(SIZE, SIZE)
    edge = (200, 140, 30) if legendary else (50, 100, 200)
    canvas.rounded(4, 4, 60, 60, 10, shade(edge, 0.6))
    canvas.rounded(7, 7, 57, 57, 8, edge)
    canvas.rounded(10, 10, 54, 54, 6, (40, 36, 60))
    item_symbol(canvas, effect)
    return canvas


def item_scroll(effect):
    """A rare item's scroll: a parchment rolled at both ends with the item's sign on it."""
    canvas = Canvas(SIZE, SIZE)
    canvas.rect(12, 10, 52, 54, (225, 205, 160))
    canvas.rect(12, 10, 52, 13, (180, 150, 100))
    canvas.rect(12, 51, 52, 54, (180, 150, 100))
    for y in (8, 52):
        canvas.rounded(8, y, 56, y + 6, 3, (150, 110, 60))
    item_symbol(canvas, effect)
    return canvas


# The pictures drawn for what they show, by name: the shop's slots by what they sell (the time
# potions grow with their hours, the elixir and gem packs with their contents).
DRAWN_ICONS = {
    "Shop.Slot.Icon.3": lambda: flask((240, 110, 170), 1),
    "Shop.Slot.Icon.4": lambda: flask((240, 110, 170), 2),
    "Shop.Slot.Icon.5": lambda: flask((240, 110, 170), 3),
    "Shop.Slot.Icon.6": lambda: flask((240, 110, 170), 4),
    "Shop.Slot.Icon.7": lambda: flask((160, 70, 220), 2),
    "Shop.Slot.Icon.8": elixir_barrel,
    "Shop.Slot.Icon.9": lambda: gem_pile(3),
    "Shop.Slot.Icon.10": lambda: gem_pile(6),
    # The shop's category titles carry the picture of what the category sells.
    "shop_category_sprite_gems": lambda: gem_pile(3),
    "shop_category_sprite_elixirs": lambda: flask((160, 70, 220), 3),
    "shop_category_sprite_time_potion": lambda: flask((240, 110, 170), 3),
    "shop_category_sprite_chests": lambda: chest((150, 96, 48)),
    "shop_category_sprite_promotions": lambda: hud_icon("offer"),
}
# The bottom panel's way back to the mine: a green face under its caption.
DRAWN_ICONS["go_to_level_button_bg"] = lambda: word_button((70, 180, 80), "", 128)
# The magic level's items and the rare items' scrolls, by what each does.
for _effect in ("GeneratorSpeed", "GeneratorIncome", "CriticalHitDamageBonus"):
    DRAWN_ICONS[f"legendary_item_icon_{_effect}"] = (lambda e: lambda: item_icon(e, True))(_effect)
for _effect in ("ObstacleReward", "CriticalHitChance", "MysteryBarrelGoldBonus", "WorkerLimit"):
    DRAWN_ICONS[f"rare_item_icon_{_effect}"] = (lambda e: lambda: item_icon(e, False))(_effect)
for _effect, _scroll in (("ObstacleReward", "obstacle_reward"), ("CriticalHitChance", "critical_hit_chance"),
                         ("MysteryBarrelGoldBonus", "mystery_barrel_gold_bonus"), ("WorkerLimit", "worker_limit")):
    DRAWN_ICONS[f"item_rare_{_scroll}_scroll"] = (lambda e: lambda: item_scroll(e))(_effect)


def storage_glow(colour, alpha):
    """A soft round glow behind a shown prize."""
    canvas = Canvas(SIZE, SIZE)
    for radius, factor in ((30, 0.35), (24, 0.6), (17, 1.0)):
        canvas.ellipse(32, 32, radius, radius, colour, int(alpha * factor))
    return canvas


def storage_shine():
    """The sparkles over a crate the player can afford."""
    canvas = Canvas(SIZE, SIZE)
    for cx, cy, r in ((14, 14, 6), (50, 20, 4), (44, 50, 5)):
        canvas.polygon([(cx, cy - r), (cx + r / 3, cy), (cx, cy + r), (cx - r / 3, cy)], (255, 250, 200))
        canvas.polygon([(cx - r, cy), (cx, cy - r / 3), (cx + r, cy), (cx, cy + r / 3)], (255, 250, 200))
    return canvas


def storage_explosion(frame_index):
    """One frame of a crate's blast: a burst that grows and fades."""
    canvas = Canvas(SIZE, SIZE)
    grow = 10 + 6 * frame_index
    fade = 255 - 45 * frame_index
    points = []
    for step in range(16):
        rad = math.radians(step * 22.5)
        reach = grow if step % 2 == 0 else grow * 0.55
        points.append((32 + reach * math.cos(rad), 32 + reach * math.sin(rad)))
    canvas.polygon(points, (250, 140, 30), fade)
    canvas.ellipse(32, 32, grow * 0.4, grow * 0.4, (255, 230, 120), fade)
    return canvas


def storage_checkmark():
    canvas = Canvas(SIZE, SIZE)
    canvas.ellipse(32, 32, 28, 28, (40, 120, 50))
    canvas.ellipse(32, 32, 25, 25, (80, 190, 90))
    canvas.line(18, 33, 28, 44, SIGN, 6)
    canvas.line(28, 44, 47, 21, SIGN, 6)
    return canvas


def storage_mini_game_sprites():
    sprites = {f"storage_mini_game_reward_{kind}": storage_prize(kind, colour)
               for kind, colour in STORAGE_PRIZES.items()}
    for variant in range(1, STORAGE_CRATE_LOOKS + 1):
        sprites[f"storage_mini_game.crate.{variant}"] = storage_crate(variant - 1)
    sprites["storage_mini_game.crate.open"] = storage_opened_crate()
    sprites["storage_mini_game.given"] = storage_glow((255, 230, 140), 255)
    sprites["storage_mini_game.ultimate"] = storage_glow((255, 120, 220), 190)
    sprites["storage_mini_game.shine"] = storage_shine()
    sprites["storage_mini_game.checkmark"] = storage_checkmark()
    for frame_index in range(STORAGE_EXPLOSION_FRAMES):
        sprites[f"storage_mini_game.explosion.{frame_index + 1}"] = storage_explosion(frame_index)
    return sprites


# ---- the wheel of fortune -------------------------------------------------------------------------

WHEEL_SIZE = 256
WHEEL_COLOURS = [(235, 90, 80), (250, 200, 70), (90, 180, 240), (120, 210, 110),
                 (200, 120, 230), (250, 150, 60), (80, 200, 200), (240, 110, 170)]


def wheel_disc():
    """The wheel: eight coloured segments, segment i centred 45 x i degrees counter-clockwise from
    the top, in a golden rim."""
    canvas = Canvas(WHEEL_SIZE, WHEEL_SIZE)
    c = (WHEEL_SIZE - 1) / 2
    outer = WHEEL_SIZE / 2 - 1
    for y in range(WHEEL_SIZE):
        for x in range(WHEEL_SIZE):
            distance = math.hypot(x - c, y - c)
            if distance > outer:
                continue
            if distance > outer - 10:
                canvas.put(x, y, (200, 150, 40) if distance < outer - 2 else (120, 80, 20))
                continue
            # Counter-clockwise from the top on the screen, whose y grows downwards in the picture.
            angle = math.degrees(math.atan2(-(x - c), -(y - c))) % 360
            segment = int(((angle + 22.5) % 360) // 45)
            colour = WHEEL_COLOURS[segment]
            edge = abs(((angle + 22.5) % 45) - 22.5) > 21.5
            canvas.put(x, y, shade(colour, 0.6) if edge else colour)
    return canvas


def wheel_hub():
    """The wheel's centre cap."""
    canvas = Canvas(64, 64)
    canvas.ellipse(31.5, 31.5, 30, 30, (120, 80, 20))
    canvas.ellipse(31.5, 31.5, 26, 26, (230, 180, 60))
    canvas.ellipse(27, 26, 8, 8, (250, 230, 150))
    return canvas


def wheel_pointer():
    """The pointer over the top segment, pointing down at it."""
    canvas = Canvas(64, 80)
    canvas.polygon([(4, 6), (60, 6), (32, 76)], (120, 30, 30))
    canvas.polygon([(10, 10), (54, 10), (32, 66)], (230, 60, 50))
    return canvas


def wheel_sprites():
    return {"wheel.disc": wheel_disc(), "wheel.hub": wheel_hub(), "wheel.pointer": wheel_pointer()}


# ---- the pack -----------------------------------------------------------------------------------

# Names that show another name's picture: a shaft of the smithy's type is the smithy.
ALIASES = {"field.shaft.Smithy": "field.smithy"}


def write_provider(path, names):
    mapping = {name: name + ".png" for name in names}
    mapping.update({alias: name + ".png" for alias, name in ALIASES.items() if name in names})
    document = {"sprites": mapping}
    path.write_text(json.dumps(document, indent=2) + "\n")


def append_catalogue_entries(entries):
    """Appends the entries whose key the catalogue lacks, one line each, as the catalogue is written."""
    path = CONTENT / "catalogue.json"
    text = path.read_text()
    known = {asset["key"] for asset in json.loads(text)["assets"]}
    lines = [json.dumps(entry, separators=(", ", ": ")) for entry in entries if entry["key"] not in known]
    if not lines:
        return
    end = re.search(r"\}\s*\]\s*\}\s*$", text)
    head = text[:end.start() + 1]
    text = head + ",\n" + ",\n".join("    " + line for line in lines) + "\n  ]\n}\n"
    json.loads(text)
    path.write_text(text)


def sprite_entry(name, directory, pixels_per_unit=None, border=None):
    entry = {"key": name + ".png", "type": "Sprite", "file": f"sprites/{directory}/{file_name(name)}",
             "labels": ["sprites"]}
    settings = {}
    if pixels_per_unit is not None:
        settings["pixelsPerUnit"] = pixels_per_unit
    if border is not None:
        settings["border"] = border
    if settings:
        entry["settings"] = settings
    return entry


def main():
    sprites = CONTENT / "sprites"
    for directory in ("icons", "atlas", "field", "ui"):
        (sprites / directory).mkdir(parents=True, exist_ok=True)
    entries = []
    for name in ICONS:
        kind = RESOURCE_ICONS.get(name)
        colour = STORAGE_PRIZES.get(kind) or RESOURCE_ONLY_COLOURS.get(kind)
        if name in OFFER_ICONS:
            icon = hud_icon(OFFER_ICONS[name])
        elif name in DRAWN_ICONS:
            icon = DRAWN_ICONS[name]()
        elif name in MARKER_COLOURS:
            icon = marker_background(MARKER_COLOURS[name])
        elif name == "marker_icon_exclamation":
            icon = marker_exclamation()
        else:
            icon = storage_prize(kind, colour) if kind is not None else disc(name)
        (sprites / "icons" / file_name(name)).write_bytes(icon.png())
        entries.append(sprite_entry(name, "icons"))
    for name in ATLAS:
        (sprites / "atlas" / file_name("card_rarity_" + name)).write_bytes(disc(name, square=True).png())

    # One field cell is one world unit; the drive's pictures are one unit too, scaled by their parts.
    field = {**field_sprites(), **chest_sprites(), **vudovorav_sprites()}
    for name, canvas in field.items():
        (sprites / "field" / file_name(name)).write_bytes(canvas.png())
        # A picture wider than a cell spans the cells of its entity's footprint.
        pixels_per_unit = PLATFORM_PIXELS if name == "field.platform" else min(canvas.width, SIZE)
        entries.append(sprite_entry(name, "field", pixels_per_unit=pixels_per_unit))
    # The adventure map's pictures, one map cell a world unit as on the field.
    (sprites / "adventure").mkdir(parents=True, exist_ok=True)
    adventure = {**adventure_sprites(), **adventure_ground_sprites()}
    for name, canvas in adventure.items():
        (sprites / "adventure" / file_name(name)).write_bytes(canvas.png())
        # The bonus strip's frames are the interface's: nine-sliced like its other frames.
        border = [UI_BORDER] * 4 if name.startswith("adventure.bonus.frame") else None
        entries.append(sprite_entry(name, "adventure", pixels_per_unit=SIZE, border=border))
    write_provider(sprites / "providers" / "AdventureSprites.json", adventure)
    hands, bubbles = tutorial_sprites()
    ui = {**ui_sprites(), **shaft_level_up_sprites(), **bubbles}
    for name, canvas in ui.items():
        (sprites / "ui" / file_name(name)).write_bytes(canvas.png())
        entries.append(sprite_entry(name, "ui", border=[UI_BORDER] * 4))

    cards = card_sprites()
    for name, canvas in cards.items():
        (sprites / "ui" / file_name(name)).write_bytes(canvas.png())
        entries.append(sprite_entry(name, "ui"))

    storage = storage_mini_game_sprites()
    for name, canvas in storage.items():
        (sprites / "ui" / file_name(name)).write_bytes(canvas.png())
        entries.append(sprite_entry(name, "ui"))

    wheel = wheel_sprites()
    for name, canvas in wheel.items():
        (sprites / "ui" / file_name(name)).write_bytes(canvas.png())
        entries.append(sprite_entry(name, "ui"))

    # The hands are drawn whole, never sliced.
    for name, canvas in hands.items():
        (sprites / "ui" / file_name(name)).write_bytes(canvas.png())
        entries.append(sprite_entry(name, "ui"))

    write_provider(sprites / "providers" / "FieldSprites.json", field)
    # The card and mini-game pictures are the interface's too: every mode draws them.
    write_provider(sprites / "providers" / "UiSprites.json", {**ui, **cards, **storage, **wheel, **hands})
    entries += [
        {"key": "FieldSprites.asset", "type": "BasicSpriteProvider", "file": "sprites/providers/FieldSprites.json",
         "labels": ["sprites"]},
        {"key": "UiSprites.asset", "type": "BasicSpriteProvider", "file": "sprites/providers/UiSprites.json",
         "labels": ["sprites"]},
        {"key": "AdventureSprites.asset", "type": "BasicSpriteProvider",
         "file": "sprites/providers/AdventureSprites.json", "labels": ["sprites"]},
    ]
    append_catalogue_entries(entries)


if __name__ == "__main__":
    main()
