#pragma once

#include <functional>
#include <string>

#include "platform/reactive/Observable.h"

namespace tobrins::platform::engine {
class GameObject;
}
namespace tobrins::promotions {
class IActivePromotions;
class IPromotionsViewService;
}  // namespace tobrins::promotions
namespace tobrins::ui::promotions {
class VIPSubscriptionPromotionBaner;
}

namespace tobrins::ui::popup::watchad {

// The VIP offer that the ad popups (the watched ad's reward, the offline income, the doubled
// income) show while a subscription promotion runs and the player has none: a banner that follows
// the subscription's state for as long as it exists and whose button opens the offer.
class VipBannerBlock {
public:
    // What the block reads; everything outlives the popups.
    struct Sources {
        std::function<bool()> IsSubscriptionActive;
        // The subscription's state at each change.
        platform::reactive::Observable<bool> SubscriptionStateChange;
        const tobrins::promotions::IActivePromotions* Promotions = nullptr;
        tobrins::promotions::IPromotionsViewService* PromotionsView = nullptr;
    };

    static constexpr const char* Name = "VipBanner";
    static constexpr const char* CallerName = "CheckVipBannerState";

    // The banner as a hidden part of a popup's panel, its centre y units above the panel's centre.
    static ui::promotions::VIPSubscriptionPromotionBaner& Build(platform::engine::GameObject& panel, float y);
    // The panel's banner; none when it has none.
    static ui::promotions::VIPSubscriptionPromotionBaner* Find(platform::engine::GameObject& panel);

    // Shows the banner when an offer runs and no subscription does, and wires it for its life. A
    // banner that is not shown leaves the popup's no-ads banner slot alone, except that a subscriber
    // sees no slot where hideHolderWhenSubscribed. A missing banner or holder is skipped.
    static void CheckVipBannerState(ui::promotions::VIPSubscriptionPromotionBaner* banner,
                                    platform::engine::GameObject* bannerHolder, bool hideHolderWhenSubscribed,
                                    const Sources& sources);
};

}  // namespace tobrins::ui::popup::watchad
