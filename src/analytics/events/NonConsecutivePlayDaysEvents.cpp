/*
 * Counts the UTC days on which the game was played and reports the configured counts as they are
 * reached. Initialize parses those counts into event names; Subscribe then tries the stored count,
 * checks for a new day and listens to the second tick, which repeats the check during play. The
 * day count and the time of the last counted day live in the statistics record.
 */
#include "analytics/events/NonConsecutivePlayDaysEvents.h"

#include <charconv>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "analytics/AnalyticsEventInfo.h"
#include "common/AnalyticsName.h"
#include "platform/log/Logger.h"

namespace tobrins::analytics::events {

namespace {

// Integer division rounds toward zero, so negative times need their own formula: -1 gives -((1 +
// 86399) / 86400) = -1, while 86399 gives 0 and 86400 gives 1.
std::int64_t PlayDaysUtcDay(std::int64_t unixSeconds) {
    constexpr std::int64_t secondsPerDay = 86400;
    // Floor division: a moment before 1970 is on the day before, not on day 0.
    return unixSeconds >= 0 ? unixSeconds / secondsPerDay
                            : -((-unixSeconds + secondsPerDay - 1) / secondsPerDay);
}

// std::from_chars skips no leading blanks and stops at trailing ones, so untrimmed pieces such as
// " 5" or "5 " would be rejected.
std::string_view PlayDaysTrimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

NonConsecutivePlayDaysEvents::NonConsecutivePlayDaysEvents(
    IAnalytics& analytics, userdata::IUserDataProxy<userdata::StatisticsData>& statistics,
    NonConsecutivePlayDaysEventsSources sources)
    : AnalyticsEventBase(analytics, "NonConsecutivePlayDaysEvents"),
      statistics_(statistics),
      sources_(std::move(sources)) {}

bool NonConsecutivePlayDaysEvents::TakesPart() const {
    return !(statistics_.ReadOnly().AppInstallVersionObject() < EventVersionMin);
}

void NonConsecutivePlayDaysEvents::Initialize() {
    if (!TakesPart()) {
        return;
    }
    // The names must be in place before the base class starts up, because Subscribe looks counts
    // up as soon as it runs.
    eventNames_ = GetPlayDaysEventNames(sources_.DayCountValues ? sources_.DayCountValues() : std::string());
    AnalyticsEventBase::Initialize();
}

// Splits at commas: "2, 3,x,3" gives names for 2 and 3, logs "x" and ignores the second 3. An
// empty text or a trailing comma still yields an empty piece, which is logged too.
std::map<std::int32_t, std::string> NonConsecutivePlayDaysEvents::GetPlayDaysEventNames(
    const std::string& values) {
    std::map<std::int32_t, std::string> names;
    std::string_view rest(values);
    while (true) {
        const std::size_t comma = rest.find(',');
        const std::string_view piece = PlayDaysTrimmed(rest.substr(0, comma));
        std::int32_t count = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), count);
        // The end check refuses a number with something after it, such as "5d"; the error check
        // also catches one too large for 32 bits.
        if (piece.empty() || error != std::errc() || end != piece.data() + piece.size()) {
            platform::log::Logger::Error(
                "NonConsecutivePlayDaysEvents: \"{}\" of the play-day counts \"{}\" is no "
                "whole number; it is left out",
                piece, values);
        } else {
            names.try_emplace(count, fmt::format("oneday_{}_days_login", count));
        }
        if (comma == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(comma + 1);
    }
    return names;
}

void NonConsecutivePlayDaysEvents::Subscribe(platform::reactive::CompositeDisposable& disposable) {
    if (sources_.IsFirstEnter && sources_.IsFirstEnter()) {
        statistics_.ReadWrite().LastNonConsecutiveTimeGamePlayedUtc = sources_.ServerUtc();
    }
    // A count reached in an earlier run whose event was not sent then.
    const std::int32_t days = statistics_.ReadOnly().PlayedNonConsecutiveDays;
    TrySendPlayDaysEvent(days);
    const std::int32_t now = UpdateNonConsecutiveDaysPlayed();
    // An equal count means no new day, and that count was tried above. With 3 stored and a new day
    // begun, 3 is tried first and then 4.
    if (now > days) {
        TrySendPlayDaysEvent(now);
    }
    disposable.Add(sources_.SecondPassed.Subscribe([this](const platform::reactive::Unit&) {
        Guard("HandleSecondTicked", [this] { HandleSecondTicked(); });
    }));
}

void NonConsecutivePlayDaysEvents::HandleSecondTicked() {
    // A day counted during play (past a UTC midnight) is reported at once, so that a session across
    // two midnights cannot pass over a count.
    const std::int32_t days = statistics_.ReadOnly().PlayedNonConsecutiveDays;
    const std::int32_t now = UpdateNonConsecutiveDaysPlayed();
    if (now > days) {
        TrySendPlayDaysEvent(now);
    }
}

// A new day adds one however long the gap was, so five days away still count as one. On the same
// day it returns before ReadWrite and RequestSave, which matters because the tick calls it every
// second.
std::int32_t NonConsecutivePlayDaysEvents::UpdateNonConsecutiveDaysPlayed() {
    const userdata::StatisticsData& statistics = statistics_.ReadOnly();
    if (PlayDaysUtcDay(statistics.LastNonConsecutiveTimeGamePlayedUtc) ==
        PlayDaysUtcDay(sources_.DeviceUtc())) {
        return statistics.PlayedNonConsecutiveDays;
    }
    userdata::StatisticsData& changed = statistics_.ReadWrite();
    ++changed.PlayedNonConsecutiveDays;
    changed.LastNonConsecutiveTimeGamePlayedUtc = sources_.ServerUtc();
    statistics_.RequestSave();
    return changed.PlayedNonConsecutiveDays;
}

// Needs an exact match: with 3 and 5 configured, a day count of 4 sends nothing. The mark is set
// before Send, so a later try of the same count stops at WasSent.
void NonConsecutivePlayDaysEvents::TrySendPlayDaysEvent(std::int32_t dayCount) {
    const auto found = eventNames_.find(dayCount);
    if (found == eventNames_.end() || found->second.empty()) {
        return;
    }
    if (WasSent(statistics_.ReadOnly(), found->second) || !TakesPart()) {
        return;
    }
    MarkSent(statistics_, found->second);
    AnalyticsEventInfo info(found->second, AnalyticsEventInfo::Targets({common::AnalyticsName::AppsFlyer,
                                                                        common::AnalyticsName::AppMetrica,
                                                                        common::AnalyticsName::Ostrel}));
    Send(info);
}

}  // namespace tobrins::analytics::events
