/*
 * Fixes a cell's reward early and pays it later, with the progress record as the link between the
 * two. PreGenerateReward queries the config and writes the result into CalculatedRewards;
 * GiveReward looks there first, queries the config itself when it finds nothing, and hands the
 * reward to the reward system. Both name the config source through GetSource, so the premium flag
 * of the entity picks the same source in either case.
 */
#include "adventure/AdventureRewardsManager.h"

#include <optional>
#include <utility>

#include "adventure/AdventureEntityExtensions.h"
#include "adventure/AdventureRewardsConfig.h"
#include "adventure/IAdventureConfigs.h"
#include "adventure/IAdventureProgressProvider.h"
#include "adventure/IAdventureRewardSystem.h"
#include "platform/log/Logger.h"

namespace tobrins::adventure {
namespace {

void LogRewardNotFound(const AdventureEntityInfo& info) {
    platform::log::Logger::Error(
        "Adventure> Reward config NOT FOUND for data:\nZone: {}; EntityType: {};"
        "Entity Premium Status: {};Entity Lock Status: {}.",
        info.Zone, AdventureEntityExtensions::TypeName(info.Entity.EntityType),
        info.Entity.IsPremium ? "True" : "False", AdventureEntityExtensions::StateName(info.Entity.State));
}

}  // namespace

AdventureRewardsManager::AdventureRewardsManager(IAdventureRewardSystem& rewardSystem,
                                                 const IAdventureConfigs& configs,
                                                 IAdventureProgressProvider& progressProvider)
    : rewardSystem_(rewardSystem), configs_(configs), progressProvider_(progressProvider) {}

std::string AdventureRewardsManager::GetSource(bool isPremium) {
    return isPremium ? PremiumSource : StandardSource;
}

void AdventureRewardsManager::PreGenerateReward(const AdventureEntityInfo& info) {
    const std::optional<meta::rewards::UniversalRewardConfig> reward =
        configs_.AdventureRewardsConfig().Query(info, GetSource(info.Entity.IsPremium));
    if (!reward.has_value()) {
        LogRewardNotFound(info);
        return;
    }
    // The query result is const and stays as it was; the copy built with the reward system is the
    // one that is stored.
    meta::rewards::UniversalRewardConfig fixed(*reward, rewardSystem_);
    progressProvider_.AdventureProgress().ReadWrite().CalculatedRewards.insert_or_assign(
        info.Entity.LocalId(), std::move(fixed));
}

// Both parameters are taken by value: the coroutine keeps them in its own frame, so they stay
// valid after the caller's objects are gone.
platform::task::Task<> AdventureRewardsManager::GiveReward(AdventureEntityInfo info,
                                                           std::function<void()> onRewardIssued) {
    std::optional<meta::rewards::UniversalRewardConfig> reward =
        progressProvider_.AdventureProgress().ReadOnly().TryGetPreCalculatedReward(info);
    // A stored reward wins, so the config is queried only when the progress gives none.
    if (!reward.has_value()) {
        reward = configs_.AdventureRewardsConfig().Query(info, GetSource(info.Entity.IsPremium));
    }
    if (!reward.has_value()) {
        LogRewardNotFound(info);
        co_return;
    }
    co_await rewardSystem_.GiveRewardAsync(std::move(*reward), std::move(onRewardIssued));
}

}  // namespace tobrins::adventure
