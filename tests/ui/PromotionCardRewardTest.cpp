/*
 * Checks how an offer's view turns card rewards into drawn cells. The test builds a cell template
 * around a real card view, hands it to the view together with a root for the cells, and answers
 * the view's requests for card models through a callback. Filling the view with two rewards then
 * shows both outcomes: a card with a model is drawn with its amount, and one without a model keeps
 * an empty cell.
 */
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "balance/CardViewModel.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "promotions/PromotionViewData.h"
#include "ui/MetaViewsFixture.h"
#include "ui/promotions/PromotionCardReward.h"
#include "ui/promotions/PromotionConfigurableView.h"
#include "ui/window/cards/CardProvider.h"
#include "ui/window/cards/CardProviderTemplate.h"

namespace tobrins::ui::promotions {
namespace {

using config::UniversalRewardType;
using platform::engine::GameObject;
using tobrins::promotions::PromotionRewardViewData;
using tobrins::promotions::PromotionViewData;

class PromotionCardRewardTest : public testsupport::MetaViewsTest {};

TEST_F(PromotionCardRewardTest, ACardCellDrawsTheHostsCardAsAnInformingViewWithTheAmountGiven) {
    auto sprites = std::make_shared<testsupport::MetaViewsTestSprites>(std::set<std::string, std::less<>>{});
    GameObject& root = place_->CreateChild("Offer");
    GameObject& templates = root.CreateChild("Templates");
    // With the branch switched off the template itself stays out of sight; the checks read the
    // filled cells instead.
    templates.SetActive(false);
    GameObject& cardCell = templates.CreateChild("Card");
    auto* card = window::cards::CardProvider::MakeTemplate(window::cards::CardProviderTemplate{}, sprites)
                     .InstantiateAs<window::cards::CardProvider>(cardCell);
    ASSERT_NE(card, nullptr);
    auto& cell = cardCell.AddComponent<PromotionCardReward>();
    cell.SetCardView(card);
    PromotionConfigurableView::ConfigurableParts parts;
    parts.CardTemplate = &cell;
    parts.RewardRoot = &root.CreateChild("Rewards");
    auto& view = root.AddComponent<PromotionConfigurableView>();
    view.SetConfigurableParts(parts);
    std::vector<std::string> asked;
    view.SetCardModelSource(
        [&asked](const PromotionRewardViewData& reward) -> std::optional<balance::CardViewModel> {
            // Recorded before the answer, so a request that yields no model is listed too.
            asked.push_back(*reward.CardId);
            if (*reward.CardId == "gone") {
                return std::nullopt;
            }
            balance::CardViewModel model;
            model.Id = *reward.CardId;
            return model;
        });

    PromotionViewData data;
    // Amount 3 must read as x3 on the card; the second id has no model in the callback above.
    data.Rewards = {
        PromotionRewardViewData{UniversalRewardType::SpecificCard, 3, {}, {}, {}, std::string("card_7")},
        PromotionRewardViewData{UniversalRewardType::SpecificCard, 1, {}, {}, {}, std::string("gone")}};
    view.Fill(data);

    // One request for each reward, in the order of the rewards.
    EXPECT_EQ(asked, (std::vector<std::string>{"card_7", "gone"}));
    const std::vector<GameObject*> cells = view.RewardCells();
    // The reward without a model still takes its place.
    ASSERT_EQ(cells.size(), 2u);
    const auto* drawn = cells[0]->GetComponentInChildren<window::cards::CardProvider>();
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->Id(), "card_7");
    EXPECT_EQ(TextOf(const_cast<GameObject&>(drawn->Owner()), "Root/GivenAmount/Label"), "x3");
    ASSERT_NE(drawn->GivenAmountEffect(), nullptr);
    // The effect object exists but stays switched off.
    EXPECT_FALSE(drawn->GivenAmountEffect()->ActiveSelf());
    EXPECT_EQ(cells[1]->GetComponentInChildren<window::cards::CardProvider>()->Id(), "");
}

}  // namespace
}  // namespace tobrins::ui::promotions
