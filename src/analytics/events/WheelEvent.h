#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "analytics/AnalyticsEventBase.h"
#include "balance/WheelSpinSource.h"
#include "config/WheelSlot.h"
#include "platform/reactive/Observable.h"

namespace tobrins::analytics::events {

// What the wheel's group reads of the wheel service.
struct WheelEventSources {
    // After each spin: the source the window spent it from and the slot won.
    platform::reactive::Observable<std::pair<balance::WheelSpinSource, config::WheelSlot>> Rewarded;
    // The free and ad spins the wheel record still holds.
    std::function<std::int32_t()> FreeCount;
    std::function<std::int32_t()> AdsCount;
};

// Each spin of the fortune wheel ("wheel_award"): the spin's source, the slot won (1 for the
// config's first) and the spins left.
class WheelEvent final : public AnalyticsEventBase {
public:
    WheelEvent(IAnalytics& analytics, WheelEventSources sources);

    // Free 1, Ads 2, anything else -1.
    static std::int32_t WheelSpinSourceToAnalytics(balance::WheelSpinSource source);

protected:
    void Subscribe(platform::reactive::CompositeDisposable& disposable) override;

private:
    void OnRewarded(balance::WheelSpinSource source, const config::WheelSlot& slot) const;

    WheelEventSources sources_;
};

}  // namespace tobrins::analytics::events
