#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "meta/RewardPaymentFixture.h"
#include "platform/task/Task.h"
#include "ui/rewards/RewardSystem.h"

namespace tobrins::ui::rewards {
namespace {

using config::UniversalRewardType;
using meta::rewards::test_support::Reward;

// The reward popups over the payment's fixture: what is paid, and when its popup is shown.
class RewardSystemTest : public meta::rewards::test_support::RewardPaymentFixture {
protected:
    RewardSystemTest() {
        RewardSystem::Services services;
        services.ModeUserData = &mode;
        services.GlobalUserData = &global;
        rewards = std::make_unique<RewardSystem>(*payment, std::move(services));
    }

    std::unique_ptr<RewardSystem> rewards;
};

platform::task::Task<> Awaiting(platform::task::Task<> task) {
    co_await std::move(task);
}

// A reward is paid when it is granted; its popup is shown only once the returned task is awaited.
TEST_F(RewardSystemTest, ThePopupTaskIsDeferredAndOptional) {
    platform::task::Task<> popup = rewards->GiveRewardInternal(
        Reward(UniversalRewardType::Chest, "1", "wooden_chest"), false, std::nullopt, {}, true);
    ASSERT_EQ(chests.grants.size(), 1u);
    EXPECT_EQ(chests.shown, 0);
    platform::task::Task<> awaited = Awaiting(std::move(popup));
    RunFrames(2);
    EXPECT_TRUE(awaited.IsCompleted());
    EXPECT_EQ(chests.shown, 1);

    platform::task::Task<> none = rewards->GiveRewardInternal(
        Reward(UniversalRewardType::Chest, "1", "wooden_chest"), false, std::nullopt, {}, false);
    EXPECT_TRUE(none.IsCompleted());
    EXPECT_EQ(chests.grants.size(), 2u);
    EXPECT_EQ(chests.shown, 1);
}

// A list is paid whole before its first popup, and its popups come in list order.
TEST_F(RewardSystemTest, AListIsPaidBeforeItsPopupsAreShown) {
    platform::task::Task<> list = rewards->GiveRewardsAsync(
        {Reward(UniversalRewardType::Chest, "1", "wooden_chest"), Reward(UniversalRewardType::Gem, "3"),
         Reward(UniversalRewardType::Chest, "1", "iron_chest")});
    RunFrames(2);
    EXPECT_TRUE(list.IsCompleted());
    EXPECT_EQ(global.HardResource().ReadOnly().Value(), 3);
    EXPECT_EQ(chests.grantsWhenShown, (std::vector<std::size_t>{2, 2}));
    ASSERT_EQ(chests.grants.size(), 2u);
    EXPECT_EQ(chests.grants[0].id, "wooden_chest");
    EXPECT_EQ(chests.grants[1].id, "iron_chest");
}

}  // namespace
}  // namespace tobrins::ui::rewards
