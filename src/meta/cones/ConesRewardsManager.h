#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/ConesConfig.h"
#include "config/ConesLineOfAwards.h"
#include "config/ConesPremiumConfig.h"
#include "config/ConesRewardConfig.h"
#include "events/EventState.h"
#include "meta/cones/ConeRewardsAnalyticData.h"
#include "meta/cones/ConesRewardState.h"
#include "meta/cones/NewLineData.h"
#include "meta/rewards/RewardGetAnalyticsData.h"
#include "meta/rewards/UniversalRewardConfig.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/task/Task.h"
#include "userdata/AbTestData.h"
#include "userdata/ConesUserData.h"
#include "userdata/CurrentConesRewardLine.h"
#include "userdata/IConeResourceProvider.h"
#include "userdata/IUserDataProxy.h"

namespace tobrins::meta::cones {

class EventsTimerForConesGenerator;
class IConesOnField;

// The life of the cones reward lines of the main game: whether the mechanic shows, the activation
// of a line in the gap between two live events (the player's first in a default gap), the state of
// each reward, the claims (paid with the source "cones"), the end with the cones left on the field
// credited, the wait for reached rewards, the close into the history and the rotation to the next
// line, and the move of AB group A players to group B.
class ConesRewardsManager {
public:
    using BigInteger = platform::numeric::BigInteger;
    using Unit = platform::reactive::Unit;
    using RewardStates = std::map<std::int32_t, ConesRewardState>;
    using PaidReport = std::optional<rewards::RewardGetAnalyticsData>;

    static constexpr const char* Source = "cones";

    struct Services {
        userdata::IUserDataProxy<userdata::ConesUserData>* ConesData = nullptr;
        userdata::IConeResourceProvider* Cones = nullptr;
        userdata::IUserDataProxy<userdata::AbTestData>* AbTests = nullptr;
        // The cones config of the player's AB group and the premium offers, asked at every use.
        std::function<const config::ConesConfig*()> Config;
        std::function<const config::ConesPremiumConfigs*()> PremiumConfigs;
        // The saved 0-based level of the mode; the level number is one more.
        std::function<std::int32_t()> PlayerLevel;
        std::function<bool()> IsMainMode;
        // True while the game reloads; no check runs then.
        std::function<bool()> IsReloading;
        platform::reactive::Observable<Unit> SecondPassed;
        // The live-event state: its current value, and a stream that delivers it at once and on
        // every change.
        std::function<events::EventState()> EventState;
        platform::reactive::Observable<events::EventState> EventStateUpdated;
        EventsTimerForConesGenerator* Gaps = nullptr;
        IConesOnField* Field = nullptr;
        // Pays a reward at once (its popup not awaited) and reports what it paid.
        std::function<PaidReport(const rewards::UniversalRewardConfig&)> GiveReward;
        // Pays a reward and completes when its presentation is done.
        std::function<platform::task::Task<PaidReport>(rewards::UniversalRewardConfig)> GiveRewardAsync;
    };

    explicit ConesRewardsManager(Services services);
    ~ConesRewardsManager();
    ConesRewardsManager(const ConesRewardsManager&) = delete;
    ConesRewardsManager& operator=(const ConesRewardsManager&) = delete;

    // Starts the manager and returns; the start waits for the level when a line is migrated away.
    // Nothing outside the main game.
    void Initialize();
    void Dispose();

    platform::reactive::Observable<NewLineData> LineActivated() const { return lineActivated_; }
    platform::reactive::Observable<userdata::CurrentConesRewardLine> BeforeLineClosed() const {
        return beforeLineClosed_;
    }
    platform::reactive::Observable<Unit> TimerEnd() const { return timerEnd_; }
    platform::reactive::Observable<Unit> LogicMigrated() const { return logicMigrated_; }
    platform::reactive::Observable<Unit> Redraw() const { return redraw_; }
    platform::reactive::Observable<ConeRewardsAnalyticData> RewardsIssuedStream() const {
        return rewardsIssued_;
    }

