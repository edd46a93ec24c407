#!/usr/bin/env python3
"""Writes the pack's placeholder sounds and the audio settings that play them.

Each sound is a short synthesised WAVE file (16-bit mono): chirps for taps and rewards, a noise burst
for the dynamite, a little chime for the portal, and two looping themes. The audio settings
(audio/AudioSettings.json) give every sound and music type the game plays its event, the pools of
the three pooled layers and the mixer groups, "Sounds" exposing "SoundsVolume" and "Music"
exposing "MusicVolume". Entries the catalogue lacks are appended to catalogue.json (entries already
there are left as they are). Pure Python; run from anywhere:

    python3 content/tools/generate_sounds.py
"""
import json
import math
import random
import struct
import wave
from pathlib import Path

from generate_sprites import append_catalogue_entries

CONTENT = Path(__file__).resolve().parent.parent
AUDIO = CONTENT / "audio"
RATE = 16000

# The numbers of the game's sound and music types (the audio settings key their events by them).
SOUND_TYPES = {
    "LongTap": 1, "ShortTap": 2, "SpecialAction": 3, "TutorialBubble": 4, "OpenRewardsWindow": 5,
    "InRewardWindowChestTap": 6, "InRewardWindowRewardTap": 7, "BarrelSpawn": 8, "BarrelWithEntityOpen": 9,
    "BarrelWithResourceOpen": 10, "ShaftUp": 11, "ShaftLevelUp": 12, "Merge": 13, "MergeExpected": 14,
    "ObstacleFilled": 15, "BigObstacleFilled": 16, "GemsReceived": 17, "GemsSpent": 18, "GoldReceived": 19,
    "JettonsReceived": 20, "JettonsSpent": 21, "MiniGameOnRewardOpen": 22, "MiniGameOnMainRewardOpen": 23,
    "StorageMiniGameTap": 24, "StorageMiniGameDynamite": 25, "StorageMiniGameNotOpenedReward": 26,
    "StorageMiniGameFieldRefresh": 27, "JettonsNotEnough": 41, "DynamiteExplode": 28, "DynamiteExplodeExpected": 29,
    "PortalOpenedCutscene": 30, "WorkerSound_1": 31, "WorkerSound_2": 32, "WorkerSound_3": 33,
    "WorkerSound_4": 34, "WorkerSound_5": 35, "WorkerSound_6": 36, "WorkerSound_7": 37, "WorkerSound_8": 38,
    "RewardWindowTheme": 39, "MagicDustReceived": 40, "ObstacleFilledDesert": 42, "KeysReceived": 45,
    "CrownsReceived": 46, "WorkerSound_9": 48,
    "Vudovorav1": 60, "Vudovorav2": 61, "Vudovorav3": 62, "VudovoravCoinsEffect": 64, "VudovoravUpgrade": 65,
    "VudovoravVaultUnlocked": 66, "VudovoravVaultWallCollision": 67, "VudovoravBoostCollect": 68,
}
MUSIC_TYPES = {"Main": 1, "Desert": 2, "Vudovorav": 20, "VudovoravSpeedBoost": 21}
LAYERS = {"Sounds": 0, "ShortSounds": 1, "LongSounds": 2, "SoundsWithEffect": 3, "Music": 4}


def envelope(t, length, attack=0.005, release=0.04):
    return min(1.0, t / attack, max(0.0, (length - t) / release))


def tone(freqs, length, volume=0.5, shape="sine"):
    """A note gliding from the first frequency to the last."""
    samples = []
    phase = 0.0
    count = int(RATE * length)
    for i in range(count):
        t = i / RATE
        progress = i / max(1, count - 1)
        freq = freqs[0] + (freqs[-1] - freqs[0]) * progress
        phase += 2 * math.pi * freq / RATE
        value = math.sin(phase) if shape == "sine" else (1.0 if math.sin(phase) >= 0 else -1.0) * 0.5
        samples.append(value * volume * envelope(t, length))
    return samples


def noise(length, volume=0.6, seed=1):
    rng = random.Random(seed)
    count = int(RATE * length)
    return [rng.uniform(-1, 1) * volume * math.exp(-4 * i / count) * envelope(i / RATE, length) for i in range(count)]


