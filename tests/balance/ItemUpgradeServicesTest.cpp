/*
 * Runs the rare and legendary upgrade services against real info providers and global resources,
 * checking that a paid upgrade moves level, price and rewards together and that a refused one
 * leaves them alone. A test sets the item's level and currencies, calls a TryUpgrade method, then
 * compares a snapshot with the expected values. Services and snapshots go through the same global_
 * container, so a change shows straight after the call.
 */
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "balance/ItemsTestSupport.h"
#include "balance/LegendaryItemUpgradeService.h"
#include "balance/LegendaryItemsInfoProvider.h"
#include "balance/RareItemUpgradeService.h"
#include "balance/RareItemsInfoProvider.h"

namespace tobrins::balance {
namespace {

using platform::numeric::BigInteger;
using tobrins::common::LegendaryItemType;
using tobrins::common::RareItemType;

// The fixture's items: the rare ObstacleReward goes from level 1 to 2 for 20 scrolls and 200
// crystals, earning 6 magic points and 3 hidden ones; the legendary GeneratorSpeed goes from level 0
// to 1 for 30 mystery pages, earning 7 and 1.
class ItemUpgradeServicesTest : public balance::test_support::ItemsFixture {
protected:
    ItemUpgradeServicesTest() {
        // Starting totals above zero tell adding from overwriting: a rare upgrade has to end at 40
        // + 6 = 46 and 2 + 3 = 5, not at 6 and 3.
        Resources().MagicLevel.SetValue(BigInteger(40));
        Resources().HiddenMagicPoints.SetValue(BigInteger(2));
    }

    // The defaulted comparison covers all five fields, so a single value changed by mistake fails
    // the check. own is the item's own count, while price is the shared currency: crystals for a
    // rare item, mystery pages for a legendary one.
    struct Held {
        std::int32_t level;
        BigInteger own;
        BigInteger price;
        BigInteger magicPoints;
        BigInteger hidden;

        friend bool operator==(const Held&, const Held&) = default;
    };
    Held Rare() {
        const auto& item = Resources().RareItems.GetItemSafe(RareItemType::ObstacleReward);
        return {item.Level.Get(), item.Value(), Resources().Crystals.Value(), Resources().MagicLevel.Value(),
                Resources().HiddenMagicPoints.Value()};
    }
    Held Legendary() {
        const auto& item = Resources().LegendaryItems.GetItemSafe(LegendaryItemType::GeneratorSpeed);
        return {item.Level.Get(), item.Value(), Resources().MysteryPages.Value(),
                Resources().MagicLevel.Value(), Resources().HiddenMagicPoints.Value()};
    }

    // Members are initialised in declaration order, so the providers have to stand before the
    // services constructed from them.
    balance::RareItemsInfoProvider rareItems_{items_, globalConfigs_, global_, global_.GlobalResources()};
    balance::LegendaryItemsInfoProvider legendaryItems_{items_, global_, globalConfigs_,
                                                        specificConfigs_.Parameters};
    RareItemUpgradeService rare_{rareItems_, global_, global_, global_};
    LegendaryItemUpgradeService legendary_{legendaryItems_, global_, global_, global_};
};

TEST_F(ItemUpgradeServicesTest, ARareItemPaysItsScrollsAndCrystalsForMagicPoints) {
    // Costs come from the entry of the level being reached: 25 - 20 leaves 5 scrolls, and exactly
    // 200 crystals are enough.
    HoldRare(RareItemType::ObstacleReward, 1, 25);
    Resources().Crystals.SetValue(BigInteger(200));

    EXPECT_TRUE(rare_.TryUpgradeRareItem(RareItemType::ObstacleReward));

    EXPECT_EQ(Rare(), (Held{2, BigInteger(5), BigInteger(0), BigInteger(46), BigInteger(5)}));
    // The log carries the new total, not the 3 points gained.
    EXPECT_TRUE(log_.Contains("Hidden Magic Points: 5"));
}

TEST_F(ItemUpgradeServicesTest, ARareItemShortOfAPriceOrAtTheTopIsRefusedUnchanged) {
    struct Case {
        const char* name;
        std::int32_t level;
        std::int64_t scrolls;
        std::int64_t crystals;
    };
    // In the first row the scrolls suffice, so taking them before checking the crystals would
    // show. At level 0 the next entry asks only 10 scrolls and 100 crystals, so the level refuses,
    // not the price.
    const std::vector<Case> cases{
        {"enough scrolls, too few crystals", 1, 20, 199},
        {"too few scrolls", 1, 19, 500},
        {"not found", 0, 50, 500},
        {"at the top level", 2, 50, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HoldRare(RareItemType::ObstacleReward, c.level, c.scrolls);
        Resources().Crystals.SetValue(BigInteger(c.crystals));

        EXPECT_FALSE(rare_.TryUpgradeRareItem(RareItemType::ObstacleReward));

        EXPECT_EQ(Rare(), (Held{c.level, BigInteger(c.scrolls), BigInteger(c.crystals), BigInteger(40),
                                BigInteger(2)}));
    }
}

TEST_F(ItemUpgradeServicesTest, ALegendaryItemPaysMysteryPagesForMagicPoints) {
    // Unlike a rare item, a legendary one can be upgraded from level 0; here it is one page short.
    Resources().LegendaryItems.GetItemSafe(LegendaryItemType::GeneratorSpeed).Level = 0;
    Resources().MysteryPages.SetValue(BigInteger(29));

    EXPECT_FALSE(legendary_.TryUpgradeLegendaryItem(LegendaryItemType::GeneratorSpeed));
    EXPECT_EQ(Legendary(), (Held{0, BigInteger(0), BigInteger(29), BigInteger(40), BigInteger(2)}));

    Resources().MysteryPages.SetValue(BigInteger(31));
    EXPECT_TRUE(legendary_.TryUpgradeLegendaryItem(LegendaryItemType::GeneratorSpeed));
    EXPECT_EQ(Legendary(), (Held{1, BigInteger(0), BigInteger(1), BigInteger(47), BigInteger(3)}));
    EXPECT_TRUE(log_.Contains("Hidden Magic Points: 3"));

    // Level 1 is the top.
    Resources().MysteryPages.SetValue(BigInteger(100));
    EXPECT_FALSE(legendary_.TryUpgradeLegendaryItem(LegendaryItemType::GeneratorSpeed));
    EXPECT_EQ(Legendary().level, 1);
}

}  // namespace
}  // namespace tobrins::balance
