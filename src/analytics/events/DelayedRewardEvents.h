#pragma once

#include <functional>
#include <typeindex>

#include "analytics/AnalyticsEventBase.h"
#include "platform/reactive/Observable.h"
#include "promotions/DelayedRewardsPromotionData.h"
#include "promotions/PromotionDelayedRewardsContentItemsData.h"

namespace tobrins::analytics::events {

// What the delayed-rewards promotion events watch and read.
struct DelayedRewardEventsSources {
    // The type of each popup view shown.
    platform::reactive::Observable<std::type_index> PopupShow;
    // Whether a popup view type is the delayed-rewards promotion's popup.
    std::function<bool(std::type_index)> IsDelayedRewardsPopup;
    // Each content claimed, the first one at purchase too.
    platform::reactive::Observable<promotions::PromotionDelayedRewardsContentItemsData> ContentClaimed;
    // The mode's saved promotion record; none without it.
    std::function<const promotions::DelayedRewardsPromotionData*()> PromotionData;
};

// What the player sees and gets of a delayed-rewards promotion: its popup with each content's
// requirement and state, and each content claimed.
class DelayedRewardEvents final : public AnalyticsEventBase {
public:
    DelayedRewardEvents(IAnalytics& analytics, DelayedRewardEventsSources sources);

protected:
    void Subscribe(platform::reactive::CompositeDisposable& disposable) override;

private:
    void OnPopupShow() const;
    void OnContentClaimed(const promotions::PromotionDelayedRewardsContentItemsData& content) const;

    DelayedRewardEventsSources sources_;
};

}  // namespace tobrins::analytics::events
