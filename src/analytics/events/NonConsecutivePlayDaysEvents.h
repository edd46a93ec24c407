#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "analytics/AnalyticsEventBase.h"
#include "common/Version.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/StatisticsData.h"

namespace tobrins::analytics::events {

// What the play-days group reads besides the statistics record.
struct NonConsecutivePlayDaysEventsSources {
    // Whether this is the first run of the install's data.
    std::function<bool()> IsFirstEnter;
    // The mode's comma-separated play-day counts to report.
    std::function<std::string()> DayCountValues;
    platform::reactive::Observable<platform::reactive::Unit> SecondPassed;
    // Unix seconds of the game clock and of the device's UTC clock.
    std::function<std::int64_t()> ServerUtc;
    std::function<std::int64_t()> DeviceUtc;
};

// The number of distinct UTC days the player has played, and "oneday_<n>_days_login" once per
// install as it reaches each configured count. Only installs of version 2.41.0 and later take part.
class NonConsecutivePlayDaysEvents final : public AnalyticsEventBase {
public:
    static constexpr common::Version EventVersionMin{2, 41, 0, -1};

    NonConsecutivePlayDaysEvents(IAnalytics& analytics,
                                 userdata::IUserDataProxy<userdata::StatisticsData>& statistics,
                                 NonConsecutivePlayDaysEventsSources sources);

    void Initialize() override;

    // Count to event name; a piece that is no whole number is logged and left out, a repeated count
    // keeps its first place.
    static std::map<std::int32_t, std::string> GetPlayDaysEventNames(const std::string& values);
    void TrySendPlayDaysEvent(std::int32_t dayCount);
    // Counts a new UTC day of the device clock; gives the count.
    std::int32_t UpdateNonConsecutiveDaysPlayed();
    void HandleSecondTicked();

protected:
    void Subscribe(platform::reactive::CompositeDisposable& disposable) override;

private:
    bool TakesPart() const;

    userdata::IUserDataProxy<userdata::StatisticsData>& statistics_;
    NonConsecutivePlayDaysEventsSources sources_;
    std::map<std::int32_t, std::string> eventNames_;
};

}  // namespace tobrins::analytics::events
