#pragma once

#include <chrono>
#include <string>

#include "analytics/AnalyticsEventBase.h"
#include "analytics/VudovoravAnalytics.h"

namespace tobrins::analytics::events {

// A vudovorav game's start, each milestone and its end, to AppMetrica and the own back end; the
// start of the very first game (level 0) also to AppsFlyer.
class VudovoravEvents final : public AnalyticsEventBase {
public:
    VudovoravEvents(IAnalytics& analytics, const IVudovoravStreams& vudovorav);

    // A duration as "stage_time" carries it: "[d.]hh:mm:ss[.fffffff]".
    static std::string DurationText(std::chrono::milliseconds time);

protected:
    void Subscribe(platform::reactive::CompositeDisposable& disposable) override;

private:
    void OnVudovoravMilestone(const VudovoravAnalytics::Milestone& milestone) const;
    void OnVudovoravStart(const VudovoravAnalytics::Start& start) const;
    void OnVudovoravEnd(const VudovoravAnalytics::End& end) const;

    const IVudovoravStreams& vudovorav_;
};

}  // namespace tobrins::analytics::events
