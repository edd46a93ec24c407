#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/json/Value.h"
#include "platform/numeric/BigInteger.h"
#include "userdata/GameSaveAnalyticsData.h"

namespace tobrins::server {

// The player's numbers a profile save reports beside the files, as the player's data holds them
// (amounts exact); the save holds them at the 32-bit range where the wire does.
struct ProfileSaveData {
    std::int64_t InstallTime = 0;
    double TotalUsdSpent = 0.0;
    platform::numeric::BigInteger Gems{0};
    // Elixir of the current mode.
    platform::numeric::BigInteger MagicDust{0};
    // Player level + 1: the main game's, or the level an event started at.
    std::int64_t CurrentLevelId = 0;
    // Elixir of the current event; 0 in the main game.
    platform::numeric::BigInteger EventMagicDust{0};
    platform::numeric::BigInteger Crowns{0};
    std::int64_t MagicLevel = 0;
    platform::numeric::BigInteger MagicCurrent{0};
    platform::numeric::BigInteger HiddenMagicCurrent{0};
    platform::numeric::BigInteger Crystals{0};
    platform::numeric::BigInteger Jettons{0};
    platform::numeric::BigInteger Compass{0};
    bool NoAds = false;
    std::string CurrentBuild;
    std::map<std::int64_t, std::int64_t> MysteryPagesHistory;
    std::map<std::int64_t, std::int64_t> CompleteLevelsHistory;
    std::string InstallBuild;
    platform::json::Value Device;
    // The install data, while it waits to go with a save (the statistics record's IsAnalyticsReady).
    std::optional<userdata::GameSaveAnalyticsData> Analytics;
};

// Reads the numbers of the next profile save; answered by the composition root from the player's
// records.
class IProfileSaveDataSource {
public:
    virtual ~IProfileSaveDataSource() = default;

    virtual ProfileSaveData Read() const = 0;
};

}  // namespace tobrins::server
