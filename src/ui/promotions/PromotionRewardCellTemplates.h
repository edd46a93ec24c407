#pragma once

#include <string>

namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::ui::promotions {

class PromotionCardReward;
class PromotionChestReward;
class PromotionDoubleIncomeReward;
class PromotionDoubleReward;
class PromotionNoAdsReward;
class PromotionSingleReward;

// The reward cells the offer views and the mega popup's strip copy for each reward, built as square
// cells of the given side under parent. Every cell keeps the same child names whatever its size:
//
//   Single        Icon, Amount, CountHolder/Count
//   Double        A and B, each a single cell of half the height
//   Card          CardView, InfoButton
//   Chest         ChestRender, Total, InfoButton
//   NoAds         Icon, Amount
//   DoubleIncome  Icon, Time
struct PromotionRewardCellTemplates {
    static PromotionSingleReward& BuildSingle(platform::engine::GameObject& parent, const char* name,
                                              float side);
    static PromotionDoubleReward& BuildDouble(platform::engine::GameObject& parent, const char* name,
                                              float side);
    // cardKey names the card view's template among the card views.
    static PromotionCardReward& BuildCard(platform::engine::GameObject& parent, const char* name, float side,
                                          std::string cardKey);
    static PromotionChestReward& BuildChest(platform::engine::GameObject& parent, const char* name,
                                            float side);
    // Ads switched off for good say so; a break for a while shows its length once filled.
    static PromotionNoAdsReward& BuildNoAds(platform::engine::GameObject& parent, const char* name,
                                            float side, bool forGood);
    // A wide cell: the picture at its left, the length of the doubled income beside it.
    static PromotionDoubleIncomeReward& BuildDoubleIncome(platform::engine::GameObject& parent,
                                                          const char* name, float width, float height);
};

}  // namespace tobrins::ui::promotions
