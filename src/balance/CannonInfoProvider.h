#pragma once

#include <cstdint>

namespace tobrins::config {
class SpecificConfigContainer;
}
namespace tobrins::field {
class ZonesService;
}
namespace tobrins::userdata {
class UserDataContainer;
}

namespace tobrins::balance {

class CardInfoProvider;

// When the cannon shoots its free tobrin: from which player level, how often, and how long ago it
// last did (and how long ago a mystery barrel was last opened, which the barrel's chances read).
class CannonInfoProvider {
public:
    CannonInfoProvider(const config::SpecificConfigContainer& configs, userdata::UserDataContainer& userData,
                       const CardInfoProvider& cards, const field::ZonesService& zones);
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
    const config::SpecificConfigContainer& configs_;
    userdata::UserDataContainer& userData_;
    const CardInfoProvider& cards_;
    const field::ZonesService& zones_;
    mutable bool balanceErrorLogged_ = false;
};

}  // namespace tobrins::balance
