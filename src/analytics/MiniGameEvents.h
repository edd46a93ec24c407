#pragma once

#include "analytics/AnalyticsEventBase.h"
#include "analytics/MiniGameCoinSource.h"
#include "platform/numeric/BigInteger.h"

namespace tobrins::analytics {

// The events of the mini-games and their jettons.
class MiniGameEvents : public AnalyticsEventBase {
public:
    using AnalyticsEventBase::AnalyticsEventBase;

    // "get_minigame_coins" to every back end but AppMetrica: the readable amount and the source's number.
    virtual void OnMiniGameCoinsGet(MiniGameCoinSource source, const platform::numeric::BigInteger& amount);
};

}  // namespace tobrins::analytics
