#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "adventure/IAdventureBonusRewardsEnvironment.h"
#include "adventure/IBonusRewardClickHandler.h"
#include "config/ContentConfig.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/task/Task.h"

namespace tobrins::userdata {
class ICompassResourceProvider;
}

namespace tobrins::adventure {

class AdventureBonusRewardsConfig;
class AdventureLevelDataController;
class IAdventureProgressProvider;
class IAdventureRewardSystem;

// The compass bonus of a cleared map. Once every zone is open and every cell dug and claimed, the
// compasses collected from then on climb a ladder of thresholds, each paying its reward when the
// player taps it on the panel. When the map has grown again by the next visit, what was reached is
// paid and the bonus goes off until the larger map is cleared.
//
// A threshold is recorded as paid in the save that credits its reward, so a payment cut short is
// neither lost nor paid twice. A ladder without thresholds keeps the bonus off.
//
// One per visit of the adventure; main thread only.
class AdventureBonusRewardsService final : public IBonusRewardClickHandler {
public:
    static constexpr const char* RewardSource = "adventureBonus";

    struct AdventureBonusRewardInfo {
        std::int32_t Compass = 0;
        config::ContentConfig Reward;

        friend bool operator==(const AdventureBonusRewardInfo&, const AdventureBonusRewardInfo&) = default;

        // "AdventureBonusRewardInfo { Compass = 10, Reward = {...} }" with the reward line's JSON, for the
        // logs.
        std::string ToString() const;
    };

    struct Services {
        const AdventureLevelDataController& LevelController;
        IAdventureProgressProvider& Progress;
        userdata::ICompassResourceProvider& Compasses;
        const AdventureBonusRewardsConfig& Config;
        // Thresholds shown at once; below 1 is logged and taken as 4.
        std::int32_t PageSize;
        IAdventureBonusRewardsEnvironment& Environment;
        IAdventureRewardSystem& RewardSystem;
        // The logic manager's data-changed stream.
        platform::reactive::Observable<platform::reactive::Unit> DataChanged;
    };

    explicit AdventureBonusRewardsService(Services services);
    ~AdventureBonusRewardsService() override;
    AdventureBonusRewardsService(const AdventureBonusRewardsService&) = delete;
    AdventureBonusRewardsService& operator=(const AdventureBonusRewardsService&) = delete;

    void Initialize();
    void Dispose();

    bool IsServiceActive() const;
    // Pays a threshold the collected compasses reached and that is not paid yet; anything else is
    // ignored, whatever the panel shows.
    void OnBonusRewardClicked(std::int32_t threshold) override;

    platform::reactive::Observable<platform::reactive::Unit> OnSystemActivatedStream() const {
        return activated_.AsObservable();
    }
    platform::reactive::Observable<AdventureBonusRewardInfo> BonusRewardClaimed() const {
        return claimed_.AsObservable();
    }

    // Compasses collected since the bonus went on, within the range of an int; 0 while it is off.
    std::int32_t CollectedCompasses() const;
    // The thresholds, ascending.
    const std::vector<std::int32_t>& Ladder() const { return ladder_; }
    // True while the stop started at Initialize pays what was reached.
    bool IsStopping() const { return stopping_; }

private:
    bool IsMapCleared() const;
    const std::set<std::int32_t>& Claimed() const;
    void UpdateSystemState();
    void TrySwitchOn();
    void ShowPage();
    std::int32_t TargetIndex(std::int32_t collected) const;
    enum class Payment { Credited, NotPayable, Failed };
    // Credited: the threshold is recorded as paid. NotPayable: its config row pays nothing, ever.
    platform::task::Task<Payment> GiveBonusRewards(std::int32_t threshold, config::ContentConfig reward);
    platform::task::Task<> TryStopService();
    void Keep(platform::task::Task<> task);

    Services services_;
    std::vector<std::int32_t> ladder_;
    std::int32_t pageSize_ = 4;
    std::set<std::int32_t> paying_;
    bool stopping_ = false;
    bool emptyLadderLogged_ = false;
    std::vector<platform::task::Task<>> running_;
    platform::reactive::Subject<platform::reactive::Unit> activated_;
    platform::reactive::Subject<AdventureBonusRewardInfo> claimed_;
    platform::reactive::CompositeDisposable disposables_;
};

}  // namespace tobrins::adventure
