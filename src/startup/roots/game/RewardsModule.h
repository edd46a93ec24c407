/*
 * Declares the owner of the scene's reward objects, with getters that hand out references while
 * ownership stays in the unique_ptr members. BindRewards must run before the getters are used,
 * since SceneService treats an unset member as a programming error.
 */
#pragma once

#include <memory>

#include "startup/roots/game/SceneService.h"

namespace tobrins::analytics::events {
class DailyEvents;
}
namespace tobrins::meta::dailyrewards {
class DailyRewardsService;
}  // namespace tobrins::meta::dailyrewards
namespace tobrins::meta::rewards {
class IRewardChests;
class RewardPayment;
}  // namespace tobrins::meta::rewards
namespace tobrins::ui::rewards {
class RewardSystem;
}  // namespace tobrins::ui::rewards

namespace tobrins::startup {

class GameContext;

// The daily rewards, the reward chests, payments and the reward system.
class RewardsModule final {
public:
    explicit RewardsModule(GameContext& ctx);
    ~RewardsModule();
    RewardsModule(const RewardsModule&) = delete;
    RewardsModule& operator=(const RewardsModule&) = delete;

    void BindRewards();
    // Late in the scene start, after the VIP subscription; disposed with the scene.
    void InitializeDailyRewards();
    void DisposeDailyRewards();

    // The return type is written with its namespaces because the getter bears the type's own name,
    // which inside the class means the function.
    meta::dailyrewards::DailyRewardsService& DailyRewardsService() const {
        return SceneService(dailyRewardsService_, "DailyRewardsService");
    }
    meta::rewards::RewardPayment& RewardPayment() const {
        return SceneService(rewardPayment_, "RewardPayment");
    }
    ui::rewards::RewardSystem& RewardSystem() const { return SceneService(rewardSystem_, "RewardSystem"); }

private:
    friend class GameContext;

    void BindDailyRewards();

    GameContext& ctx_;

    // Members are destroyed in reverse order, so the reward system goes before the payment it was
    // given, and the payment before the chests and daily rewards it points at. Keep this order.
    std::unique_ptr<meta::dailyrewards::DailyRewardsService> dailyRewardsService_;
    std::unique_ptr<analytics::events::DailyEvents> dailyRewardsEvents_;
    std::unique_ptr<meta::rewards::IRewardChests> rewardChests_;
    std::unique_ptr<meta::rewards::RewardPayment> rewardPayment_;
    std::unique_ptr<ui::rewards::RewardSystem> rewardSystem_;
};

}  // namespace tobrins::startup
