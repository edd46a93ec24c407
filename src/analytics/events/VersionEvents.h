#pragma once

#include <cstdint>
#include <string>

#include "analytics/AnalyticsEventBase.h"
#include "platform/reactive/Observable.h"

namespace tobrins::analytics::events {

// The balance versions whose upgrades are reported: the main game's and the live events'.
struct VersionEventsSources {
    platform::reactive::Observable<std::string> MainVersionUpgraded;
    platform::reactive::Observable<std::string> EventVersionUpgraded;
};

// "balance_version" each time the balance of the main game (type 1) or of the live events (type 2)
// moves to another version.
class VersionEvents final : public AnalyticsEventBase {
public:
    static constexpr std::int32_t MainBalance = 1;
    static constexpr std::int32_t EventBalance = 2;

    VersionEvents(IAnalytics& analytics, VersionEventsSources sources);

    void OnVersionChanged(const std::string& currentVersion, std::int32_t eventType);

    // The event itself, which the session's first report sends with the versions in use too.
    static AnalyticsEventInfo BalanceVersionEvent(const std::string& version, std::int32_t eventType);

protected:
    void Subscribe(platform::reactive::CompositeDisposable& disposable) override;

private:
    VersionEventsSources sources_;
};

}  // namespace tobrins::analytics::events
