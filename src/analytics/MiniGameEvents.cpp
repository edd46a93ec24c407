#include "analytics/MiniGameEvents.h"

#include <cstdint>

#include "common/BigIntExtensions.h"

namespace tobrins::analytics {

void MiniGameEvents::OnMiniGameCoinsGet(MiniGameCoinSource source,
                                        const platform::numeric::BigInteger& amount) {
    AnalyticsEventInfo eventInfo("get_minigame_coins", AnalyticsEventInfo::NonAppMetricaAnalytics());
    eventInfo.Parameters.insert_or_assign(
        "amount", platform::json::Value(common::BigIntExtensions::ToReadable(amount)));
    eventInfo.Parameters.insert_or_assign("type", platform::json::Value(static_cast<std::int64_t>(source)));
    Send(eventInfo);
}

}  // namespace tobrins::analytics
