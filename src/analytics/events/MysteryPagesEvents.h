#pragma once

#include <functional>
#include <string>
#include <vector>

#include "analytics/AnalyticsEventBase.h"
#include "common/Version.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/Observable.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/PersistentData.h"
#include "userdata/StatisticsData.h"

namespace tobrins::analytics::events {

// What the mystery-page milestones read of the scene.
struct MysteryPagesEventsSources {
    // The new lifetime total of mystery pages each time it changes.
    platform::reactive::Observable<platform::numeric::BigInteger> LifetimeValueChanged;
    // Each change of the connection (true: back online).
    platform::reactive::Observable<bool> ConnectionStatusChanged;
    std::function<bool()> IsInternetReachable;
};

// Tells the attribution back end when the player's lifetime total of mystery pages first reaches
// one of its milestones, each once for the life of the saved data ("MysteryPages_<count>"). A total
// reached offline waits in the mode's persistent record and is replayed when the group starts and
// whenever the connection is back. Only installs from 2.32.0 on take part.
class MysteryPagesEvents final : public AnalyticsEventBase {
public:
    struct NameByCount {
        platform::numeric::BigInteger Count;
        std::string Name;
    };

    static constexpr common::Version MinimumVersionForSend{2, 32, 0, -1};

    MysteryPagesEvents(IAnalytics& analytics, userdata::IUserDataProxy<userdata::StatisticsData>& statistics,
                       userdata::IUserDataProxy<userdata::PersistentData>& persistent,
                       MysteryPagesEventsSources sources);

    // Does nothing at all for an install older than the minimum version.
    void Initialize() override;

    // Replays the totals kept offline, when there is a connection; a total that still cannot go
    // stays kept.
    void CheckCashedEvent();

    // The milestones, ascending by count; empty before Initialize or for an older install.
    const std::vector<NameByCount>& Milestones() const { return eventNames_; }

protected:
    void Subscribe(platform::reactive::CompositeDisposable& disposable) override;

private:
    void AddCountEventName(std::int32_t count);
    void OnLifetimeValueChanged(const platform::numeric::BigInteger& total);
    // The highest milestone the total reaches, unless that one was sent already.
    const NameByCount* TryGetNameByCount(const platform::numeric::BigInteger& total) const;

    userdata::IUserDataProxy<userdata::StatisticsData>& statistics_;
    userdata::IUserDataProxy<userdata::PersistentData>& persistent_;
    MysteryPagesEventsSources sources_;
    std::vector<NameByCount> eventNames_;
};

}  // namespace tobrins::analytics::events
