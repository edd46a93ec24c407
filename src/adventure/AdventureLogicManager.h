#pragma once

#include <cstdint>

#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/task/Task.h"

namespace tobrins::adventure {

// The rules of the adventure map: claiming cells, unlocking zones.
//
// Declared here with what the adventure's HUD reads; the map's logic comes with the adventure
// mode. Until then no claim ever runs, the data never changes and no zone unlocks.
class AdventureLogicManager {
public:
    AdventureLogicManager() = default;
    AdventureLogicManager(const AdventureLogicManager&) = delete;
    AdventureLogicManager& operator=(const AdventureLogicManager&) = delete;
    virtual ~AdventureLogicManager() = default;

    // True while a claim runs: leaving the map then would cut it short.
    platform::reactive::ReadOnlyReactiveProperty<bool> IsEntityClaimInProgress() const {
        return isEntityClaimInProgress_;
    }
    // Fires after every change of the map's data.
    platform::reactive::Observable<platform::reactive::Unit> DataChangedStream() const {
        return dataChanged_.AsObservable();
    }
    // The index of every zone that unlocks.
    platform::reactive::Observable<std::int32_t> ZoneUnlockedStream() const { return zoneUnlocked_.AsObservable(); }
    // Claims the premium cells that are ready.
    virtual platform::task::Task<> ClaimPremiumEntities() { co_return; }

protected:
    platform::reactive::ReactiveProperty<bool> isEntityClaimInProgress_{false};
    platform::reactive::Subject<platform::reactive::Unit> dataChanged_;
    platform::reactive::Subject<std::int32_t> zoneUnlocked_;
};

}  // namespace tobrins::adventure
