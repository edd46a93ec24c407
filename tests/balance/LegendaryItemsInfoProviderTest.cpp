/*
 * Checks what the legendary info provider derives from an item's level and the player's mystery
 * pages: the bonus, the upgrade offer, the marker for a new item and the bonus texts. The tests
 * change the live global records that the provider reads, so one provider serves a whole test
 * without being rebuilt.
 */
#include "balance/LegendaryItemsInfoProvider.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "balance/ItemsTestSupport.h"
#include "config/LegendaryItemConfig.h"
#include "userdata/LegendaryItemResource.h"

namespace tobrins::balance {
namespace {

using common::LegendaryItemType;

class LegendaryItemsInfoProviderTest : public test_support::ItemsFixture {
protected:
    // Returns the live record, not a copy, so a test can go on changing the level the provider
    // sees.
    userdata::LegendaryItemResource& Hold(std::int32_t level) {
        userdata::LegendaryItemResource& item =
            Resources().LegendaryItems.GetItemSafe(LegendaryItemType::GeneratorSpeed);
        item.Level = level;
        return item;
    }

    LegendaryItemsInfoProvider provider_{items_, global_, globalConfigs_, specificConfigs_.Parameters};
};

TEST_F(LegendaryItemsInfoProviderTest, TheBonusFollowsTheItemsLevelAndAnAbsentItemStaysAbsent) {
    // This has to run before the first Hold, which adds the item; it shows that asking for a bonus
    // does not.
    EXPECT_FLOAT_EQ(provider_.GetBonus(LegendaryItemType::GeneratorSpeed), 0.0f);
    EXPECT_FALSE(Resources().LegendaryItems.Contains(LegendaryItemType::GeneratorSpeed));
    Hold(1);
    EXPECT_FLOAT_EQ(provider_.GetBonus(LegendaryItemType::GeneratorSpeed), 0.5f);
    // Level 4 lies past the last configured level, 1, and reads that level's bonus.
    Hold(4);
    EXPECT_FLOAT_EQ(provider_.GetBonus(LegendaryItemType::GeneratorSpeed), 0.5f);
}

TEST_F(LegendaryItemsInfoProviderTest, TheUpgradeNeedsAnUnlockedItemBelowTheTopAndThePages) {
    Resources().MysteryPages.SetValue(BigInteger(29));
    struct Case {
        std::int32_t level;
        std::int64_t pages;
        LegendaryItemUpgradeInfo expected;
        bool available;
    };
    // The expected values are the unlocked flag, pages held, price, magic points and hidden
    // points. Level -1 is refused although its 30 pages cover the price, and the top level yields
    // a default info.
    const Case cases[] = {
        {0, 29, {true, 29, 30, 7, 1}, false},
        {0, 30, {true, 30, 30, 7, 1}, true},
        {-1, 30, {false, 30, 30, 7, 1}, false},
        {1, 100, {}, false},  // the top level
    };
    for (const Case& test : cases) {
        Hold(test.level);
        Resources().MysteryPages.SetValue(BigInteger(test.pages));
        const LegendaryItemUpgradeInfo upgrade =
            provider_.GetUpgrade(provider_.GetItemData(LegendaryItemType::GeneratorSpeed));
        EXPECT_EQ(upgrade, test.expected) << test.level << " " << test.pages;
        EXPECT_EQ(upgrade.IsUpgradeAvailable(), test.available) << test.level << " " << test.pages;
        // GeneratorSpeed is the only legendary item configured, so the answer over all items has
        // to match its own.
        EXPECT_EQ(provider_.IsUpgradeAvailable(), test.available) << test.level << " " << test.pages;
    }
}

TEST_F(LegendaryItemsInfoProviderTest, TheNewMarkerShowsForAnUnlockedItemNotUpgradedYet) {
    userdata::LegendaryItemResource& item = Hold(0);
    EXPECT_TRUE(LegendaryItemsInfoProvider::IsNewMarkerVisible(item));
    item.Level = 1;
    EXPECT_FALSE(LegendaryItemsInfoProvider::IsNewMarkerVisible(item));
    // Back at level 0 the marker would show again, so its absence below comes from SetInfoShowed
    // alone.
    item.Level = 0;
    provider_.SetInfoShowed(LegendaryItemType::GeneratorSpeed);
    EXPECT_FALSE(LegendaryItemsInfoProvider::IsNewMarkerVisible(item));
}

TEST_F(LegendaryItemsInfoProviderTest, TheSpeedBonusTextIsAWholePercent) {
    std::string prev, current, next;
    // Level 1 gives 0.5 * 100 = 50. With no level 2, the next text repeats the current one.
    provider_.GetItemBonusInfo(
        Hold(1), globalConfigs_.LegendaryItemsConfig().GetSafe(LegendaryItemType::GeneratorSpeed), prev,
        current, next);
    EXPECT_EQ(prev, "0");
    EXPECT_EQ(current, "50");
    EXPECT_EQ(next, "50");
}

}  // namespace
}  // namespace tobrins::balance
