#pragma once

#include <functional>
#include <memory>

#include "platform/reactive/CompositeDisposable.h"
#include "platform/task/Task.h"

namespace tobrins::config {
struct SidebarButtonConfigs;
}
namespace tobrins::ui::window {
class GameHudEvents;
class WindowController;
}  // namespace tobrins::ui::window

namespace tobrins::ui::window::gamehud {

class GameHudInterface;
class IResourceWindowController;
class GameHudMethods;
class SidebarsController;
class TobrinsSidebars;

// Opens the HUD once the level has loaded: the middle window, the bottom window, then the resource
// bar through its controller, each awaited; hands the windows to the HUD and announces it. The
// HUD's windows are never closed by feature windows; clearing every window before a reload ends
// what the HUD subscribed here.
class GameHudInitializer {
public:
    // The HUD's logic, its side buttons and where they stand; without them the HUD binds nothing.
    struct HudLogic {
        gamehud::GameHudMethods* methods = nullptr;
        gamehud::SidebarsController* sidebars = nullptr;
        // Read at the start, after any reload of the configurations.
        std::function<const config::SidebarButtonConfigs&()> sidebarConfigs;
    };

    GameHudInitializer(WindowController& windows, gamehud::GameHudInterface& hud, GameHudEvents& events);
    GameHudInitializer(WindowController& windows, gamehud::GameHudInterface& hud, GameHudEvents& events,
                       HudLogic logic);
    ~GameHudInitializer();
    GameHudInitializer(const GameHudInitializer&) = delete;
    GameHudInitializer& operator=(const GameHudInitializer&) = delete;

    platform::task::Task<> Initialize();
    void Dispose() { disposable_.Clear(); }

private:
    platform::reactive::CompositeDisposable disposable_;
    WindowController& windows_;
    gamehud::GameHudInterface& hud_;
    GameHudEvents& events_;
    HudLogic logic_;
    // The HUD's logic keeps the facade for as long as the HUD lives.
    std::unique_ptr<gamehud::TobrinsSidebars> sidebars_;
    // The bar's counters call their controller for as long as the bar is open: it stays with the
    // HUD, not with the start.
    std::shared_ptr<gamehud::IResourceWindowController> resourceBar_;
};

}  // namespace tobrins::ui::window::gamehud
