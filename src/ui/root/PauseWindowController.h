#pragma once

#include "platform/reactive/Event.h"

namespace tobrins::ui {

class AfterPauseRoot;
class UIProvider;

// Covers the game with the pause cover while the application is in the background and fades it
// out on the return, whether a level is loaded or not. A service of the game scene; the cover
// belongs to the run-long UI roots.
class PauseWindowController {
public:
    // applicationPause: ApplicationEventsService::ApplicationPause (true going to the background).
    PauseWindowController(const UIProvider& provider, platform::reactive::Event<bool>& applicationPause);
    ~PauseWindowController();
    PauseWindowController(const PauseWindowController&) = delete;
    PauseWindowController& operator=(const PauseWindowController&) = delete;

    void Initialize();
    void Dispose();

private:
    void OnApplicationPause(bool paused);

    AfterPauseRoot* afterPauseRoot_;
    platform::reactive::Event<bool>& applicationPause_;
    platform::reactive::Event<bool>::Token pauseToken_ = platform::reactive::Event<bool>::kNoToken;
};

}  // namespace tobrins::ui
