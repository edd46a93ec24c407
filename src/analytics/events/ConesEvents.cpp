/*
 * Reports drops and gains of cones, paid line rewards, premium purchases and the start and end of
 * a reward line. Subscribe connects each source stream to a handler, which fills one event and
 * sends it. Most facts about the line are read through CurrentLine when the handler runs, so the
 * saved line must already match the signal. The closing event is the exception and uses the line
 * that the stream delivers.
 */
#include "analytics/events/ConesEvents.h"

#include <utility>

#include "common/BigIntExtensions.h"
#include "platform/json/Value.h"

namespace tobrins::analytics::events {

ConesEvents::ConesEvents(IAnalytics& analytics, ConesEventsSources sources)
    : AnalyticsEventBase(analytics, "ConesEvents"), sources_(std::move(sources)) {}

void ConesEvents::Subscribe(platform::reactive::CompositeDisposable& disposable) {
    disposable.Add(sources_.Spawn.Subscribe(
        [this](const field::ConesSpawnData& spawn) { Guard("SpawnEvent", [&] { SpawnEvent(spawn); }); }));
    disposable.Add(sources_.ConesGiven.Subscribe([this](const platform::numeric::BigInteger& amount) {
        Guard("GetEvent", [&] { GetEvent(amount); });
    }));
    disposable.Add(sources_.RewardIssued.Subscribe(
        [this](const ConesRewardIssued& reward) { Guard("RewardGet", [&] { RewardGet(reward); }); }));
    disposable.Add(sources_.PremiumPurchased.Subscribe(
        [this](const std::string& premiumId) { Guard("PremiumGet", [&] { PremiumGet(premiumId); }); }));
    // A line start has two triggers. This one covers a line that is already there when the first
    // cone drops; the drop's data is not needed, since the event describes the line.
    disposable.Add(sources_.FirstSpawn.Subscribe(
        [this](const field::ConesSpawnData&) { Guard("OnFirstSpawn", [this] { SendLineStartEvent(); }); }));
    disposable.Add(sources_.LineActivated.Subscribe([this](const userdata::CurrentConesRewardLine&) {
        Guard("OnLineActivated", [this] {
            // The other trigger is a line activated while the first cone is already on the field.
            // Without that cone nothing is sent here, and the start is left to the first drop.
            if (sources_.HasFirstConeOnField()) {
                SendLineStartEvent();
            }
        });
    }));
    // The line comes from the signal and not from CurrentLine, because its data is cleared once
    // closing goes on.
    disposable.Add(sources_.BeforeLineClosed.Subscribe([this](const userdata::CurrentConesRewardLine& line) {
        Guard("OnLineClosed", [&] { OnLineClosed(line); });
    }));
}

bool ConesEvents::IsWithinReportedLevels() const {
    // The index counts from 0 and the limit from 1: index 9 is level 10 and still reported, index
    // 10 is level 11 and is not.
    return sources_.LevelIndex() + 1 <= LastReportedLevel;
}

void ConesEvents::SpawnEvent(const field::ConesSpawnData& spawn) {
    if (!IsWithinReportedLevels()) {
        return;
    }
    AnalyticsEventInfo info("cones_drop", AnalyticsEventInfo::NonAppMetricaAnalytics());
    info.Parameters.insert_or_assign("amount", spawn.Amount);
    info.Parameters.insert_or_assign("status", sources_.CurrentLine().IsPremiumActive());
    info.Parameters.insert_or_assign("tobrin_level", spawn.WorkerLevel);
    info.Parameters.insert_or_assign("level_value", spawn.EntityLevel);
    info.Parameters.insert_or_assign("duration", spawn.TimerInterval);
    Send(info);
}

void ConesEvents::GetEvent(const platform::numeric::BigInteger& amount) {
    if (!IsWithinReportedLevels()) {
        return;
    }
    AnalyticsEventInfo info("cones_get", AnalyticsEventInfo::NonAppMetricaAnalytics());
    info.Parameters.insert_or_assign("amount", common::BigIntExtensions::ToReadable(amount));
    info.Parameters.insert_or_assign("status", sources_.CurrentLine().IsPremiumActive());
    Send(info);
}

void ConesEvents::RewardGet(const ConesRewardIssued& reward) {
    // One copy of the line serves the whole event, so id, status and duration describe the same
    // line.
    const userdata::CurrentConesRewardLine line = sources_.CurrentLine();
    AnalyticsEventInfo info("cones_reward_get", AnalyticsEventInfo::AllAnalytics());
    info.Parameters.insert_or_assign("id", line.Line);
    info.Parameters.insert_or_assign("status", line.IsPremiumActive());
    info.Parameters.insert_or_assign("index", reward.RewardNumber);
    platform::json::Value::Object rewards;
    // The reward's type becomes the key and its amount stays text: type "gem" with value "50"
    // gives {"gem": "50"}.
    rewards.emplace_back(reward.Type, platform::json::Value(reward.Value));
    info.Parameters.insert_or_assign("json_str", platform::json::Value(std::move(rewards)));
    info.Parameters.insert_or_assign("duration", line.TimeLeft());
    Send(info);
}

void ConesEvents::PremiumGet(const std::string& premiumId) {
    const std::optional<std::int64_t> gems = sources_.PremiumHardAmount(premiumId);
    // An id without a premium config has no gem amount, and its purchase is not reported.
    if (!gems) {
        return;
    }
    const userdata::CurrentConesRewardLine line = sources_.CurrentLine();
    AnalyticsEventInfo info("cones_premium", AnalyticsEventInfo::AllAnalytics());
    info.Parameters.insert_or_assign("id", line.Line);
    // The index is how many entries ClaimedBase holds at the time of purchase: 3 entries give 3,
    // and 0 means the premium track was bought before a base reward was recorded there.
    info.Parameters.insert_or_assign("index", static_cast<std::int32_t>(line.ClaimedBase.size()));
    platform::json::Value::Object rewards;
    // Here the amount is a number, unlike the text in cones_reward_get: 500 gems give {"gem": 500}
    // with the default GemName.
    rewards.emplace_back(sources_.GemName, platform::json::Value(*gems));
    info.Parameters.insert_or_assign("json_str", platform::json::Value(std::move(rewards)));
    info.Parameters.insert_or_assign("duration", line.TimeLeft());
    info.Parameters.insert_or_assign("str_id", premiumId);
    Send(info);
}

void ConesEvents::SendLineStartEvent() {
    const userdata::CurrentConesRewardLine line = sources_.CurrentLine();
    AnalyticsEventInfo info("cones_line_start", AnalyticsEventInfo::AppMetricaAndOstrel());
    info.Parameters.insert_or_assign("id", line.Line);
    info.Parameters.insert_or_assign("duration", line.Timer.StartTo - line.Timer.EndFrom);
    info.Parameters.insert_or_assign("str_value", line.Timer.From);
    Send(info);
}

void ConesEvents::OnLineClosed(const userdata::CurrentConesRewardLine& line) {
    // An empty id means there was no line to close, so no end is reported.
    if (line.Line.empty()) {
        return;
    }
    AnalyticsEventInfo info("cones_line_end", AnalyticsEventInfo::AppMetricaAndOstrel());
    info.Parameters.insert_or_assign("id", line.Line);
    info.Parameters.insert_or_assign("str_value", line.Timer.To);
    Send(info);
}

}  // namespace tobrins::analytics::events
