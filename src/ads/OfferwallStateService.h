#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ads/IOfferwallStateService.h"
#include "ads/OfferwallType.h"
#include "common/Subscriber.h"
#include "platform/json/OrderedMap.h"
#include "platform/json/Value.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Unit.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/MechanicsData.h"
#include "userdata/MiscData.h"
#include "userdata/StatisticsData.h"

namespace tobrins::ads {

struct OfferwallConfig;

// The parameters of one offerwall analytics event, in order.
using OfferwallAnalyticsParameters = platform::json::OrderedMap<std::string, platform::json::Value>;

// How generous the offerwall is for this player: a score from a fixed list of rules (spending,
// purchases, install age, recent rewards, install campaign) turned into the offerwall level. The
// last two scores and the end of the current bonus period are kept in the misc record; the level
// is rebuilt from them at every level load. While the triple bonus runs the score is frozen; when
// its time is over the level drops to the 50 % bonus.
class OfferwallStateService final : public common::Subscriber, public IOfferwallStateService {
public:
    // How many scores the misc record keeps.
    static constexpr int PointsHistoryLength = 2;

    struct Sources {
        userdata::IUserDataProxy<userdata::MiscData>& Misc;
        userdata::IUserDataProxy<userdata::MechanicsData>& Mechanics;
        userdata::IUserDataProxy<userdata::StatisticsData>& Statistics;
        // The device's time since the install.
        std::function<std::chrono::seconds()> TimeSinceInstall;
        std::function<const OfferwallConfig&()> Config;
        // Whether the install came from one of the campaigns or campaign groups.
        std::function<bool(const std::vector<std::string>&)> IsCampaignActive;
        platform::reactive::Observable<platform::reactive::Unit> SecondPassed;
        platform::reactive::Observable<std::string> EventStarted;
        platform::reactive::Observable<platform::reactive::Unit> EventRewardsClaimed;
        platform::reactive::Observable<platform::reactive::Unit> LevelStartedFirstTime;
        // An analytics event for AppMetrica alone.
        std::function<void(const std::string& name, const OfferwallAnalyticsParameters&)> SendEvent;
    };

    // One rule that holds for the player: its identifier and its points.
    struct MatchedRule {
        const char* Id;
        std::int32_t Points;
        friend bool operator==(const MatchedRule&, const MatchedRule&) = default;
    };

    explicit OfferwallStateService(Sources sources);

    const platform::reactive::ReadOnlyReactiveProperty<OfferwallType>& Type() const override { return type_; }
    // Until the end of the triple bonus (negative once it is over); zero for every other level.
    std::chrono::seconds TimeLeft() const;
    // Unix seconds of the game clock.
    std::int64_t OfferwallEndTime() const;

    // The last step of a level load: the level from the stored scores, or a first score.
    void OnLevelLoaded();
    // Once the game scene is up.
    void AfterFirstLoad();

    // The rules that hold now, in their order.
    std::vector<MatchedRule> EnumeratePoints() const;
    // Stores the scores one by one (the record keeps the last two) and sets the level from the
    // largest stored one; a change of level starts a new bonus period.
    void SetOfferwallPoints(const std::string& reason, const std::vector<std::int32_t>& values);

protected:
    void Subscribe(platform::reactive::CompositeDisposable& disposable) override;

private:
    void TryUpdateOfferwallPoints(const std::string& reason);
    void CheckTimer();
    void Send(const std::string& name, OfferwallAnalyticsParameters parameters) const;

    Sources sources_;
    platform::reactive::ReactiveProperty<OfferwallType> type_{OfferwallType::NoOfferwall};
};

}  // namespace tobrins::ads
