#pragma once

namespace tobrins::adventure {

class AdventurePremiumPassesConfig;
class AdventureRewardsConfig;
class AdventureZoneConfigs;

// The adventure's configs of the map the player plays (the old or the new variant, chosen at every
// call), for the services of the adventure; the global config container answers them.
class IAdventureConfigs {
public:
    virtual ~IAdventureConfigs() = default;

    virtual const adventure::AdventureRewardsConfig& AdventureRewardsConfig() const = 0;
    virtual const adventure::AdventurePremiumPassesConfig& AdventurePremiumPassesConfig() const = 0;
    virtual const adventure::AdventureZoneConfigs& AdventureZoneConfigs() const = 0;

protected:
    IAdventureConfigs() = default;
    IAdventureConfigs(const IAdventureConfigs&) = default;
    IAdventureConfigs& operator=(const IAdventureConfigs&) = default;
};

}  // namespace tobrins::adventure
