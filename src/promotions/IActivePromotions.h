#pragma once

#include <string>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"

namespace tobrins::promotions {

// The running promotions as the banners and the HUD ask about them; `PromotionsController`
// answers from the player's promotion record.
class IActivePromotions {
public:
    virtual ~IActivePromotions() = default;

    // Fires after any change of the active or closed promotions.
    virtual platform::reactive::Observable<platform::reactive::Unit> DataChanged() const = 0;

    // The first promotion shown to the player whose content is temporary no-ads (not a
    // subscription).
    virtual bool TryGetActiveTemporaryNoAdsForBannersView(std::string& promotionId) const = 0;
    // The same for permanent no-ads.
    virtual bool TryGetActivePermanentNoAdsForBannersView(std::string& promotionId) const = 0;
    // The first active subscription promotion, for the VIP banners of the ad popups; none here.
    virtual bool TryGetActiveSubscriptionForBannersView(std::string& promotionId) const {
        static_cast<void>(promotionId);
        return false;
    }

    // Whether the id is one of the active special or standard promotions of the saved data.
    virtual bool IsActiveSpecialOrStandardPromotion(const std::string& promotionId) const = 0;

protected:
    IActivePromotions() = default;
    IActivePromotions(const IActivePromotions&) = default;
    IActivePromotions& operator=(const IActivePromotions&) = default;
};

}  // namespace tobrins::promotions
