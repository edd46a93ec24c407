#pragma once

#include <vector>

#include "promotions/PromotionRewardViewData.h"

namespace tobrins::ui::promotions {

// Which reward cells an offer view creates for its rewards, in order. More than three rewards
// besides no-ads are drawn two resources to a cell.
class PromotionRewardLayout {
public:
    enum class CellKind {
        NoAds,
        TemporaryNoAds,
        Card,
        Chest,
        // A resource given every day of a daily reward.
        DailySingle,
        Single,
        Double,
    };

    // One cell; the rewards point into the list the layout was made from.
    struct Cell {
        CellKind Kind = CellKind::Single;
        const tobrins::promotions::PromotionRewardViewData* First = nullptr;
        const tobrins::promotions::PromotionRewardViewData* Second = nullptr;
    };

    static std::vector<Cell> Make(const std::vector<tobrins::promotions::PromotionRewardViewData>& rewards);
};

}  // namespace tobrins::ui::promotions
