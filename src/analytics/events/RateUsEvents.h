#pragma once

#include <optional>
#include <string_view>

#include "analytics/AnalyticsEventBase.h"
#include "meta/rateus/RateUsAction.h"
#include "platform/reactive/Observable.h"

namespace tobrins::analytics::events {

// The rate-us prompt: its showing, then the player's answer ("rateus_show", "rateus_closed",
// "rateus_dislike", "rateus_like"). The showing and closing go to every back end but AppMetrica.
class RateUsEvents final : public AnalyticsEventBase {
public:
    // actions: the rate-us service's steps.
    RateUsEvents(IAnalytics& analytics, platform::reactive::Observable<meta::rateus::RateUsAction> actions);

    // The event a step is told as; none for a value the prompt does not have.
    static std::optional<std::string_view> GetActionEventName(meta::rateus::RateUsAction action);

protected:
    void Subscribe(platform::reactive::CompositeDisposable& disposable) override;

private:
    void SendRateUsEvent(meta::rateus::RateUsAction action) const;

    platform::reactive::Observable<meta::rateus::RateUsAction> actions_;
};

}  // namespace tobrins::analytics::events
