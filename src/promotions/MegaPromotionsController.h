#pragma once

#include <string>

namespace tobrins::promotions {

// The mega promotions running for the player.
//
// Declared here with what the HUD asks; the mega promotions come with the promotions. Until then
// none is active.
class MegaPromotionsController {
public:
    MegaPromotionsController() = default;
    MegaPromotionsController(const MegaPromotionsController&) = delete;
    MegaPromotionsController& operator=(const MegaPromotionsController&) = delete;
    virtual ~MegaPromotionsController() = default;

    // Whether the id is one of the active mega promotions.
    virtual bool IsActiveMegaPromotion(const std::string& promotionId) const {
        static_cast<void>(promotionId);
        return false;
    }
};

}  // namespace tobrins::promotions
