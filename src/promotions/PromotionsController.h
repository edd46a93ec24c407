#pragma once

#include <string>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"

namespace tobrins::promotions {

// The promotions running for the player, as far as the interface asks about them.
//
// Declared with what the no-ads banners read; the promotions themselves come with their own
// subsystem. Until then no promotion is active, so no banner offers one.
class PromotionsController {
public:
    virtual ~PromotionsController() = default;

    // Fires when the set of active promotions changes.
    platform::reactive::Observable<platform::reactive::Unit> DataChanged() const { return dataChanged_; }

    // The first active promotion shown to the player whose content is temporary no-ads.
    virtual bool TryGetActiveTemporaryNoAdsForBannersView(std::string& promotionId) const {
        static_cast<void>(promotionId);
        return false;
    }
    // The same for permanent no-ads.
    virtual bool TryGetActivePermanentNoAdsForBannersView(std::string& promotionId) const {
        static_cast<void>(promotionId);
        return false;
    }

    // Whether the id is one of the active special or standard promotions of the saved data.
    virtual bool IsActiveSpecialOrStandardPromotion(const std::string& promotionId) const {
        static_cast<void>(promotionId);
        return false;
    }

protected:
    void NotifyDataChanged() { dataChanged_.OnNext(platform::reactive::Unit{}); }

private:
    platform::reactive::Subject<platform::reactive::Unit> dataChanged_;
};

}  // namespace tobrins::promotions
