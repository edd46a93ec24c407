#pragma once

#include <cstdint>
#include <memory>

#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"

namespace tobrins::balance {
class CannonInfoProvider;
class WorkerInfoProvider;
}  // namespace tobrins::balance

namespace tobrins::field {

class ICannonUiView;

// The overlay on the cannon that counts down to the next free tobrin. A cannon view of a level
// without free tobrins shows the state Default and is never refreshed.
class CannonUiService {
public:
    // cannonViewAdded: each cannon overlay the overlay view spawner adds; secondPassed: the second
    // ticker's stream; levelStart: the level manager's LevelStartStream.
    CannonUiService(platform::reactive::Observable<std::shared_ptr<ICannonUiView>> cannonViewAdded,
                    const balance::CannonInfoProvider& cannon, const balance::WorkerInfoProvider& workers,
                    platform::reactive::Observable<platform::reactive::Unit> secondPassed,
                    platform::reactive::Observable<std::int32_t> levelStart);
    CannonUiService(const CannonUiService&) = delete;
    CannonUiService& operator=(const CannonUiService&) = delete;

    void Initialize();
    void Dispose();
    // In the level-loaded sequence.
    void OnLevelLoaded();

private:
    void OnViewAdded(const std::shared_ptr<ICannonUiView>& view);
    void Refresh();

    platform::reactive::Observable<std::shared_ptr<ICannonUiView>> cannonViewAdded_;
    const balance::CannonInfoProvider& cannon_;
    const balance::WorkerInfoProvider& workers_;
    platform::reactive::Observable<platform::reactive::Unit> secondPassed_;
    platform::reactive::Observable<std::int32_t> levelStart_;
    std::weak_ptr<ICannonUiView> view_;
    platform::reactive::CompositeDisposable subscriptions_;
};

}  // namespace tobrins::field
