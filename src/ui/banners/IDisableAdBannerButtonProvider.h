#pragma once

#include "platform/reactive/Observable.h"
#include "promotions/PromotionViewData.h"

namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::ui::banners {

// A view with a button that offers to switch ads off.
class IDisableAdBannerButtonProvider {
public:
    // The clicked offer.
    virtual platform::reactive::Observable<tobrins::promotions::PromotionViewData> BuyButtonClicked()
        const = 0;
    // The object whose life bounds the button's wiring.
    virtual platform::engine::GameObject* NoAdsButtonProvider() const = 0;

protected:
    ~IDisableAdBannerButtonProvider() = default;
};

}  // namespace tobrins::ui::banners
