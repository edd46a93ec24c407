#pragma once

#include <cstdint>
#include <functional>
#include <typeindex>
#include <utility>

#include "analytics/AnalyticsEventBase.h"
#include "platform/reactive/Observable.h"
#include "promotions/RubyPromotionData.h"

namespace tobrins::analytics::events {

// What the ruby level pass events watch and read.
struct RubyPromotionEventsSources {
    // Each level reward given, with its level.
    platform::reactive::Observable<std::pair<promotions::RubyPromotionLevelRewardData, std::int32_t>>
        ContentClaimed;
    // The type of each popup view shown.
    platform::reactive::Observable<std::type_index> PopupShow;
    // Whether a popup view type is the pass's info popup.
    std::function<bool(std::type_index)> IsInfoPopup;
    // The mode's saved pass record; none without it.
    std::function<const promotions::RubyPromotionData*()> PromotionData;
};

// What the player gets of the ruby level pass (each level's free or premium reward) and the
// opening of its help.
class RubyPromotionEvents final : public AnalyticsEventBase {
public:
    RubyPromotionEvents(IAnalytics& analytics, RubyPromotionEventsSources sources);

protected:
    void Subscribe(platform::reactive::CompositeDisposable& disposable) override;

private:
    void OnContentClaimed(const promotions::RubyPromotionLevelRewardData& reward, std::int32_t level) const;
    void HandleInfoPopupShown() const;

    RubyPromotionEventsSources sources_;
};

}  // namespace tobrins::analytics::events
