#pragma once

#include <cstdint>

#include "analytics/AnalyticsEventBase.h"
#include "meta/SurpriseOpeningType.h"
#include "meta/surprise/SurpriseOpenContext.h"
#include "platform/reactive/Observable.h"

namespace tobrins::analytics::events {

// What the surprise's group reads of the surprise rewards service.
struct SurpriseEventsSources {
    // After the boxes of one tap were paid and recorded.
    platform::reactive::Observable<meta::surprise::SurpriseOpenContext> Opened;
    // After a surprise with openings was closed and saved.
    platform::reactive::Observable<meta::surprise::SurpriseCompleteData> Completed;
};

// The portal's surprise: each tap's boxes ("surprise_open", with how it was paid and what it gave)
// and the surprise's close ("surprise_get", everything it gave). The reward lists go as lists of
// reward records.
class SurpriseEvents final : public AnalyticsEventBase {
public:
    SurpriseEvents(IAnalytics& analytics, SurpriseEventsSources sources);

    // Free 1, Ads 2, Gems 3; anything else -1, logged.
    static std::int32_t SurpriseOpeningTypeToAnalytics(meta::SurpriseOpeningType type);

protected:
    void Subscribe(platform::reactive::CompositeDisposable& disposable) override;

private:
    void OnSurpriseOpened(const meta::surprise::SurpriseOpenContext& context) const;
    void OnSurpriseComplete(const meta::surprise::SurpriseCompleteData& data) const;

    SurpriseEventsSources sources_;
};

}  // namespace tobrins::analytics::events
