#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "common/Int2.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/Task.h"

namespace tobrins::adventure {
class AdventureLevelDataController;
}
namespace tobrins::field::view {
class IAdventureCamera;
}

namespace tobrins::ui::adventure {

// Lends the field's camera to the adventure map for one visit: adventure framing at the start, on
// the compass bonus panel's cell while the bonus is on and else on the gate of the last open zone;
// glides to the panel when the bonus switches on, and to a zone's gate when it opens or the player
// picks it; the mine's framing back at the end.
class AdventureCameraAndScrollController {
public:
    struct Services {
        field::view::IAdventureCamera& Camera;
        const tobrins::adventure::AdventureLevelDataController& LevelController;
        // The compass bonus service's state and its switch-on.
        std::function<bool()> IsBonusActive;
        platform::reactive::Observable<platform::reactive::Unit> BonusActivated;
        // The logic manager's zone unlocks and the HUD's zone picks.
        platform::reactive::Observable<std::int32_t> ZoneUnlocked;
        platform::reactive::Observable<std::int32_t> RegionSelected;
    };

    explicit AdventureCameraAndScrollController(Services services);
    ~AdventureCameraAndScrollController();
    AdventureCameraAndScrollController(const AdventureCameraAndScrollController&) = delete;
    AdventureCameraAndScrollController& operator=(const AdventureCameraAndScrollController&) = delete;

    void Initialize();
    // Glides to the zone's gate; a zone without a gate is ignored.
    void FocusOnZone(std::int32_t zone);
    // Stops a running glide and gives the camera back to the mine; once.
    void Dispose();

    // Where the camera starts.
    tobrins::common::Int2 StartCell() const;

private:
    void Glide(tobrins::common::Int2 cell);

    Services services_;
    platform::task::CancellationTokenSource cancellation_;
    platform::reactive::CompositeDisposable disposables_;
    std::vector<platform::task::Task<>> glides_;
    bool initialized_ = false;
    bool disposed_ = false;
};

}  // namespace tobrins::ui::adventure