    bool IsMechanicUnlocked() const;
    bool IsHideMechanicState() const;
    bool IsCommonActiveState() const;
    bool IsWaitState() const;
    // Cones collected now go aside for the next line.
    bool IsNeedToCacheCones() const;
    // The config of the running line; none without a line or when its id left the config.
    const config::ConesLineOfAwards* CurrentLineConfig() const;
    RewardStates GetStateOfRewards(const config::ConesLineOfAwards& line) const;
    static std::int64_t GetCountForNextReward(const RewardStates& states,
                                              const config::ConesLineOfAwards& line);
    bool HasLineNeedToClaimReward() const;
    bool IsAllRewardsClaimed() const;
    bool IsEnoughConesForAllAwards(const BigInteger& cones) const;
    bool IsClaimed(std::int32_t rewardNumber) const;
    bool IsClaimedOnlyBase(std::int32_t rewardNumber) const;
    // Reached and unclaimed rewards in increasing reward number.
    bool TryGetNotClaimedRewards(std::vector<config::ConesRewardConfig>& rewards) const;
    rewards::UniversalRewardConfig ConvertToUniversal(const config::ConesRewardConfig& reward) const;
    float GetMultiplier(std::int32_t rewardNumber) const;

    // The per-second step; also after the cones popup closes.
    void CheckLineState();
    void TryStartNewLine() { TryActivateLine(); }
    platform::task::Task<> TryRestart();
    platform::task::Task<> ClaimRemainingRewards();
    // True when the line closed; false while reached rewards wait for their claim.
    platform::task::Task<bool> PreEndLine();
    platform::task::Task<> EndLine();
    platform::task::Task<> ForceMigrate();
    // giveCones: the cones taken off the field are added to the cones held and saved with the line.
    platform::task::Task<> RemoveAllConesOnField(bool waitIsLevelLoaded, bool giveCones);
    // A claim in the cones popup: pays the reward now.
    void GiveRewards(std::int32_t rewardNumber);
    platform::task::Task<> GiveRewards(std::vector<config::ConesRewardConfig> rewards);
    platform::task::Task<> GiveRewardAsync(config::ConesRewardConfig reward);

private:
    platform::task::Task<> InitializeAsync();
    const userdata::ConesUserData& Data() const;
    BigInteger ConesHeld() const;
    std::int64_t Now() const;
    void SyncTimersWithEventCalendar();
    void SyncHistory();
    void TryEndCurrent();
    void TryActivateLine();
    std::string GetEventId() const;
    bool TryGetNewLine(const std::string& lastLine, std::string& lineId) const;
    void ClearCurrentLineData();
    void SetAsClaimed(const config::ConesRewardConfig& reward);
    // The running line's config; none without a line, and an error logged when its id left the config.
    const config::ConesLineOfAwards* ActiveLineConfigOrLog() const;

    Services services_;
    platform::reactive::Subject<NewLineData> lineActivated_;
    platform::reactive::Subject<userdata::CurrentConesRewardLine> beforeLineClosed_;
    platform::reactive::Subject<Unit> timerEnd_;
    platform::reactive::Subject<Unit> logicMigrated_;
    platform::reactive::Subject<Unit> redraw_;
    platform::reactive::Subject<ConeRewardsAnalyticData> rewardsIssued_;
    platform::reactive::CompositeDisposable subscriptions_;
    bool onTimerEndEventSent_ = false;
    bool isEndLineInProcess_ = false;
    bool isPreEndLineInProcess_ = false;
    // The line whose missing config was last logged.
    mutable std::string missingConfigLogged_;
    // The start and the running restarts, kept so that none outlives the manager.
    platform::task::Task<> initialization_;
    std::vector<platform::task::Task<>> restarts_;
};

}  // namespace tobrins::meta::cones
