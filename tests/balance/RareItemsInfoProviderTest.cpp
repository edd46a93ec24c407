/*
 * Checks what the provider answers about rare items: bonus, upgrade price, missing resources,
 * markers, texts and portrait data. The tests share one provider built over the base fixture's
 * configs and resources. A typical test puts an item at a chosen level and scroll count with
 * HoldRare, sets the crystals where they matter, and then asks the provider, which sees the change
 * at once because it reads the live resources. The last helper class replaces only the bonus, to
 * show what a provider without any data does.
 */
#include "balance/RareItemsInfoProvider.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "balance/ItemsTestSupport.h"
#include "config/RareItemConfig.h"
#include "userdata/RareItemResource.h"

namespace tobrins::balance {
namespace {

using common::RareItemType;
using platform::log::LogLevel;

class RareItemsInfoProviderTest : public test_support::ItemsFixture {
protected:
    RareItemsInfoProvider provider_{items_, globalConfigs_, global_, global_.GlobalResources()};
};

// Level -1 is locked and 0 is not found, and both give no bonus. Level 2 is the top of this
// config, so level 9 is read as 2 and gives 0.2 again.
TEST_F(RareItemsInfoProviderTest, TheBonusIsThatOfTheConfigLevelAtTheItemsLevel) {
    struct Case {
        const char* name;
        std::int32_t level;
        float expected;
    };
    const Case cases[] = {
        {"locked", -1, 0.0f}, {"not found", 0, 0.0f},    {"found", 1, 0.1f},
        {"top", 2, 0.2f},     {"past the top", 9, 0.2f},
    };
    for (const Case& test : cases) {
        HoldRare(RareItemType::ObstacleReward, test.level);
        EXPECT_FLOAT_EQ(provider_.GetBonus(RareItemType::ObstacleReward), test.expected) << test.name;
    }
}

TEST_F(RareItemsInfoProviderTest, AskingTheBonusOfAnItemNeverHeldAddsNothing) {
    // This item has a config but is not held, so the answer is 0, and the lookup must not insert
    // an entry into the player's resources.
    EXPECT_FLOAT_EQ(provider_.GetBonus(RareItemType::CriticalHitChance), 0.0f);
    EXPECT_FALSE(Resources().RareItems.Contains(RareItemType::CriticalHitChance));
    // Here the config itself is missing: the answer is again 0, with an error in the log and no
    // exception.
    EXPECT_FLOAT_EQ(provider_.GetBonus(RareItemType::WorkerLimit), 0.0f);
    EXPECT_TRUE(log_.Contains("Rare item config not found. WorkerLimit", LogLevel::Error));
}

// An item at level 1 is shown the price of level 2: 7 scrolls held of 20 and 150 crystals held of
// 200. Items at level 0 or locked see the price of level 1, 10 scrolls and 100 crystals, but with
// the upgradable flag off. At or past the top the result equals a default-built info.
TEST_F(RareItemsInfoProviderTest, TheUpgradeIsPricedByTheLevelToBeReached) {
    Resources().Crystals.SetValue(BigInteger(150));
    struct Case {
        const char* name;
        std::int32_t level;
        RareItemUpgradeInfo expected;
    };
    const Case cases[] = {
        {"found at 1: the prices of level 2", 1, {true, 7, 20, 150, 200, 6, 3}},
        {"not found: prices shown, not upgradable", 0, {false, 7, 10, 150, 100, 5, 2}},
        {"locked: read as level 0", -1, {false, 7, 10, 150, 100, 5, 2}},
        {"at the top: nothing", 2, {}},
        {"past the top: nothing", 5, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        HoldRare(RareItemType::ObstacleReward, test.level, 7);
        const auto info = provider_.GetItemData(RareItemType::ObstacleReward);
        const RareItemUpgradeInfo upgrade = provider_.GetUpgradeInfo(info);
        EXPECT_EQ(upgrade, test.expected);
        // False in each case, for different reasons: the item at level 1 may be upgraded but lacks
        // scrolls and crystals, the others may not be upgraded at all.
        EXPECT_FALSE(upgrade.IsUpgradeAvailable());
    }
}

TEST_F(RareItemsInfoProviderTest, TheMissingScrollsAndCrystalsAreListedForTheBuyPopup) {
    // Level 2 costs 20 scrolls and 200 crystals, so with 17 and 150 held, 3 and 50 are missing.
    userdata::RareItemResource& item = HoldRare(RareItemType::ObstacleReward, 1, 17);
    Resources().Crystals.SetValue(BigInteger(150));
    auto absent = provider_.GetAbsentResourcesForRareItemUpgrade(RareItemType::ObstacleReward);
    ASSERT_EQ(absent.size(), 2u);
    // Addresses are compared: the list points at the player's live resources, scrolls before
    // crystals, and not at copies of them.
    EXPECT_EQ(absent[0].first, &item);
    EXPECT_EQ(absent[0].second, BigInteger(3));
    EXPECT_EQ(absent[1].first, &Resources().Crystals);
    EXPECT_EQ(absent[1].second, BigInteger(50));

    // Holding exactly the price is enough, so crystals drop out of the list at 200 of 200, and
    // scrolls below at 20 of 20.
    Resources().Crystals.SetValue(BigInteger(200));
    absent = provider_.GetAbsentResourcesForRareItemUpgrade(RareItemType::ObstacleReward);
    ASSERT_EQ(absent.size(), 1u);
    EXPECT_EQ(absent[0].first, &item);

    item.SetValue(BigInteger(20));
    EXPECT_TRUE(provider_.GetAbsentResourcesForRareItemUpgrade(RareItemType::ObstacleReward).empty());
}

TEST_F(RareItemsInfoProviderTest, TheMarkersLookForAnyUpgradableItemWithItsResources) {
    HoldRare(RareItemType::ObstacleReward, 0, 50);  // scrolls enough, but not found
    HoldRare(RareItemType::CriticalHitChance, 1, 5);
    Resources().Crystals.SetValue(BigInteger(1000));
    // One item has the scrolls but is not found, the other is found but short of scrolls. Both
    // conditions have to hold for the same item.
    EXPECT_FALSE(provider_.IsUpgradableAndEnoughScrolls());
    EXPECT_FALSE(provider_.IsUpgradableAndEnoughScrollsAndEnoughCristalls());

    HoldRare(RareItemType::CriticalHitChance, 1, 20);
    // 199 crystals are one short of the price, which turns off only the marker that also asks for
    // crystals.
    Resources().Crystals.SetValue(BigInteger(199));
    EXPECT_TRUE(provider_.IsUpgradableAndEnoughScrolls());
    EXPECT_FALSE(provider_.IsUpgradableAndEnoughScrollsAndEnoughCristalls());
    Resources().Crystals.SetValue(BigInteger(200));
    EXPECT_TRUE(provider_.IsUpgradableAndEnoughScrollsAndEnoughCristalls());
}

TEST_F(RareItemsInfoProviderTest, TheNewMarkerShowsForAJustFoundItemWhoseInfoWasNotSeen) {
    userdata::RareItemResource& item = HoldRare(RareItemType::ObstacleReward, 0);
    // The marker is worked out from the item alone: level 0 hides it, level 1 shows it until the
    // info is marked as seen. SetInfoShowed goes by type, yet changes the same resource that item
    // refers to.
    EXPECT_FALSE(RareItemsInfoProvider::IsNewMarkerVisible(item));
    item.Level = 1;
    EXPECT_TRUE(RareItemsInfoProvider::IsNewMarkerVisible(item));
    provider_.SetInfoShowed(RareItemType::ObstacleReward);
    EXPECT_FALSE(RareItemsInfoProvider::IsNewMarkerVisible(item));
}

TEST_F(RareItemsInfoProviderTest, TheClosestItemsToUnlockAreThoseOfTheLowestEntry) {
    // In the fixture's configs CriticalHitChance unlocks at player level 4 and ObstacleReward at
    // 12, as the portrait test below shows, so the later one is left out.
    EXPECT_EQ(provider_.GetClosestRareItemsToUnlock(),
              std::vector<RareItemType>{RareItemType::CriticalHitChance});
}

TEST_F(RareItemsInfoProviderTest, BonusTextsFollowTheKindOfTheItem) {
    const auto& configs = globalConfigs_.RareItemsConfig();
    const config::RareItemConfig& chance = configs.GetSafe(RareItemType::CriticalHitChance);
    // A chance is shown in percent, halves to even.
    EXPECT_EQ(RareItemsInfoProvider::GetBonusString(1, chance), "12");
    // Halves to even takes 12.5 down to 12 and 37.5 up to 38; halves up would turn 12.5 into 13.
    EXPECT_EQ(RareItemsInfoProvider::GetBonusString(2, chance), "38");
    // The rock reward is shown as the factor it multiplies by.
    std::string prev, current, next;
    // A locked item has no bonus, so the previous and the current factor are both 1. The next one
    // adds the 0.1 of level 1.
    const userdata::RareItemResource& item = HoldRare(RareItemType::ObstacleReward, -1);
    provider_.GetItemBonusInfo(item, configs.GetSafe(RareItemType::ObstacleReward), prev, current, next);
    EXPECT_EQ(prev, "1");
    EXPECT_EQ(current, "1");
    EXPECT_EQ(next, "1.1");
}

// Built with the default constructor, so it has no configs or resources behind it. GetBonus is
// replaced; other questions still go to the base class.
class BonusOnly final : public RareItemsInfoProvider {
public:
    float GetBonus(RareItemType) const override { return 0.5f; }
};

TEST(RareItemsInfoProviderStandInTest, AStandInAnswersItsBonusAndRefusesTheRest) {
    const BonusOnly standIn;
    EXPECT_FLOAT_EQ(standIn.GetBonus(RareItemType::WorkerLimit), 0.5f);
    // The base class answers with logic_error when it has nothing to read from.
    EXPECT_THROW(standIn.GetItemData(RareItemType::WorkerLimit), std::logic_error);
}

}  // namespace
}  // namespace tobrins::balance

namespace tobrins::balance {
namespace {

// An item's portrait: its state and level, the scrolls held and needed, and the player level of
// the unlock entry that names it.
TEST_F(RareItemsInfoProviderTest, TheViewModelDrawsTheItemWithItsUnlockLevel) {
    HoldRare(common::RareItemType::ObstacleReward, 1, 7);
    HoldRare(common::RareItemType::CriticalHitChance, 2, 0);
    const PortraitViewData held = provider_.GetViewModel(common::RareItemType::ObstacleReward);
    EXPECT_EQ(held.State, userdata::LockingState::Found);
    EXPECT_EQ(held.Level, 1);
    EXPECT_FALSE(held.IsMaxLevel);
    EXPECT_EQ(held.UnlockLevel, 12);
    EXPECT_EQ(held.ResourceCurrent, BigInteger(7));
    // The target is the scroll price of the next level, the same 20 that the upgrade info gives
    // for level 2.
    EXPECT_EQ(held.ResourceTarget, BigInteger(20));
    EXPECT_TRUE(held.IsClickable);
    const PortraitViewData top = provider_.GetViewModel(common::RareItemType::CriticalHitChance);
    EXPECT_TRUE(top.IsMaxLevel);
    EXPECT_EQ(top.UnlockLevel, 4);
    // This test does not hold the item, and it still gets a view model, with unlock level 0.
    EXPECT_EQ(provider_.GetViewModel(common::RareItemType::MysteryBarrelGoldBonus).UnlockLevel, 0);
}

}  // namespace
}  // namespace tobrins::balance