def sequence(notes, step, volume=0.35):
    samples = []
    for freq in notes:
        samples += tone([freq], step, volume) if freq else [0.0] * int(RATE * step)
    return samples


def write_wave(name, samples):
    AUDIO.mkdir(parents=True, exist_ok=True)
    with wave.open(str(AUDIO / name), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 32767)) for s in samples))


def sounds():
    """File name -> samples, and sound type -> (clips, volume, pitch, with effect)."""
    files = {
        "tap_short.wav": tone([900, 1200], 0.06),
        "tap_long.wav": tone([500, 800], 0.25),
        "action_special.wav": tone([700, 1400], 0.3),
        "tutorial_bubble.wav": tone([1000, 1300], 0.12, 0.3),
        "rewards_open.wav": sequence([523, 659, 784, 1047], 0.1),
        "rewards_chest_tap.wav": tone([400, 300], 0.15, shape="square"),
        "rewards_reward_tap.wav": tone([1200, 1500], 0.1),
        "barrel_spawn.wav": tone([300, 600], 0.3),
        "barrel_open_entity.wav": tone([250, 500], 0.25, shape="square"),
        "barrel_open_resource.wav": tone([600, 900], 0.2),
        "shaft_up.wav": sequence([440, 554, 659], 0.08),
        "shaft_level_up.wav": sequence([523, 659, 784, 1047, 1319], 0.08),
        "merge_a.wav": tone([600, 1200], 0.2),
        "merge_b.wav": tone([650, 1300], 0.2),
        "merge_expected.wav": tone([800, 850], 0.15, 0.3),
        "obstacle_filled.wav": noise(0.2, 0.4, seed=2),
        "obstacle_filled_big.wav": noise(0.45, 0.5, seed=3),
        "obstacle_filled_desert.wav": noise(0.25, 0.4, seed=4),
        "gems_received.wav": sequence([1319, 1568], 0.07),
        "gems_spent.wav": sequence([1568, 1319], 0.07),
        "gold_received.wav": sequence([988, 1319], 0.06),
        "jettons_received.wav": sequence([784, 1047], 0.07),
        "jettons_spent.wav": sequence([1047, 784], 0.07),
        "magic_dust_received.wav": tone([1500, 2000], 0.2, 0.3),
        # The storage mini-game: a crate's prize shown, the ultimate prize, a tap on a crate, a
        # dynamite's blast, the prizes a new field reveals, the field refreshed, too few jettons.
        "mini_game_reward_open.wav": sequence([880, 1175], 0.06),
        "mini_game_main_reward_open.wav": sequence([659, 880, 1047, 1319], 0.09),
        "storage_crate_tap.wav": noise(0.12, 0.5, seed=6),
        "storage_dynamite.wav": noise(0.5, 0.8, seed=7),
        "storage_not_opened_reward.wav": tone([1100, 1300], 0.05, 0.3),
        "storage_field_refresh.wav": tone([300, 900], 0.35),
        "jettons_not_enough.wav": tone([300, 200], 0.2, 0.4, shape="square"),
        "keys_received.wav": sequence([880, 1175], 0.07),
        "crowns_received.wav": sequence([659, 880, 1175], 0.07),
        "dynamite_explode.wav": noise(0.6, 0.8, seed=5),
        "dynamite_expected.wav": tone([200, 220], 0.3, 0.3, shape="square"),
        # Longer than a second: they play in the pool of long sounds.
        "portal_opened.wav": sequence([523, 0, 659, 0, 784, 0, 1047, 1047], 0.18),
        "reward_window_theme.wav": sequence([523, 659, 784, 659] * 3, 0.125, 0.25),
        # The vudovorav drive: its three bumps against resources, the coins' chime, an upgrade, a
        # vault that opens, a knock on a vault's wall and a picked-up booster.
        "vudovorav_hit_1.wav": tone([220, 160], 0.08, 0.4, shape="square"),
        "vudovorav_hit_2.wav": tone([260, 190], 0.08, 0.4, shape="square"),
        "vudovorav_hit_3.wav": tone([300, 220], 0.08, 0.4, shape="square"),
        "vudovorav_coins.wav": sequence([1319, 1760], 0.05, 0.3),
        "vudovorav_upgrade.wav": sequence([392, 523, 659, 784], 0.08),
        "vudovorav_vault_unlocked.wav": sequence([523, 784, 1047, 1568], 0.1),
        "vudovorav_vault_wall.wav": noise(0.15, 0.5, seed=8),
        "vudovorav_boost.wav": tone([600, 1800], 0.25, 0.4),
    }
    for number in range(1, 10):
        files[f"worker_hit_{number}.wav"] = tone([180 + 40 * number, 120 + 30 * number], 0.08, 0.5, shape="square")
    events = {
        "ShortTap": (["tap_short.wav"], 0.8, 1.0, False),
        "LongTap": (["tap_long.wav"], 0.8, 1.0, False),
        "SpecialAction": (["action_special.wav"], 1.0, 1.0, False),
        "TutorialBubble": (["tutorial_bubble.wav"], 1.0, 1.0, False),
        "OpenRewardsWindow": (["rewards_open.wav"], 1.0, 1.0, False),
        "InRewardWindowChestTap": (["rewards_chest_tap.wav"], 1.0, 1.0, False),
        "InRewardWindowRewardTap": (["rewards_reward_tap.wav"], 1.0, 1.0, False),
        "BarrelSpawn": (["barrel_spawn.wav"], 1.0, 1.0, False),
        "BarrelWithEntityOpen": (["barrel_open_entity.wav"], 1.0, 1.0, False),
        "BarrelWithResourceOpen": (["barrel_open_resource.wav"], 1.0, 1.0, False),
        "ShaftUp": (["shaft_up.wav"], 1.0, 1.0, False),
        "ShaftLevelUp": (["shaft_level_up.wav"], 1.0, 1.0, False),
        "Merge": (["merge_a.wav", "merge_b.wav"], 1.0, 1.0, False),
        "MergeExpected": (["merge_expected.wav"], 0.7, 1.0, False),
        "ObstacleFilled": (["obstacle_filled.wav"], 0.8, 1.0, False),
        "BigObstacleFilled": (["obstacle_filled_big.wav"], 1.0, 1.0, False),
        "ObstacleFilledDesert": (["obstacle_filled_desert.wav"], 0.8, 1.0, False),
        "GemsReceived": (["gems_received.wav"], 0.8, 1.0, False),
        "GemsSpent": (["gems_spent.wav"], 0.8, 1.0, False),
        "GoldReceived": (["gold_received.wav"], 0.6, 1.0, False),
        "JettonsReceived": (["jettons_received.wav"], 0.8, 1.0, False),
        "JettonsSpent": (["jettons_spent.wav"], 0.8, 1.0, False),
        "MiniGameOnRewardOpen": (["mini_game_reward_open.wav"], 0.8, 1.0, False),
        "MiniGameOnMainRewardOpen": (["mini_game_main_reward_open.wav"], 1.0, 1.0, False),
        "StorageMiniGameTap": (["storage_crate_tap.wav"], 0.8, 1.0, False),
        "StorageMiniGameDynamite": (["storage_dynamite.wav"], 1.0, 1.0, True),
        "StorageMiniGameNotOpenedReward": (["storage_not_opened_reward.wav"], 0.6, 1.0, False),
        "StorageMiniGameFieldRefresh": (["storage_field_refresh.wav"], 0.8, 1.0, False),
        "JettonsNotEnough": (["jettons_not_enough.wav"], 0.8, 1.0, False),
        "MagicDustReceived": (["magic_dust_received.wav"], 0.8, 1.0, False),
        "KeysReceived": (["keys_received.wav"], 0.8, 1.0, False),
        "CrownsReceived": (["crowns_received.wav"], 0.8, 1.0, False),
        "DynamiteExplode": (["dynamite_explode.wav"], 1.0, 1.0, True),
        "DynamiteExplodeExpected": (["dynamite_expected.wav"], 0.7, 1.0, False),
        "PortalOpenedCutscene": (["portal_opened.wav"], 1.0, 1.0, False),
        "RewardWindowTheme": (["reward_window_theme.wav"], 0.6, 1.0, False),
        "Vudovorav1": (["vudovorav_hit_1.wav"], 0.6, 1.0, False),
        "Vudovorav2": (["vudovorav_hit_2.wav"], 0.6, 1.0, False),
        "Vudovorav3": (["vudovorav_hit_3.wav"], 0.6, 1.0, False),
        "VudovoravCoinsEffect": (["vudovorav_coins.wav"], 0.7, 1.0, False),
        "VudovoravUpgrade": (["vudovorav_upgrade.wav"], 1.0, 1.0, False),
        "VudovoravVaultUnlocked": (["vudovorav_vault_unlocked.wav"], 1.0, 1.0, False),
        "VudovoravVaultWallCollision": (["vudovorav_vault_wall.wav"], 0.7, 1.0, False),
        "VudovoravBoostCollect": (["vudovorav_boost.wav"], 0.9, 1.0, False),
    }
    for number in range(1, 10):
        events[f"WorkerSound_{number}"] = ([f"worker_hit_{number}.wav"], 0.5, 1.0, False)
    return files, events


