#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "adventure/AdventureEntity.h"
#include "adventure/AdventurePremiumPassData.h"
#include "adventure/EntityInfo.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/Task.h"

namespace tobrins::userdata {
class ICompassResourceProvider;
class IUserDataSaving;
class UserDataSaver;
}  // namespace tobrins::userdata

namespace tobrins::adventure {

class AdventureLevelData;
class AdventureLevelDataController;
class AdventureRewardsManager;
class IAdventureEntityClickService;
class IAdventureEnvironmentManager;
class IAdventureFogService;
class IAdventurePopups;
class IAdventureProgressProvider;
class IAdventureZoneInfoProvider;

// The rules of the adventure map. A cell opens (Unlocked) in the lowest row of the first zone or
// beside an opened cell; a tap on it spends a compass, excavates it and pays its reward; zones open
// when the cells excavated on the whole map reach their requirements. A premium cell excavated
// before its zone's pass is bought waits (PremiumLocked) until the pass releases it.
//
// A tap runs a batch: saving is locked, the cells are excavated, paid after a short wait, their
// neighbours and the zones open after another, and everything is saved at once. Save requests of
// other records made during the batch are kept (their records stay dirty) and written when it
// ends. However a batch ends (its waits cancelled when the mode is left, a failure), saving is
// unlocked, what changed is saved and IsEntityClaimInProgress is cleared. One batch runs at a time:
// taps and premium claims are refused while one runs.
//
// One per visit of the adventure; main thread only.
class AdventureLogicManager {
public:
    struct Services {
        IAdventureEnvironmentManager& Environment;
        IAdventureFogService& Fog;
        IAdventureEntityClickService& Clicks;
        // The player's global records and the current mode's, saved with the map.
        userdata::IUserDataSaving& GlobalUserData;
        userdata::IUserDataSaving& ModeUserData;
        userdata::ICompassResourceProvider& Compasses;
        IAdventureProgressProvider& Progress;
        AdventureRewardsManager& Rewards;
        const IAdventureZoneInfoProvider& ZoneInfo;
        AdventureLevelDataController& LevelController;
        userdata::UserDataSaver& Saver;
        IAdventurePopups& Popups;
    };

    explicit AdventureLogicManager(Services services);
    AdventureLogicManager(const AdventureLogicManager&) = delete;
    AdventureLogicManager& operator=(const AdventureLogicManager&) = delete;
    virtual ~AdventureLogicManager();

    // Opens what the map allows now: the first row, the zones whose requirements are met (once for
    // each zone the level data controller has just added, then once more) and the neighbours of
    // opened cells. Taps are handled from then on.
    void Initialize(std::int32_t numberOfNewAddedZones);
    // Ends the taps and cuts a running batch short (which still saves and releases its lock).
    void Dispose();

    // True while a batch runs: leaving the map then would cut it short.
    platform::reactive::ReadOnlyReactiveProperty<bool> IsEntityClaimInProgress() const {
        return isEntityClaimInProgress_;
    }
    // Fires after every change of the map's data.
    platform::reactive::Observable<platform::reactive::Unit> DataChangedStream() const {
        return dataChanged_.AsObservable();
    }
    // The number of every zone that opens.
    platform::reactive::Observable<std::int32_t> ZoneUnlockedStream() const {
        return zoneUnlocked_.AsObservable();
    }
    // Each cell of a batch, before anything happens to it and after the batch is saved.
    platform::reactive::Observable<AdventureEntity> BeforeEntityClaimed() const {
        return beforeEntityClaimed_.AsObservable();
    }
    platform::reactive::Observable<AdventureEntity> AfterEntityClaimed() const {
        return afterEntityClaimed_.AsObservable();
    }

    // Claims the premium cells whose pass is bought, zone after zone; fire and forget (the returned
    // task is complete). Nothing starts while a batch runs.
    virtual platform::task::Task<> ClaimPremiumEntities();
    // The same for one zone; completes when its batch has ended.
    platform::task::Task<> ClaimPremiumEntities(std::int32_t zoneId);

    // Records a bought pass and releases its zone's waiting premium cells (the views are told by
    // UpdateVisualOnPremiumEntitiesUnlock). A pass for a zone the map lacks, or for a zone that has
    // one already, is not recorded.
    void UnlockPremiumEntities(const AdventurePremiumPassData& pass);
    void UpdateVisualOnPremiumEntitiesUnlock(const AdventurePremiumPassData& pass);

    // The highest open zone without a bought pass; false and -1 when there is none.
    virtual bool TryGetZoneForPremiumBuy(std::int32_t& zoneNum) const;
    bool HasPremiumsToBuy() const;

protected:
    // For doubles that only script the streams and the flag (the HUD's tests): such a manager has
    // no services, and every operation but the streams and the flag throws std::logic_error.
    AdventureLogicManager();

    platform::reactive::ReactiveProperty<bool> isEntityClaimInProgress_{false};
    platform::reactive::Subject<platform::reactive::Unit> dataChanged_;
    platform::reactive::Subject<std::int32_t> zoneUnlocked_;

private:
    class SaveLock;
    class ClaimFlag;

    Services& S() const;
    AdventureLevelData& Map() const;

    void OnEntityClicked(const EntityInfo& click);
    bool IsZoneUnlocked(std::int32_t zone) const;
    platform::task::Task<> HandleClickOnEntity(std::int32_t zone, std::string localId);
    platform::task::Task<> TryProccessEntities(std::int32_t zone, std::vector<std::string> localIds,
                                               platform::task::CancellationToken token);
    void TryExcavateEntity(std::int32_t zone, AdventureEntity& cell);
    void DecrementCompasses();
    void TryClaimEntity(std::int32_t zone, const std::string& localId);
    void TryUnlockFirstRowEntities();
    void TryUnlockNeighbourEntities();
    void TryUnlockNeighbourEntities(std::int32_t zone, const AdventureEntity& cell);
    void TryUnlockNeighbourEntityInNextZone(std::int32_t nextZoneId, const AdventureEntity& cell);
    void TryUnlockNeighbourEntitiesAcrossZones(std::int32_t previousZoneId, std::int32_t nextZoneId);
    void TryUnlockNextZone();
    void TryUnlockNewAddedZones(std::int32_t numberOfNewAddedZones);
    void UpdateHasUnlockedEntity();
    void Save();
    platform::task::Task<> ClaimAllPremiumEntities();
    // Keeps a started batch until it ends, so that leaving the mode can end it.
    void Keep(platform::task::Task<> task);

    std::unique_ptr<Services> services_;
    platform::reactive::Subject<AdventureEntity> beforeEntityClaimed_;
    platform::reactive::Subject<AdventureEntity> afterEntityClaimed_;
    platform::task::CancellationTokenSource cancellation_;
    platform::reactive::CompositeDisposable disposables_;
    std::vector<platform::task::Task<>> running_;
    bool disposed_ = false;
};

}  // namespace tobrins::adventure
