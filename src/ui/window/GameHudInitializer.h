#pragma once

#include "platform/reactive/CompositeDisposable.h"
#include "platform/task/Task.h"

namespace tobrins::ui::window::gamehud {
class GameHudInterface;
}

namespace tobrins::ui::window {

class GameHudEvents;
class WindowController;

// Opens the HUD once the level has loaded: the middle window, the bottom window, then the resource
// bar through its controller, each awaited; hands the windows to the HUD and announces it. The
// HUD's windows are never closed by feature windows; clearing every window before a reload ends
// what the HUD subscribed here.
class GameHudInitializer {
public:
    GameHudInitializer(WindowController& windows, gamehud::GameHudInterface& hud, GameHudEvents& events);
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
};

}  // namespace tobrins::ui::window