def themes():
    main = [262, 330, 392, 330, 294, 349, 440, 349, 262, 330, 392, 523, 392, 330, 294, 262]
    desert = [294, 311, 370, 392, 440, 392, 370, 311, 294, 0, 294, 311, 370, 311, 294, 0]
    # The drive's theme, and its quicker variant while a speed boost lasts.
    drive = [392, 440, 523, 440, 392, 330, 392, 440, 523, 587, 523, 440, 392, 330, 294, 330]
    return {"theme_main.wav": sequence(main, 0.25, 0.25), "theme_desert.wav": sequence(desert, 0.25, 0.25),
            "theme_vudovorav.wav": sequence(drive, 0.2, 0.25),
            "theme_vudovorav_boost.wav": sequence(drive, 0.12, 0.25)}


def settings(events):
    groups = [
        {"Layer": LAYERS["Sounds"], "MixerGroup": {"Name": "Sounds", "VolumeParameter": "SoundsVolume", "Volume": 0}},
        {"Layer": LAYERS["ShortSounds"], "MixerGroup": {"Name": "ShortSounds", "Parent": "Sounds"}},
        {"Layer": LAYERS["LongSounds"], "MixerGroup": {"Name": "LongSounds", "Parent": "Sounds"}},
        {"Layer": LAYERS["SoundsWithEffect"], "MixerGroup": {"Name": "SoundsWithEffect", "Parent": "Sounds"}},
        {"Layer": LAYERS["Music"], "MixerGroup": {"Name": "Music", "VolumeParameter": "MusicVolume", "Volume": -6}},
    ]
    return {
        "soundPoolSettings": [
            {"Layer": LAYERS["ShortSounds"], "MaxPoolSize": 12},
            {"Layer": LAYERS["LongSounds"], "MaxPoolSize": 4},
            {"Layer": LAYERS["SoundsWithEffect"], "MaxPoolSize": 4},
        ],
        "soundEvents": [
            {"Type": SOUND_TYPES[name], "Event": {"AudioClips": clips, "Volume": volume, "Pitch": pitch,
                                                  "WithEffect": effect}}
            for name, (clips, volume, pitch, effect) in events.items()
        ],
        "musicEvents": [
            {"Type": MUSIC_TYPES["Main"], "Event": {"AudioClip": "theme_main.wav", "Volume": 0.7, "Pitch": 1}},
            {"Type": MUSIC_TYPES["Desert"], "Event": {"AudioClip": "theme_desert.wav", "Volume": 0.7, "Pitch": 1}},
            {"Type": MUSIC_TYPES["Vudovorav"], "Event": {"AudioClip": "theme_vudovorav.wav", "Volume": 0.7,
                                                         "Pitch": 1}},
            {"Type": MUSIC_TYPES["VudovoravSpeedBoost"], "Event": {"AudioClip": "theme_vudovorav_boost.wav",
                                                                   "Volume": 0.7, "Pitch": 1}},
        ],
        "mixers": groups,
    }


def main():
    files, events = sounds()
    files.update(themes())
    for name, samples in files.items():
        write_wave(name, samples)
    (AUDIO / "AudioSettings.json").write_text(json.dumps(settings(events), indent=2) + "\n")
    append_catalogue_entries(
        [{"key": name, "type": "AudioClip", "file": f"audio/{name}", "labels": ["audio"]} for name in files])


if __name__ == "__main__":
    main()
