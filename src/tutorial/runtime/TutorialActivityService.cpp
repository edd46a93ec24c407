/*
 * Turns the tutorial gate on and off from level, window, popup, blocker and portal signals. A
 * signal updates its flag, if it has one, and then RefreshTutorialState works the gate out afresh.
 * Initialize makes the subscriptions, and Dispose or the destructor drops them.
 */
#include "tutorial/runtime/TutorialActivityService.h"

#include <utility>

#include "tutorial/runtime/ITutorialGate.h"

namespace tobrins::tutorial {

TutorialActivityService::TutorialActivityService(ITutorialGate& tutorial, Sources sources)
    : tutorial_(tutorial), sources_(std::move(sources)) {}

TutorialActivityService::~TutorialActivityService() {
    // The handlers capture this, so they must be gone before the object is.
    disposable_.Clear();
}

void TutorialActivityService::Initialize() {
    disposable_.Add(sources_.beforeLevelUnload.Subscribe([this] {
        isLevelReady_ = false;
        RefreshTutorialState();
    }));
    disposable_.Add(sources_.windowOpened.Subscribe([this](const std::string& type) {
        if (type == MainResourcesWindowType || type == EventResourceWindowType) {
            isWindowReady_ = true;
            RefreshTutorialState();
        }
    }));
    disposable_.Add(sources_.beforeEventReload.Subscribe([this] {
        isWindowReady_ = false;
        RefreshTutorialState();
    }));
    disposable_.Add(sources_.uiBlockerUpdated.Subscribe([this] { RefreshTutorialState(); }));
    disposable_.Add(sources_.popupShown.Subscribe([this] { RefreshTutorialState(); }));
    disposable_.Add(sources_.popupHidden.Subscribe([this] { RefreshTutorialState(); }));
    disposable_.Add(sources_.portalActivationActive.Subscribe([this](bool isActive) {
        isPortalActive_ = isActive;
        RefreshTutorialState();
    }));
}

void TutorialActivityService::Dispose() {
    disposable_.Clear();
}

void TutorialActivityService::OnLevelLoaded() {
    isLevelReady_ = true;
    RefreshTutorialState();
}

void TutorialActivityService::RefreshTutorialState() {
    // An unset question counts as no.
    const auto ask = [](const std::function<bool()>& question) { return question && question(); };
    const bool isCalm = !ask(sources_.isUiBlocked) && !ask(sources_.isAnyPopupOpen) && !isPortalActive_;
    // Calm is needed to start, not to go on: a popup opened while the gate is on leaves it on, but
    // one open while it is off keeps it off. Losing the window or level turns it off either way.
    const bool mayRun = tutorial_.IsEnabled() || isCalm;
    tutorial_.SetIsEnabled(mayRun && isWindowReady_ && isLevelReady_);
}

}  // namespace tobrins::tutorial
