/*
 * Runs hand-made reward lists through PromotionRewardLayout::Make and compares the cells it
 * returns with the expected ones. Both sides are turned into short strings: Describe writes the
 * actual cells and Cell the expected ones, so their formats must stay the same. The amounts serve
 * as labels that tell which reward landed in which cell. Cells are compared as whole vectors, so
 * their order and number count too.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "promotions/PromotionRewardViewData.h"
#include "ui/promotions/PromotionRewardLayout.h"

namespace tobrins::ui::promotions {
namespace {

using config::UniversalRewardType;
using tobrins::promotions::PromotionRewardViewData;
using tobrins::promotions::ResourceViewData;
using Kind = PromotionRewardLayout::CellKind;

// Sets the amount twice, on the reward and in its resource data. Describe reads only the reward's
// own.
PromotionRewardViewData Resource(UniversalRewardType type, std::int64_t amount) {
    PromotionRewardViewData reward;
    reward.Type = type;
    reward.Amount = amount;
    reward.Resource = ResourceViewData{"key", amount, {}, 0};
    return reward;
}

// Leaves Resource, Chest and DailyRewards empty whatever the type, so a Gem made here has no
// resource data to draw.
PromotionRewardViewData Plain(UniversalRewardType type, std::int64_t amount = 0) {
    PromotionRewardViewData reward;
    reward.Type = type;
    reward.Amount = amount;
    return reward;
}

PromotionRewardViewData Chest() {
    PromotionRewardViewData reward = Plain(UniversalRewardType::Chest, 1);
    reward.Chest = config::ChestConfig{};
    reward.Chest->Id = "chest_gold";
    return reward;
}

// The cells as kinds and the amounts of the rewards they draw ("4+5" for a double cell).
std::vector<std::string> Describe(const std::vector<PromotionRewardLayout::Cell>& cells) {
    std::vector<std::string> out;
    for (const PromotionRewardLayout::Cell& cell : cells) {
        // The kind is written as its enum number, so a failure shows numbers and not names. First
        // is read without a check: a cell must have one.
        std::string text =
            std::to_string(static_cast<int>(cell.Kind)) + ":" + std::to_string(cell.First->Amount);
        if (cell.Second != nullptr) {
            text += "+" + std::to_string(cell.Second->Amount);
        }
        out.push_back(text);
    }
    return out;
}

std::string Cell(Kind kind, const std::string& amounts) {
    return std::to_string(static_cast<int>(kind)) + ":" + amounts;
}

TEST(PromotionRewardLayoutTest, MoreThanThreeRewardsBesidesNoAdsAreDrawnTwoResourcesToACell) {
    struct Case {
        const char* name;
        std::vector<PromotionRewardViewData> rewards;
        std::vector<std::string> cells;
    };
    // Pairing starts at the fourth reward that is not a no-ads one: NoAds 9 with three resources
    // stays single, while four resources give "1+2" and "3+4". Pairs are taken in order, and a
    // chest counts in them. With resources 1, 2, 3 and a chest, the second pair is 3 with the
    // chest, which yields no cell, so only the temporary no-ads cell and "1+2" remain.
    const std::vector<Case> cases = {
        {"nothing", {}, {}},
        {"three resources stay single",
         {Resource(UniversalRewardType::Gem, 1), Resource(UniversalRewardType::Elixir, 2),
          Resource(UniversalRewardType::TimePotion, 3)},
         {Cell(Kind::Single, "1"), Cell(Kind::Single, "2"), Cell(Kind::Single, "3")}},
        {"four resources and no-ads make two doubles and the no-ads cell",
         {Resource(UniversalRewardType::Gem, 1), Resource(UniversalRewardType::Elixir, 2),
          Resource(UniversalRewardType::TimePotion, 3), Resource(UniversalRewardType::Gem, 4),
          Plain(UniversalRewardType::NoAds, 9)},
         {Cell(Kind::Double, "1+2"), Cell(Kind::Double, "3+4"), Cell(Kind::NoAds, "9")}},
        {"three resources and no-ads are not paired",
         {Plain(UniversalRewardType::NoAds, 9), Resource(UniversalRewardType::Gem, 1),
          Resource(UniversalRewardType::Elixir, 2), Resource(UniversalRewardType::Gem, 3)},
         {Cell(Kind::NoAds, "9"), Cell(Kind::Single, "1"), Cell(Kind::Single, "2"), Cell(Kind::Single, "3")}},
        {"an odd last resource is single",
         {Resource(UniversalRewardType::Gem, 1), Resource(UniversalRewardType::Elixir, 2),
          Resource(UniversalRewardType::Gem, 3), Resource(UniversalRewardType::Elixir, 4),
          Resource(UniversalRewardType::Gem, 5)},
         {Cell(Kind::Double, "1+2"), Cell(Kind::Double, "3+4"), Cell(Kind::Single, "5")}},
        {"a resource taken as a pair with a chest draws neither",
         {Plain(UniversalRewardType::TemporaryNoAds, 86400), Resource(UniversalRewardType::Gem, 1),
          Resource(UniversalRewardType::Elixir, 2), Resource(UniversalRewardType::Worker, 3), Chest()},
         {Cell(Kind::TemporaryNoAds, "86400"), Cell(Kind::Double, "1+2")}},
        {"a plain reward without a resource cell draws nothing",
         {Plain(UniversalRewardType::Gem, 5), Chest()},
         {Cell(Kind::Chest, "1")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Describe(PromotionRewardLayout::Make(c.rewards)), c.cells);
    }
}

// Of the daily reward's five entries only the resources 10 and 20 get cells, and they are not
// paired although there are more than three entries. The card after it still gets its own cell.
TEST(PromotionRewardLayoutTest, ADailyRewardDrawsItsResourcesButNotItsChestsOrNoAds) {
    PromotionRewardViewData daily = Plain(UniversalRewardType::DailyRewards);
    daily.DailyRewards = std::vector<PromotionRewardViewData>{
        Resource(UniversalRewardType::Gem, 10), Plain(UniversalRewardType::TemporaryNoAds, 3600),
        Resource(UniversalRewardType::Elixir, 20), Plain(UniversalRewardType::NoAds), Chest()};
    PromotionRewardViewData card = Plain(UniversalRewardType::RandomCard, 2);
    card.CardId = "Random";

    // The braces make a temporary list that lives until the full expression ends, so it still
    // exists while Describe follows the cells' pointers.
    EXPECT_EQ(Describe(PromotionRewardLayout::Make({daily, card})),
              (std::vector<std::string>{Cell(Kind::DailySingle, "10"), Cell(Kind::DailySingle, "20"),
                                        Cell(Kind::Card, "2")}));
}

}  // namespace
}  // namespace tobrins::ui::promotions
