#pragma once

#include "promotions/PromotionViewData.h"

namespace tobrins::ui::promotions {

class IPromotionView;

// A press of a price button: the offer at the price pressed, and the popup that showed it.
struct PromotionBuyClickEvent {
    tobrins::promotions::PromotionViewData Data;
    IPromotionView* Popup = nullptr;

    friend bool operator==(const PromotionBuyClickEvent&, const PromotionBuyClickEvent&) = default;
};

}  // namespace tobrins::ui::promotions
