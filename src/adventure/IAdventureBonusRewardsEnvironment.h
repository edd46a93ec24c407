#pragma once

#include <cstdint>
#include <set>

#include "config/ContentConfig.h"
#include "platform/json/OrderedMap.h"

namespace tobrins::adventure {

class IBonusRewardClickHandler;

// The compass bonus panel above the map, as the bonus rewards service drives it.
class IAdventureBonusRewardsEnvironment {
public:
    using Targets = platform::json::OrderedMap<std::int32_t, config::ContentConfig>;

    virtual ~IAdventureBonusRewardsEnvironment() = default;

    // Creates the panel (once) and sends its taps to the handler while it lives.
    virtual void InitializeBonusRewardsVisual(IBonusRewardClickHandler& handler) = 0;
    virtual void DestroyBonusRewardsVisual() = 0;
    // The page of thresholds the panel shows, with the compasses collected and the thresholds paid.
    // An empty page hides the panel.
    virtual void UpdateBonusRewardsState(const Targets& targets, std::int32_t collected,
                                         const std::set<std::int32_t>& claimed) = 0;

protected:
    IAdventureBonusRewardsEnvironment() = default;
    IAdventureBonusRewardsEnvironment(const IAdventureBonusRewardsEnvironment&) = default;
    IAdventureBonusRewardsEnvironment& operator=(const IAdventureBonusRewardsEnvironment&) = default;
};

}  // namespace tobrins::adventure
