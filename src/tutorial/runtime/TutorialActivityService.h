#pragma once

#include <functional>
#include <string>

#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"

namespace tobrins::tutorial {

class ITutorialGate;

// The gate of the game scene's tutorial: it switches the tutorial on once the mode's resource
// window has opened and the level has loaded, at a calm moment (no input block, no popup, no
// portal sequence), and off before the level unloads or a live-event reload begins. Once on, a
// block, a popup or the portal no longer switches it off: a step may open popups itself.
class TutorialActivityService {
public:
    using Unit = platform::reactive::Unit;

    // What the gate listens to and asks; a stream left default never fires, a question left empty
    // answers false.
    struct Sources {
        // LevelManager::BeforeLevelUnloadStream.
        platform::reactive::Observable<Unit> beforeLevelUnload;
        // WindowController::WindowsOpenStream: the opened window's type.
        platform::reactive::Observable<std::string> windowOpened;
        // ReloadService::BeforeEventReloadStream.
        platform::reactive::Observable<Unit> beforeEventReload;
        // UIBlockerService::UpdateStream and IsBlocked.
        platform::reactive::Observable<bool> uiBlockerUpdated;
        std::function<bool()> isUiBlocked;
        // PopupController::PopupShowStream, PopupHideStream and IsAnyPopupOpen.
        platform::reactive::Observable<Unit> popupShown;
        platform::reactive::Observable<Unit> popupHidden;
        std::function<bool()> isAnyPopupOpen;
        // PortalActivationLogic::IsActivationLogicActive: publishes its value on subscription.
        platform::reactive::Observable<bool> portalActivationActive;
    };

    // The resource bars of the main game and of a live event, by window type.
    static constexpr const char* MainResourcesWindowType = "MainResourcesWindowProvider";
    static constexpr const char* EventResourceWindowType = "EventResourceWindowProvider";

    TutorialActivityService(ITutorialGate& tutorial, Sources sources);
    ~TutorialActivityService();
    TutorialActivityService(const TutorialActivityService&) = delete;
    TutorialActivityService& operator=(const TutorialActivityService&) = delete;

    // Subscribes; ends with one evaluation (the portal's property answers at once).
    void Initialize();
    void Dispose();

    // The level's entities are loaded (queued by the level events service).
    void OnLevelLoaded();

    bool IsWindowReady() const { return isWindowReady_; }
    bool IsLevelReady() const { return isLevelReady_; }

private:
    void RefreshTutorialState();

    ITutorialGate& tutorial_;
    Sources sources_;
    platform::reactive::CompositeDisposable disposable_;
    bool isWindowReady_ = false;
    bool isLevelReady_ = false;
    bool isPortalActive_ = false;
};

}  // namespace tobrins::tutorial
