#pragma once

#include <string>

#include "promotions/MegaPromotionOpenSource.h"

namespace tobrins::promotions {

// Shows the mega promotions' popups.
//
// Declared here with what the HUD calls; the popups come with the promotions.
class MegaPromotionsViewService {
public:
    MegaPromotionsViewService() = default;
    MegaPromotionsViewService(const MegaPromotionsViewService&) = delete;
    MegaPromotionsViewService& operator=(const MegaPromotionsViewService&) = delete;
    virtual ~MegaPromotionsViewService() = default;

    // Opens the popup without waiting for it.
    virtual void ShowMegaPromotionPopup(const std::string& promotionId, MegaPromotionOpenSource source) {
        static_cast<void>(promotionId);
        static_cast<void>(source);
    }
};

}  // namespace tobrins::promotions
