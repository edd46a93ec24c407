/*
 * Copies out the offer ids, one per offer in stored order; without offers the list is empty.
 */
#include "ui/popup/promotions/MegaPromotionViewData.h"

namespace tobrins::ui::popup::promotions {

std::vector<std::string> MegaPromotionViewData::PromotionIds() const {
    std::vector<std::string> ids;
    ids.reserve(Promotions.size());
    for (const Offer& offer : Promotions) {
        ids.push_back(offer.PromotionId);
    }
    return ids;
}

}  // namespace tobrins::ui::popup::promotions
