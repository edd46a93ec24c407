#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "analytics/AnalyticsEventBase.h"
#include "config/ChestConfig.h"
#include "config/ChestRewards.h"
#include "config/GuaranteedCardsRewardInfo.h"
#include "platform/reactive/Observable.h"

namespace tobrins::analytics::events {

// One chest whose contents are the player's now.
struct ChestOpened {
    config::ChestConfig Config;
    config::ChestRewards Rewards;
};

// What the chest events read of the scene.
struct ChestEventsSources {
    platform::reactive::Observable<ChestOpened> ChestOpen;
    std::function<bool()> IsMainMode;
    // The chest's cards through its formulas, the magic level's chest bonus included: all of
    // them, and the guaranteed ones per rarity.
    std::function<std::int32_t(const config::ChestConfig&)> TotalCards;
    std::function<std::vector<config::GuaranteedCardsRewardInfo>(const config::ChestConfig&)> GuaranteedCards;
};

// Every chest opened in the main game ("chest_open") with what it held; chests of a live event are
// not told here.
class ChestEvents final : public AnalyticsEventBase {
public:
    ChestEvents(IAnalytics& analytics, ChestEventsSources sources);

protected:
    void Subscribe(platform::reactive::CompositeDisposable& disposable) override;

private:
    void OnChestOpen(const ChestOpened& chest);

    ChestEventsSources sources_;
};

}  // namespace tobrins::analytics::events
