/*
 * Holds the caller's initialization until the player closes the consent popup, unless there is no
 * need or no way to ask. Initialize tests for a stored consent, a run nobody can answer and a
 * popup that is gone, and returns a finished task for each. Otherwise AskForConsent wires the
 * buttons, shows the popup and lifts the input blocker for the length of the wait. The acceptance
 * is written by the close stream's handler, not by the code after the wait, which only restores
 * the blocker and destroys the popup.
 */
#include "ui/popup/gdpr/GDPRPopupController.h"

#include <utility>

#include "platform/device/SystemBrowser.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/reactive/Disposable.h"
#include "ui/popup/gdpr/GDPRPopupProvider.h"
#include "ui/root/UIBlockerRoot.h"
#include "ui/root/UIProvider.h"
#include "userdata/IGdprDataProvider.h"

namespace tobrins::ui::popup::gdpr {

// The popup is held twice: a raw pointer to call it through, and a weak reference to its game
// object that tells whether that pointer may still be used.
GDPRPopupController::GDPRPopupController(GDPRPopupProvider& gdprPopup,
                                         userdata::IGdprDataProvider& gdprDataProvider,
                                         UIProvider& uiProvider, Links links, bool playerCanAnswer)
    : gdprPopup_(&gdprPopup),
      popupObject_(gdprPopup.Owner().Weak()),
      gdprData_(gdprDataProvider),
      uiProvider_(uiProvider),
      links_(std::move(links)),
      playerCanAnswer_(playerCanAnswer) {}

platform::task::Task<> GDPRPopupController::Initialize(
    std::shared_ptr<const tobrins::common::InitialArguments>) {
    // Tested first, so a player who has accepted causes neither the warning nor the error below.
    if (gdprData_.GdprData().ReadOnly().IsGdprAccepted()) {
        return platform::task::Task<>::FromResult();
    }
    if (!playerCanAnswer_) {
        platform::log::Logger::Warning(
            "GDPR> Nobody can answer the consent popup in this run; the game goes on without the consent, "
            "which is asked at the next start with a window");
        return platform::task::Task<>::FromResult();
    }
    // Has to precede AskForConsent, which dereferences gdprPopup_ in its first statement.
    if (popupObject_.expired()) {
        platform::log::Logger::Error("GDPR> The consent popup is gone; the consent stays unanswered");
        return platform::task::Task<>::FromResult();
    }
    return AskForConsent();
}

platform::task::Task<> GDPRPopupController::AskForConsent() {
    GDPRPopupProvider& popup = *gdprPopup_;
    platform::engine::GameObject& object = popup.Owner();
    // Wired while the popup is hidden would miss nothing: its buttons are bound at creation.
    popup.PrivatePolicyButtonPressed().Subscribe([this] { OnPrivatePolicyButtonPressed(); }).AddTo(object);
    // The handlers capture this, so the controller must live as long as the popup's object, which
    // their subscriptions are tied to.
    popup.TermOfUseButtonPressed().Subscribe([this] { OnTermOfUseButtonPressed(); }).AddTo(object);
    popup.CloseStream()
        .Subscribe([this] {
            // The flag is set before the save is requested, so that the request covers the new
            // value.
            gdprData_.GdprData().ReadWrite().IsGdprAccepted = true;
            gdprData_.GdprData().RequestSave();
            platform::log::Logger::Log("GDPR> The player accepted the terms of use and the privacy policy");
        })
        .AddTo(object);

    popup.Show();
    // The blocker goes back to what it was: switched on over a game that was not blocked, it would
    // take every touch of the run.
    platform::engine::GameObject* blocker = BlockerRoot();
    // An active blocker is switched off for the wait and on again after it; an inactive one stays
    // off throughout; a missing one is skipped.
    const bool wasBlocking = blocker != nullptr && blocker->ActiveSelf();
    if (blocker != nullptr) {
        blocker->SetActive(false);
    }
    // The blocker pointer is kept across this wait, so its object must last until the popup
    // closes.
    co_await popup.AwaitClose();
    if (blocker != nullptr) {
        blocker->SetActive(wasBlocking);
    }
    // The object may have been destroyed during the wait, and popup would then refer to nothing.
    if (!popupObject_.expired()) {
        popup.Destroy();
    }
}

void GDPRPopupController::OnTermOfUseButtonPressed() {
    platform::device::SystemBrowser::OpenUrl(links_.TermsOfUse);
}

void GDPRPopupController::OnPrivatePolicyButtonPressed() {
    platform::device::SystemBrowser::OpenUrl(links_.PrivacyPolicy);
}

// Null covers both a missing blocker root and a root without an object, so the caller needs a
// single check.
platform::engine::GameObject* GDPRPopupController::BlockerRoot() const {
    UIBlockerRoot* root = uiProvider_.UIBlockerRoot();
    return root != nullptr ? root->Root() : nullptr;
}

}  // namespace tobrins::ui::popup::gdpr
