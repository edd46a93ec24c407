/*
 * Checks how a paid surprise reward turns into the items a reward popup displays. Each case builds
 * a reward view by hand, passes it to SurpriseRewardItems::Of with a creator and inspects the
 * returned list, which may hold one item, several or none.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/BigIntExtensions.h"
#include "meta/surprise/SurpriseOpenResult.h"
#include "ui/popup/rewards/RewardViewCreator.h"
#include "ui/popup/surprise/SurpriseRewardItems.h"

namespace tobrins::ui::popup::surprise {
namespace {

using config::UniversalRewardType;
using platform::numeric::BigInteger;

// Sets the type and the value alone; a test that needs a card id or a list of scrolls adds it to
// the result.
meta::surprise::SurpriseRewardView Paid(UniversalRewardType type, std::int64_t value) {
    meta::surprise::SurpriseRewardView paid;
    paid.Reward.Type = type;
    paid.Reward.Value = BigInteger(value);
    return paid;
}

TEST(SurpriseRewardItemsTest, EachPaidKindShowsItsIcon) {
    const rewards::RewardViewCreator creator;
    const struct {
        UniversalRewardType type;
        const char* sprite;
    } cases[] = {
        {UniversalRewardType::Gem, "gem_openchest_icon"},
        {UniversalRewardType::Elixir, "elixir_openchest_icon"},
        {UniversalRewardType::Jetton, "jettons_openchest_icon"},
        {UniversalRewardType::MysteryPage, "mystery_page_openchest_icon"},
        {UniversalRewardType::Crystal, "crystal_openchest_icon"},
        {UniversalRewardType::MagicPoint, "skill_level_small"},
        {UniversalRewardType::TimePotion, "time_potion_openchest_icon"},
    };
    for (const auto& row : cases) {
        const std::vector<rewards::RewardItem> items =
            SurpriseRewardItems::Of(Paid(row.type, 250000), creator);
        // Asserted rather than expected, because the lines below read the first item and must not
        // run on an empty list.
        ASSERT_EQ(items.size(), 1u) << row.sprite;
        EXPECT_EQ(items[0].SpriteKey, row.sprite);
        EXPECT_EQ(items[0].Type, row.type) << row.sprite;
        // The expected number comes from the shared formatter, so the test fixes the leading plus
        // without fixing how large numbers are shortened.
        EXPECT_EQ(items[0].AmountText,
                  "+" + tobrins::common::BigIntExtensions::ToReadable(BigInteger(250000)))
            << row.sprite;
    }
    EXPECT_EQ(SurpriseRewardItems::Of(Paid(UniversalRewardType::TimePotion, 2), creator)[0].NameKey,
              "TimePotion");
}

TEST(SurpriseRewardItemsTest, CardsScrollsChestsAndCollectAll) {
    const rewards::RewardViewCreator creator;
    meta::surprise::SurpriseRewardView card = Paid(UniversalRewardType::RandomCard, 3);
    card.CardId = "pick";
    const std::vector<rewards::RewardItem> cardItems = SurpriseRewardItems::Of(card, creator);
    ASSERT_EQ(cardItems.size(), 1u);
    EXPECT_EQ(cardItems[0].Kind, rewards::RewardItem::Template::Card);
    EXPECT_EQ(cardItems[0].CardId, "pick");
    // A card carries its count as a number, where the kinds above are checked by their amount
    // text.
    EXPECT_EQ(cardItems[0].Amount, 3);

    meta::surprise::SurpriseRewardView scrolls = Paid(UniversalRewardType::RandomScroll, 10);
    // The value of 10 is split as 6 + 4. One item is expected for each entry, in the order of the
    // list, with the entry's own amount and not the total.
    scrolls.Scrolls = {{tobrins::common::RareItemType::ObstacleReward, BigInteger(6)},
                       {tobrins::common::RareItemType::WorkerLimit, BigInteger(4)}};
    const std::vector<rewards::RewardItem> scrollItems = SurpriseRewardItems::Of(scrolls, creator);
    ASSERT_EQ(scrollItems.size(), 2u);
    EXPECT_EQ(scrollItems[0].NameKey, "scroll_name_ObstacleReward");
    EXPECT_EQ(scrollItems[1].NameKey, "scroll_name_WorkerLimit");
    EXPECT_EQ(scrollItems[1].AmountText, "+4");

    // Chests and collect-all yield an empty list, so a caller must not count on a first item for
    // every reward type.
    EXPECT_TRUE(SurpriseRewardItems::Of(Paid(UniversalRewardType::Chest, 1), creator).empty());
    EXPECT_TRUE(SurpriseRewardItems::Of(Paid(UniversalRewardType::CollectAll, 0), creator).empty());
}

}  // namespace
}  // namespace tobrins::ui::popup::surprise
