/*
 * Builds the mini-game events and passes them to the base class's Send. Each On method follows the
 * same path: make an AnalyticsEventInfo for its event name, fill its Parameters, send it. Enum
 * arguments first go through a helper that turns them into the number or text to report, so a
 * value without a known name or number still yields an event. The one piece of state is the level_
 * callback, read at the moment a window opens.
 */
#include "analytics/MiniGameEvents.h"

#include <cstdint>
#include <string>
#include <utility>

#include "common/BigIntExtensions.h"
#include "platform/log/Logger.h"

namespace tobrins::analytics {
namespace {

const platform::log::FeatureLog& MiniGameEventsLog() {
    static const platform::log::FeatureLog log("MiniGameEvents");
    return log;
}

// A kind without a case here is reported as its decimal number, so a kind with value 7 and no case
// gives "7".
std::string MiniGameEventsTypeName(common::MiniGameType type) {
    switch (type) {
        case common::MiniGameType::Storage:
            return "Storage";
    }
    return std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace

// The range test relies on the sources running without gaps from Undefined (0) to JettonsShop (8):
// DailyTask gives 7, a cast 9 gives -1. A source added after JettonsShop is sent as -1 until the
// upper bound here names it.
std::int32_t MiniGameEvents::MiniGameCoinToAnalytics(MiniGameCoinSource source) {
    const auto code = static_cast<std::int32_t>(source);
    if (code >= static_cast<std::int32_t>(MiniGameCoinSource::Undefined) &&
        code <= static_cast<std::int32_t>(MiniGameCoinSource::JettonsShop)) {
        return code;
    }
    MiniGameEventsLog().Error("Unexpected source type. {}", code);
    return -1;
}

void MiniGameEvents::OnMiniGameCoinsGet(MiniGameCoinSource source,
                                        const platform::numeric::BigInteger& amount) {
    AnalyticsEventInfo eventInfo("get_minigame_coins", AnalyticsEventInfo::NonAppMetricaAnalytics());
    eventInfo.Parameters.insert_or_assign(
        "amount", platform::json::Value(common::BigIntExtensions::ToReadable(amount)));
    eventInfo.Parameters.insert_or_assign("type", platform::json::Value(MiniGameCoinToAnalytics(source)));
    Send(eventInfo);
}

void MiniGameEvents::OnMiniGameWindowOpened(common::MiniGameType type) {
    AnalyticsEventInfo eventInfo("minigame_open", AnalyticsEventInfo::NonAppMetricaAnalytics());
    eventInfo.Parameters.insert_or_assign("id", platform::json::Value(MiniGameEventsTypeName(type)));
    // Widened to 64 bits before the addition, so the largest 32-bit index cannot overflow. A saved
    // index of 4 is sent as 5.
    const std::int64_t level = (level_ ? static_cast<std::int64_t>(level_()) : 0) + 1;
    eventInfo.Parameters.insert_or_assign("level", platform::json::Value(level));
    Send(eventInfo);
}

void MiniGameEvents::OnMiniGameWindowClosed(common::MiniGameType type, std::string_view reason) {
    AnalyticsEventInfo eventInfo("minigame_close", AnalyticsEventInfo::NonAppMetricaAnalytics());
    eventInfo.Parameters.insert_or_assign("id", platform::json::Value(MiniGameEventsTypeName(type)));
    eventInfo.Parameters.insert_or_assign("reason", platform::json::Value(std::string(reason)));
    Send(eventInfo);
}

}  // namespace tobrins::analytics
