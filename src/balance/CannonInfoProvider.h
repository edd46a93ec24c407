#pragma once

#include <cstdint>

#include "userdata/IUserDataProxy.h"
#include "userdata/MysteryBarrelData.h"
#include "userdata/PersistentData.h"

namespace tobrins::config {
struct ParametersConfig;
}

namespace tobrins::balance {

class CardInfoProvider;
class IZonesFacts;

// When the cannon shoots its free tobrin: from which player level, how often, and how long ago it
// last did (and how long ago a mystery barrel was last opened, which the barrel's chances read).
class CannonInfoProvider {
public:
    // parameters: the mode's parameters config, which a reload fills anew in place; persistent and
    // mysteryBarrel: the mode's records of the player's progress and of the mystery barrel.
    CannonInfoProvider(const config::ParametersConfig& parameters,
                       userdata::IUserDataProxy<userdata::PersistentData>& persistent,
                       userdata::IUserDataProxy<userdata::MysteryBarrelData>& mysteryBarrel,
                       const CardInfoProvider& cards, const IZonesFacts& zones);
    CannonInfoProvider(const CannonInfoProvider&) = delete;
    CannonInfoProvider& operator=(const CannonInfoProvider&) = delete;

    // Live events always have the cannon; the main game from FreeWorkerStartLevel on.
    bool IsFreeWorkerAvailable() const;
    // The base time less the card and zone bonuses. A balance that leaves no positive time gives
    // FallbackSpawnTimeSec, and the first time it does the numbers are logged.
    std::int64_t FreeWorkerSpawnTimeSec() const;
    std::int64_t TimeSinceLastFreeWorkerSpawn() const;
    std::int64_t TimeSinceLastMysteryBarrelOpen() const;

    static constexpr std::int64_t DefaultBaseSpawnTimeSec = 3600;
    static constexpr std::int64_t FallbackSpawnTimeSec = 30;

private:
    const config::ParametersConfig& parameters_;
    userdata::IUserDataProxy<userdata::PersistentData>& persistent_;
    userdata::IUserDataProxy<userdata::MysteryBarrelData>& mysteryBarrel_;
    const CardInfoProvider& cards_;
    const IZonesFacts& zones_;
    mutable bool balanceErrorLogged_ = false;
};

}  // namespace tobrins::balance
