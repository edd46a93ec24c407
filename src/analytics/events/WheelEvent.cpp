/*
 * Reports each rewarded wheel spin as one "wheel_award" event, built from the spin's pair of
 * source and slot and from two counters asked at that moment.
 */
#include "analytics/events/WheelEvent.h"

#include "analytics/AnalyticsEventInfo.h"
#include "platform/json/Value.h"

namespace tobrins::analytics::events {

WheelEvent::WheelEvent(IAnalytics& analytics, WheelEventSources sources)
    : AnalyticsEventBase(analytics, "WheelEvent"), sources_(std::move(sources)) {}

// A source added to the enum later falls to -1 until it gets its own case here.
std::int32_t WheelEvent::WheelSpinSourceToAnalytics(balance::WheelSpinSource source) {
    switch (source) {
        case balance::WheelSpinSource::Free:
            return 1;
        case balance::WheelSpinSource::Ads:
            return 2;
        default:
            return -1;
    }
}

void WheelEvent::Subscribe(platform::reactive::CompositeDisposable& disposable) {
    disposable.Add(sources_.Rewarded.Subscribe(
        [this](const std::pair<balance::WheelSpinSource, config::WheelSlot>& spin) {
            Guard("OnRewarded", [&] { OnRewarded(spin.first, spin.second); });
        }));
}

void WheelEvent::OnRewarded(balance::WheelSpinSource source, const config::WheelSlot& slot) const {
    // Either counter may be unset and then adds 0: 2 free spins and no ad counter give 2, 2 free
    // and 1 ad spin give 3.
    const std::int32_t left =
        (sources_.FreeCount ? sources_.FreeCount() : 0) + (sources_.AdsCount ? sources_.AdsCount() : 0);
    AnalyticsEventInfo info("wheel_award", AnalyticsEventInfo::AllAnalytics());
    info.Parameters.insert_or_assign("id", platform::json::Value(WheelSpinSourceToAnalytics(source)));
    // The slot index counts from zero, the report from one, so index 0 is sent as 1.
    info.Parameters.insert_or_assign("award_type", platform::json::Value(slot.Index + 1));
    info.Parameters.insert_or_assign("wheel_number", platform::json::Value(left));
    Send(info);
}

}  // namespace tobrins::analytics::events
