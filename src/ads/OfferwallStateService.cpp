/*
 * Scores the player by rules, stores the scores in the misc record and derives the offerwall level
 * from them. Event and level signals reach TryUpdateOfferwallPoints, which sums the matched rules
 * and passes the total to SetOfferwallPoints; the second tick reaches CheckTimer, which calls the
 * same setter with fixed scores once the triple bonus is over. The level in type_ starts as
 * NoOfferwall in a new service, so OnLevelLoaded must restore it from the record before the freeze
 * and the timer can recognise a bonus that is still running.
 */
#include "ads/OfferwallStateService.h"

#include <exception>
#include <limits>
#include <utility>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "ads/OfferwallConfig.h"
#include "ads/OfferwallTypeExtension.h"
#include "common/ExceptionExtensions.h"
#include "common/ServerTime.h"
#include "platform/log/Logger.h"

namespace tobrins::ads {
namespace {

constexpr std::int64_t OfferwallSecondsPerDay = 24 * 60 * 60;

// "[a, b]", the values separated by a comma and a space.
std::string OfferwallJoinWithComma(const std::vector<std::int32_t>& values) {
    return fmt::format("[{}]", fmt::join(values, ", "));
}

// A time span as days.hh:mm:ss, with a sign when negative.
std::string OfferwallTimeSpanText(std::chrono::seconds span) {
    std::int64_t seconds = span.count();
    const char* sign = seconds < 0 ? "-" : "";
    if (seconds < 0) {
        // The smallest 64-bit value has no positive counterpart, so negating it would overflow; it
        // is clamped to the largest instead.
        seconds = seconds == std::numeric_limits<std::int64_t>::min()
                      ? std::numeric_limits<std::int64_t>::max()
                      : -seconds;
    }
    const std::int64_t days = seconds / OfferwallSecondsPerDay;
    const std::int64_t rest = seconds % OfferwallSecondsPerDay;
    // For example, -90061 seconds is one day and 3661 seconds, written as "-1.01:01:01".
    return fmt::format("{}{}.{:02}:{:02}:{:02}", sign, days, rest / 3600, (rest / 60) % 60, rest % 60);
}

std::string OfferwallSignedPoints(std::int32_t points) {
    // Zero takes the plus sign as well, so a rule without points is logged as "+0".
    return points < 0 ? fmt::format("{}", points) : fmt::format("+{}", points);
}

}  // namespace

OfferwallStateService::OfferwallStateService(Sources sources) : sources_(std::move(sources)) {}

void OfferwallStateService::Subscribe(platform::reactive::CompositeDisposable& disposable) {
    disposable.Add(
        sources_.SecondPassed.Subscribe([this](const platform::reactive::Unit&) { CheckTimer(); }));
    disposable.Add(sources_.EventStarted.Subscribe(
        [this](const std::string&) { TryUpdateOfferwallPoints("event_start"); }));
    disposable.Add(sources_.EventRewardsClaimed.Subscribe(
        [this](const platform::reactive::Unit&) { TryUpdateOfferwallPoints("event_finish"); }));
    disposable.Add(sources_.LevelStartedFirstTime.Subscribe(
        [this](const platform::reactive::Unit&) { TryUpdateOfferwallPoints("level_start"); }));
}

std::chrono::seconds OfferwallStateService::TimeLeft() const {
    // The stored end time is rewritten at a change to any level, so it only has a meaning as a
    // countdown while the level is BonusX3.
    if (type_.Value() != OfferwallType::BonusX3) {
        return std::chrono::seconds(0);
    }
    return std::chrono::seconds(OfferwallEndTime() - common::ServerTime::CurrentUtc());
}

std::int64_t OfferwallStateService::OfferwallEndTime() const {
    return sources_.Misc.ReadOnly().Data().OfferwallEndTime;
}

void OfferwallStateService::OnLevelLoaded() {
    const userdata::MiscData::ReadOnly& misc = sources_.Misc.ReadOnly();
    // An empty history means no score was stored yet. If the offerwall is locked the update
    // returns without storing one, and the next level load tries again.
    if (misc.OfferwallPointsHistoryLength() == 0) {
        TryUpdateOfferwallPoints("initialization");
        return;
    }
    // Restores the level without touching the stored end time, so a triple bonus continues its old
    // countdown after a restart instead of beginning a new one.
    type_.SetValue(OfferwallTypeExtension::ToOfferWallType(misc.OfferwallPointsValue()));
}

void OfferwallStateService::AfterFirstLoad() {
    if (!sources_.Mechanics.ReadOnly().IsAnyOfferwallAvailable()) {
        return;
    }
    const std::int32_t value = sources_.Misc.ReadOnly().OfferwallPointsValue();
    OfferwallAnalyticsParameters parameters;
    // Nothing is scored here, so the current and the previous count are the same value.
    parameters.insert_or_assign("count", platform::json::Value(value));
    parameters.insert_or_assign("previous", platform::json::Value(value));
    parameters.insert_or_assign("reason", platform::json::Value("startGame"));
    Send("tapjoy_points", std::move(parameters));
}

std::vector<OfferwallStateService::MatchedRule> OfferwallStateService::EnumeratePoints() const {
    const userdata::StatisticsData& statistics = sources_.Statistics.ReadOnly();
    const OfferwallConfig& config = sources_.Config();
    const std::chrono::seconds age = sources_.TimeSinceInstall();
    const auto days = [](std::int64_t count) { return std::chrono::seconds(count * OfferwallSecondsPerDay); };
    // Both comparisons with 14 days are strict: at exactly 14 days the player is neither young nor
    // matched by rule #02.
    const bool young = age < days(14);

    std::vector<MatchedRule> matched;
    const auto rule = [&matched](bool holds, const char* id, std::int32_t points) {
        if (holds) {
            matched.push_back(MatchedRule{id, points});
        }
    };
    // Rules are independent and their points add up. An install 50 days old without purchases
    // matches #04 and #05 for 4 points, if nothing else takes points away; 80 dollars spent with a
    // recent purchase matches #01, #11 and #12 for -3. Rules worth 0 change no total and only show
    // up in the matched list and the log.
    rule(statistics.TotalUsdSpent > 19.0f, "#01_purchases_19$", -1);
    rule(age > days(14), "#02_registration_14_days", 0);
    rule(age > days(45), "#03_registration_45_days", 0);
    rule(age > days(5) && statistics.PurchasesHistory.CountInLastDays(7) == 0, "#04_no_purchases_7_days", 2);
    rule(age > days(20) && statistics.PurchasesHistory.CountInLastDays(30) == 0, "#05_no_purchases_30_days",
         2);
    rule(statistics.OfferwallRewardHistory.CountInLastDays(14) > 10, "#06_offerwall_rewards_10+", -1);
    rule(statistics.AdRewardHistory.CountInLastDays(7) > 170, "#07_ads_rewards_170+", -1);
    rule(statistics.OfferwallRewardHistory.CountInLastDays(21) > 40, "#08_offerwall_rewards_40+", -1);
    // The age is tested first, so the campaign lookup is skipped for older installs.
    rule(young && sources_.IsCampaignActive(config.ExpensiveCampaigns), "#09_expensive_campaign", -1);
    rule(young && sources_.IsCampaignActive(config.CheapCampaigns), "#10_cheap_campaign", 1);
    rule(statistics.Purchases >= 1, "#11_has_purchase", -1);
    rule(statistics.TotalUsdSpent > 70.0f, "#12_purchases_70$", -1);
    return matched;
}

void OfferwallStateService::TryUpdateOfferwallPoints(const std::string& reason) {
    // During the triple bonus these signals are dropped; a fresh score could otherwise end the
    // period early or push out the scores it rests on.
    if (sources_.Mechanics.ReadOnly().IsOfferwallLocked().Value() ||
        type_.Value() == OfferwallType::BonusX3) {
        return;
    }
    try {
        const std::vector<MatchedRule> matched = EnumeratePoints();
        std::int32_t total = 0;
        for (const MatchedRule& rule : matched) {
            total += rule.Points;
        }
        // The text is built before the new total is stored, so the history it prints is the old
        // one.
        std::string text = fmt::format("PRUVO2-7812 PRUVO2-5418 pointsTotal: {} timeSinceInstall: {} ", total,
                                       OfferwallTimeSpanText(sources_.TimeSinceInstall()));
        text += fmt::format(
            "campaign: '{}' historyBeforeUpdate: {}\n", sources_.Statistics.ReadOnly().SourceCampaign,
            OfferwallJoinWithComma(sources_.Misc.ReadOnly().Data().OfferwallPointsHistory.Values));
        for (const MatchedRule& rule : matched) {
            text += fmt::format("{} {}\n", OfferwallSignedPoints(rule.Points), rule.Id);
        }
        platform::log::Logger::Log("{}", text);
        SetOfferwallPoints(reason, {total});
    } catch (...) {
        common::ExceptionExtensions::LogTobrinsException(std::current_exception(), "Offerwall update error.");
    }
}

void OfferwallStateService::SetOfferwallPoints(const std::string& reason,
                                               const std::vector<std::int32_t>& values) {
    // Has to be read before the loop, which changes the stored scores.
    const std::int32_t previous = sources_.Misc.ReadOnly().OfferwallPointsValue();
    for (const std::int32_t value : values) {
        const std::vector<std::int32_t>& stored =
            sources_.Misc.ReadOnly().Data().OfferwallPointsHistory.Values;
        // With no score stored, the minimum stands in, so a first score is reported as a rise.
        const std::int32_t newest = stored.empty() ? std::numeric_limits<std::int32_t>::min() : stored.back();
        if (newest != value) {
            OfferwallAnalyticsParameters parameters;
            parameters.insert_or_assign("count", platform::json::Value(value));
            Send(newest < value ? "tapjoy_points_up" : "tapjoy_points_down", std::move(parameters));
        }
        // A repeated score sends no up or down event but is still added, because it pushes out an
        // older one. The level follows the largest of the two: [2, -1] still gives the 50 % bonus,
        // and a second -1 makes it [-1, -1], which gives no offerwall.
        sources_.Misc.ReadWrite().OfferwallPointsHistory.Add(value, PointsHistoryLength);
    }
    const std::int32_t current = sources_.Misc.ReadOnly().OfferwallPointsValue();
    const OfferwallType type = OfferwallTypeExtension::ToOfferWallType(current);
    // An unchanged level keeps its end time, so scoring the same level again does not prolong the
    // period.
    if (type != type_.Value()) {
        // Widened to 64 bits before the multiplication, so a large day count cannot overflow.
        const std::int64_t duration =
            static_cast<std::int64_t>(sources_.Config().BonusX3DurationDays) * OfferwallSecondsPerDay;
        sources_.Misc.ReadWrite().OfferwallEndTime = common::ServerTime::CurrentUtc() + duration;
    }
    sources_.Misc.RequestSave();
    // Set after the end time is written, so that whoever reacts to the new level and asks for
    // TimeLeft gets the new period.
    type_.SetValue(type);

    OfferwallAnalyticsParameters parameters;
    parameters.insert_or_assign("count", platform::json::Value(current));
    parameters.insert_or_assign("previous", platform::json::Value(previous));
    parameters.insert_or_assign("reason", platform::json::Value(reason));
    parameters.insert_or_assign("currentPlacementType",
                                platform::json::Value(OfferwallTypeExtension::Name(type)));
    Send("tapjoy_points", std::move(parameters));
}

void OfferwallStateService::CheckTimer() {
    // The level check is needed because TimeLeft is also 0 for the other levels, which would
    // otherwise trigger this at every tick.
    if (type_.Value() == OfferwallType::BonusX3 && TimeLeft().count() <= 0) {
        // Two scores are needed to flush the record: [0, 4] becomes [4, -1] and then [-1, 2],
        // whose largest is 2, the 50 % bonus. Adding only 2 would leave [4, 2] and the triple
        // bonus with it.
        SetOfferwallPoints("bonus_x3_timer_end", {-1, 2});
    }
}

void OfferwallStateService::Send(const std::string& name, OfferwallAnalyticsParameters parameters) const {
    // The callback may be left unset; calling an empty std::function would throw.
    if (sources_.SendEvent) {
        sources_.SendEvent(name, parameters);
    }
}

}  // namespace tobrins::ads
