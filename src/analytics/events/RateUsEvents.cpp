/*
 * Sends one parameterless analytics event for each step of the rate-us prompt. The subscribed
 * action stream feeds SendRateUsEvent, which looks up the event name and picks the back ends by
 * that name.
 */
#include "analytics/events/RateUsEvents.h"

#include <cstdint>
#include <string>
#include <utility>

#include "analytics/AnalyticsEventInfo.h"
#include "platform/log/Logger.h"

namespace tobrins::analytics::events {

RateUsEvents::RateUsEvents(IAnalytics& analytics,
                           platform::reactive::Observable<meta::rateus::RateUsAction> actions)
    : AnalyticsEventBase(analytics, "RateUsEvents"), actions_(std::move(actions)) {}

std::optional<std::string_view> RateUsEvents::GetActionEventName(meta::rateus::RateUsAction action) {
    // There is no default case: a value outside the four falls through to nullopt. The returned
    // views point at string literals, so they stay valid for the whole run.
    switch (action) {
        case meta::rateus::RateUsAction::Show:
            return "rateus_show";
        case meta::rateus::RateUsAction::Closed:
            return "rateus_closed";
        case meta::rateus::RateUsAction::Dislike:
            return "rateus_dislike";
        case meta::rateus::RateUsAction::Like:
            return "rateus_like";
    }
    return std::nullopt;
}

void RateUsEvents::Subscribe(platform::reactive::CompositeDisposable& disposable) {
    disposable.Add(actions_.Subscribe([this](meta::rateus::RateUsAction action) {
        Guard("SendRateUsEvent", [&] { SendRateUsEvent(action); });
    }));
}

void RateUsEvents::SendRateUsEvent(meta::rateus::RateUsAction action) const {
    const std::optional<std::string_view> name = GetActionEventName(action);
    // An unknown action is logged with its number and dropped; the return also keeps the name from
    // being dereferenced while empty.
    if (!name) {
        static const platform::log::FeatureLog log("RateUsEvents");
        log.Error("Unexpected rate-us action {}", static_cast<std::int32_t>(action));
        return;
    }
    // Like gives "rateus_like", so isSeen is false and AppMetrica receives it too. Renaming an
    // event above means changing it here as well.
    const bool isSeen = *name == "rateus_show" || *name == "rateus_closed";
    AnalyticsEventInfo info(std::string(*name), isSeen ? AnalyticsEventInfo::NonAppMetricaAnalytics()
                                                       : AnalyticsEventInfo::AllAnalytics());
    Send(info);
}

}  // namespace tobrins::analytics::events
