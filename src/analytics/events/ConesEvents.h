#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "analytics/AnalyticsEventBase.h"
#include "field/ConesSpawnData.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/Observable.h"
#include "userdata/CurrentConesRewardLine.h"
#include "userdata/EventTimer.h"

namespace tobrins::analytics::events {

// One paid reward of a cones line as the line manager reports it.
struct ConesRewardIssued {
    std::string Source;
    // The reward kind's analytics name, or the chest id for a chest.
    std::string Type;
    // The paid amount as readable text.
    std::string Value;
    std::int32_t RewardNumber = 0;
};

// What the cones events read of the scene.
struct ConesEventsSources {
    platform::reactive::Observable<field::ConesSpawnData> Spawn;
    // The first drop of the mechanic, just before the same drop's Spawn.
    platform::reactive::Observable<field::ConesSpawnData> FirstSpawn;
    // Cones added to the player's cone resource.
    platform::reactive::Observable<platform::numeric::BigInteger> ConesGiven;
    platform::reactive::Observable<ConesRewardIssued> RewardIssued;
    // The id of each premium track bought.
    platform::reactive::Observable<std::string> PremiumPurchased;
    platform::reactive::Observable<userdata::CurrentConesRewardLine> LineActivated;
    // A line ending, before its data is cleared.
    platform::reactive::Observable<userdata::CurrentConesRewardLine> BeforeLineClosed;
    std::function<userdata::CurrentConesRewardLine()> CurrentLine;
    std::function<bool()> HasFirstConeOnField;
    // The saved level index of the current mode (0 for the first level).
    std::function<std::int32_t()> LevelIndex;
    // The gems a premium track gives; none for an id without a premium config.
    std::function<std::optional<std::int64_t>(const std::string&)> PremiumHardAmount;
    // The gem reward kind's analytics name.
    std::string GemName = "gem";
};

// The cones mechanic: cones dropped ("cones_drop") and added ("cones_get") while the player is on
// the first ten levels, line rewards paid ("cones_reward_get"), the premium track bought
// ("cones_premium"), and the start and end of a line ("cones_line_start", "cones_line_end").
class ConesEvents final : public AnalyticsEventBase {
public:
    // The highest 1-based player level the drop and get events are sent for.
    static constexpr std::int32_t LastReportedLevel = 10;

    ConesEvents(IAnalytics& analytics, ConesEventsSources sources);

protected:
    void Subscribe(platform::reactive::CompositeDisposable& disposable) override;

private:
    bool IsWithinReportedLevels() const;
    void SpawnEvent(const field::ConesSpawnData& spawn);
    void GetEvent(const platform::numeric::BigInteger& amount);
    void RewardGet(const ConesRewardIssued& reward);
    void PremiumGet(const std::string& premiumId);
    void SendLineStartEvent();
    void OnLineClosed(const userdata::CurrentConesRewardLine& line);

    ConesEventsSources sources_;
};

}  // namespace tobrins::analytics::events
