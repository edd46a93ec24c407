/*
 * Turns the application's pause event into calls on the pause cover: true shows it, false fades it
 * out. The subscription lasts from Initialize to Dispose, and the token tells whether there is
 * one.
 */
#include "ui/root/PauseWindowController.h"

#include "platform/log/Logger.h"
#include "ui/root/AfterPauseRoot.h"
#include "ui/root/UIProvider.h"

namespace tobrins::ui {

PauseWindowController::PauseWindowController(const UIProvider& provider,
                                             platform::reactive::Event<bool>& applicationPause)
    : afterPauseRoot_(provider.AfterPauseRoot()), applicationPause_(applicationPause) {
    if (afterPauseRoot_ == nullptr) {
        platform::log::Logger::Error(
            "PauseWindowController> The UI roots have no pause cover; none is shown");
    }
}

// The handler captures this, so the subscription has to end no later than the object.
PauseWindowController::~PauseWindowController() {
    Dispose();
}

void PauseWindowController::Initialize() {
    // A second Initialize adds nothing; two subscriptions would call the cover twice for one
    // pause, with just one token left to remove them by.
    if (pauseToken_ == platform::reactive::Event<bool>::kNoToken) {
        pauseToken_ = applicationPause_.Add([this](bool paused) { OnApplicationPause(paused); });
    }
}

void PauseWindowController::Dispose() {
    if (pauseToken_ != platform::reactive::Event<bool>::kNoToken) {
        applicationPause_.Remove(pauseToken_);
        pauseToken_ = platform::reactive::Event<bool>::kNoToken;
    }
}

void PauseWindowController::OnApplicationPause(bool paused) {
    if (afterPauseRoot_ == nullptr) {
        return;
    }
    if (paused) {
        afterPauseRoot_->Show();
    } else {
        afterPauseRoot_->FadeOut();
    }
}

}  // namespace tobrins::ui
