#pragma once

#include <functional>
#include <string>

#include "adventure/AdventureEntityInfo.h"
#include "platform/task/Task.h"

namespace tobrins::adventure {

class IAdventureConfigs;
class IAdventureProgressProvider;
class IAdventureRewardSystem;

// Fixes the reward of a cell when it is excavated and pays it when it is claimed. A reward fixed at
// excavation is what the cell pays later, whatever the configs or the player's state are by then.
// One per visit of the adventure.
class AdventureRewardsManager {
public:
    static constexpr const char* PremiumSource = "adventurePremium";
    static constexpr const char* StandardSource = "adventureStandard";

    AdventureRewardsManager(IAdventureRewardSystem& rewardSystem, const IAdventureConfigs& configs,
                            IAdventureProgressProvider& progressProvider);
    AdventureRewardsManager(const AdventureRewardsManager&) = delete;
    AdventureRewardsManager& operator=(const AdventureRewardsManager&) = delete;
    virtual ~AdventureRewardsManager() = default;

    static std::string GetSource(bool isPremium);

    // Evaluates the cell's reward now and stores it in the progress under the cell's id (replacing
    // an earlier one); a cell without a reward config is logged and nothing is stored.
    virtual void PreGenerateReward(const AdventureEntityInfo& info);
    // Pays the reward fixed for the cell, or, without a usable one, the config's reward evaluated
    // now. onRewardIssued runs once the reward is credited; the task ends with its presentation.
    // Without any reward the error is logged and onRewardIssued never runs.
    virtual platform::task::Task<> GiveReward(AdventureEntityInfo info, std::function<void()> onRewardIssued);

private:
    IAdventureRewardSystem& rewardSystem_;
    const IAdventureConfigs& configs_;
    IAdventureProgressProvider& progressProvider_;
};

}  // namespace tobrins::adventure
