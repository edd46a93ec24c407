#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

#include "analytics/AnalyticsEventBase.h"
#include "analytics/MiniGameCoinSource.h"
#include "common/MiniGameType.h"
#include "platform/numeric/BigInteger.h"

namespace tobrins::analytics {

// The events of the mini-games and their jettons, all to every back end but AppMetrica. Called by
// the mini-game window and by the resource giver's jettons payouts; it watches nothing itself.
class MiniGameEvents : public AnalyticsEventBase {
public:
    explicit MiniGameEvents(IAnalytics& analytics) : AnalyticsEventBase(analytics, "MiniGameEvents") {}

    // The number a payout's source is sent as: its own for a known source, -1 (logged) otherwise.
    static std::int32_t MiniGameCoinToAnalytics(MiniGameCoinSource source);

    // "get_minigame_coins": the readable amount and the source's number.
    virtual void OnMiniGameCoinsGet(MiniGameCoinSource source, const platform::numeric::BigInteger& amount);
    // "minigame_open": the game's kind as "id" and the displayed level (saved level + 1) as "level".
    virtual void OnMiniGameWindowOpened(common::MiniGameType type);
    // "minigame_close": the game's kind as "id" and the window's close reason by name as "reason".
    virtual void OnMiniGameWindowClosed(common::MiniGameType type, std::string_view reason);

    // The saved level index of the current mode; unset reports level 1.
    void SetLevelSource(std::function<std::int32_t()> level) { level_ = std::move(level); }

private:
    std::function<std::int32_t()> level_;
};

}  // namespace tobrins::analytics
