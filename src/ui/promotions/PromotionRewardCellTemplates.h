#pragma once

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

// The reward cells the offer views and the mega popup's strip copy for each reward, built under a
// hidden parent: a resource with its icon and amount, two resources side by side, a chest, a card,
// a break from ads with its length (or ads off for good), and the double income of a break.
struct PromotionRewardCellTemplates {
    static constexpr float CellSize = 180.0f;

    static PromotionSingleReward& Single(platform::engine::GameObject& parent, const char* name);
    static PromotionDoubleReward& Double(platform::engine::GameObject& parent, const char* name);
    static PromotionChestReward& Chest(platform::engine::GameObject& parent, const char* name);
    static PromotionCardReward& Card(platform::engine::GameObject& parent, const char* name);
    static PromotionNoAdsReward& NoAds(platform::engine::GameObject& parent, const char* name);
    static PromotionDoubleIncomeReward& DoubleIncome(platform::engine::GameObject& parent, const char* name);
};

}  // namespace tobrins::ui::promotions
