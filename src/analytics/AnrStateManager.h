#pragma once

#include <optional>

#include "analytics/AnrService.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"

namespace tobrins::ads {
class ITapJoySdk;
}

namespace tobrins::analytics {

// Starts the watchdog's supervisor when a rewarded-ad load ends and when the offerwall closes,
// and stops it while the offerwall is shown.
class AnrStateManager {
public:
    AnrStateManager(AnrService& service, std::optional<AnrService::AdFacts> ad,
                    platform::reactive::Observable<platform::reactive::Unit> rewardedLoadEnd,
                    ads::ITapJoySdk& tapJoy, AnrManager& manager);

    void Initialize();
    void Dispose() { subscriptions_.Clear(); }

private:
    AnrService& service_;
    std::optional<AnrService::AdFacts> ad_;
    platform::reactive::Observable<platform::reactive::Unit> rewardedLoadEnd_;
    ads::ITapJoySdk& tapJoy_;
    AnrManager& manager_;
    platform::reactive::CompositeDisposable subscriptions_;
};

}  // namespace tobrins::analytics
