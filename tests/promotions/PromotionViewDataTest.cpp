/*
 * Checks the models that promotion views read: the price text for each price type, copies fixed to
 * one price, equality, and the sorting of an offer with several contents. The single-offer tests
 * start from one helper that fills in both prices, then vary the field under test, so a differing
 * result can be traced to that field. Log output matters too, because asking for one price where
 * two apply is expected to be reported.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/log/ScopedLogCapture.h"
#include "promotions/PromotionMultyContentViewData.h"
#include "promotions/PromotionViewData.h"

namespace tobrins::promotions {
namespace {

using config::UniversalRewardType;

// Both prices are filled in whatever the type, so the type alone decides which one PriceText
// shows.
PromotionViewData Offer(PriceType priceType) {
    PromotionViewData data;
    data.PromotionId = "starter";
    data.RealPrice = "$4.99";
    data.PriceType = priceType;
    data.GemPriceInt = 250;
    return data;
}

// Free goes the same way as Gems and still shows the 250. Both has no single price, so it yields
// "Error" and a log line, and callers have to check IsNeedToUseRealPriceWithGem first.
TEST(PromotionViewDataTest, ThePriceTextFollowsThePriceType) {
    struct Case {
        PriceType type;
        std::string priceText;
        bool twoPrices;
        bool logged;
    };
    const std::vector<Case> cases = {
        {PriceType::Real, "$4.99", false, false},
        {PriceType::Gems, "<sprite name=ruby>  250", false, false},
        {PriceType::Free, "<sprite name=ruby>  250", false, false},
        {PriceType::Both, "Error", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        platform::log::ScopedLogCapture capture;
        const PromotionViewData data = Offer(c.type);
        EXPECT_EQ(data.PriceText(), c.priceText);
        EXPECT_EQ(data.PriceInGemsText(), "<sprite name=ruby>  250");
        EXPECT_EQ(data.IsNeedToUseRealPriceWithGem(), c.twoPrices);
        EXPECT_EQ(capture.Contains("Attempting to get a price, but the price type is not selected!"),
                  c.logged);
    }
}

TEST(PromotionViewDataTest, ACopyAtOnePriceKeepsTheRewardsAndCallbacksAndLeavesTheOfferAlone) {
    // Starting from Both matters: PriceText would give "Error" here, so a proper price in a copy
    // proves that its type was replaced.
    PromotionViewData data = Offer(PriceType::Both);
    data.Rewards = {{UniversalRewardType::Gem, 100, {}, {}, {}, {}, {}}};
    std::string clickedCard;
    data.OnCardInfoButtonClicked = [&clickedCard](const std::string& id) { clickedCard = id; };

    const PromotionViewData real = data.GetCopyWithConcretePriceType(PriceType::Real);
    const PromotionViewData gems = data.GetCopyWithConcretePriceType(PriceType::Gems);

    EXPECT_EQ(data.PriceType, PriceType::Both);
    EXPECT_EQ(real.PriceText(), "$4.99");
    EXPECT_EQ(gems.PriceText(), "<sprite name=ruby>  250");
    ASSERT_EQ(gems.Rewards.size(), 1u);
    EXPECT_EQ(gems.Rewards[0].Amount, 100);
    // Stops the test before the call below if the copy lost its callback.
    ASSERT_TRUE(gems.OnCardInfoButtonClicked);
    gems.OnCardInfoButtonClicked("card_7");
    EXPECT_EQ(clickedCard, "card_7");
}

TEST(PromotionViewDataTest, TwoModelsOfOneOfferAreEqualWhateverTheirCallbacks) {
    PromotionViewData base = Offer(PriceType::Both);
    base.Rewards = {{UniversalRewardType::Gem, 100, {}, {}, {}, {}, {}}};
    // The chest is given a value here because the next line and the "another chest" case write
    // through it.
    base.Rewards.push_back({UniversalRewardType::Chest, 1, {}, {}, config::ChestConfig{}, {}, {}});
    base.Rewards.back().Chest->Id = "chest_gold";
    PromotionViewData same = base;
    same.OnCardInfoButtonClicked = [](const std::string&) {};
    EXPECT_EQ(same, base);

    struct Case {
        const char* name;
        void (*change)(PromotionViewData&);
    };
    const Case cases[] = {
        {"another price type", [](PromotionViewData& data) { data.PriceType = PriceType::Real; }},
        {"another content", [](PromotionViewData& data) { data.ContentId = "other"; }},
        {"another gem price", [](PromotionViewData& data) { data.GemPriceInt = 1; }},
        {"another reward amount", [](PromotionViewData& data) { data.Rewards[0].Amount = 1; }},
        {"another chest", [](PromotionViewData& data) { data.Rewards[1].Chest->Id = "chest_wood"; }},
        {"a random card's rarity",
         [](PromotionViewData& data) { data.Rewards[0].CardRarity = common::RarityType::Epic; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new copy of base per case leaves one difference to detect. The chest must be copied
        // along: if it were shared, the change would reach base and the two would still compare
        // equal.
        PromotionViewData changed = base;
        c.change(changed);
        EXPECT_FALSE(changed == base);
    }
}

TEST(PromotionViewDataTest, AMultiContentOfferSortsItsContentsInPlaceAndKeepsEqualOnesInOrder) {
    PromotionMultyContentViewData offer;
    for (const char* id : {"long", "short_a", "short_b"}) {
        PromotionViewData content;
        content.ContentId = id;
        // The id is wrapped in a string because comparing two const char pointers would compare
        // addresses, not text.
        content.GemPriceInt = std::string(id) == "long" ? 30 : 7;
        offer.contentListsCollection.push_back(content);
    }
    // The comparer returns a signed difference: 7 - 30 = -23 puts a short content before the long
    // one, and 7 - 7 = 0 leaves the two short ones in the order they were added.
    offer.Sort(
        [](const PromotionViewData& a, const PromotionViewData& b) { return a.GemPriceInt - b.GemPriceInt; });
    EXPECT_EQ(offer[0].ContentId, "short_a");
    EXPECT_EQ(offer[1].ContentId, "short_b");
    EXPECT_EQ(offer[2].ContentId, "long");
    // Writing through the index operator must reach the stored element, not a temporary copy.
    offer[2].ContentId = "replaced";
    EXPECT_EQ(offer.contentListsCollection[2].ContentId, "replaced");
}

}  // namespace
}  // namespace tobrins::promotions
