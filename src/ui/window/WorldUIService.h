#pragma once

#include <cstdint>

#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"

namespace tobrins::field::view {
class WorldUIRoot;
}

namespace tobrins::ui::window {

class WindowController;

// Keeps the interface that floats over the field in step with the windows: a feature window
// covering the field switches the overlays' canvases off; a HUD window opening, any window
// starting to close and every level load switch them on. In adventure mode the map's root stands
// in for the overlays' roots.
class WorldUIService {
public:
    // Without a world interface root (a scene without one) there is nothing to switch.
    WorldUIService(field::view::WorldUIRoot* root, WindowController& windows,
                   platform::reactive::Observable<std::int32_t> levelLoaded);
    ~WorldUIService();
    WorldUIService(const WorldUIService&) = delete;
    WorldUIService& operator=(const WorldUIService&) = delete;

    void Initialize();
    void SetAdventureMode(bool isAdventure);
    void Dispose() { disposable_.Clear(); }

private:
    void SetCanvasesEnabled(bool enabled);

    field::view::WorldUIRoot* root_;
    WindowController& windows_;
    platform::reactive::Observable<std::int32_t> levelLoaded_;
    platform::reactive::CompositeDisposable disposable_;
};

}  // namespace tobrins::ui::window
