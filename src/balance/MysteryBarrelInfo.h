#pragma once

#include <cstdint>
#include <optional>

#include "field/MysteryBarrelRewardData.h"

namespace tobrins::balance {

// The mystery barrel's balance: which barrel comes next, what it holds and how long it takes.
//
// Declared here with what the mystery-barrel spawner reads; the choice of barrel type and level
// configuration, the reward draws and their history come with the barrel balance. Until then no
// barrel is chosen: GetReward answers none and the generation time is the default below.
class MysteryBarrelInfo {
public:
    static constexpr std::int64_t DefaultSpawnTimeSec = 600;

    MysteryBarrelInfo() = default;
    virtual ~MysteryBarrelInfo() = default;
    MysteryBarrelInfo(const MysteryBarrelInfo&) = delete;
    MysteryBarrelInfo& operator=(const MysteryBarrelInfo&) = delete;

    // The reward of the chosen barrel type, the type set on it; none for Undefined. May throw for a
    // broken configuration (an unexpected type, an empty draw).
    virtual std::optional<field::MysteryBarrelRewardData> GetReward() { return std::nullopt; }
    // The generation time (seconds) of the chosen level configuration.
    virtual std::int64_t MysteryBarrelSpawnTimeSec() const { return DefaultSpawnTimeSec; }
    // Advances the own timer by the frame and, at its interval, chooses type and configuration again.
    virtual void Tick() {}
};

}  // namespace tobrins::balance
