/*
 * Runs the popup in which the player asks for the account to be deleted. Show opens it and wires
 * the two buttons, then returns without waiting for a choice. The request button starts
 * RequestRemove, which covers the screen while the server answers and ends either in quitting the
 * game or in an error message over the popup that is still open.
 */
#include "ui/popup/removeprogress/RequestRemoveProgressPopupController.h"

#include <optional>
#include <string>

#include "ads/NotificationManager.h"
#include "common/PlatformExtension.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/reactive/Disposable.h"
#include "server/RemoveProgressService.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/commonpopups/InfoPopupController.h"
#include "ui/popup/removeprogress/RequestRemoveProgressPopupProvider.h"
#include "ui/root/UIBlackoutService.h"

namespace tobrins::ui::popup::removeprogress {

namespace request_remove_progress_detail {

// Holds the info controller in its own frame, since RequestRemove finishes without waiting for the
// message.
platform::task::Task<> ShowError(PopupController& popups) {
    commonpopups::InfoPopupController info(popups);
    co_await info.Show(RequestRemoveProgressPopupController::Error,
                       RequestRemoveProgressPopupController::ErrorHeader);
}

}  // namespace request_remove_progress_detail

RequestRemoveProgressPopupController::RequestRemoveProgressPopupController(
    server::RemoveProgressService& removeProgressService, PopupController& popups,
    UIBlackoutService& blackout, ads::NotificationManager& notifications)
    : removeProgressService_(removeProgressService),
      popups_(popups),
      blackout_(blackout),
      notifications_(notifications) {}

RequestRemoveProgressPopupController::~RequestRemoveProgressPopupController() = default;

platform::task::Task<> RequestRemoveProgressPopupController::Show() {
    // The handlers below capture this pointer, so the view's subscriptions keep the controller
    // alive after Show has completed and its caller has let go.
    const std::shared_ptr<RequestRemoveProgressPopupController> self = weak_from_this().lock();
    RequestRemoveProgressPopupProvider* view =
        co_await popups_.ShowPopupOfType<RequestRemoveProgressPopupProvider>();
    if (view == nullptr || self == nullptr) {
        co_return;
    }
    popup_.Reset(view);
    view->RequestButtonStream()
        .Subscribe([self](const platform::reactive::Unit&) { self->RequestRemove().Forget(); })
        .AddTo(view->Owner());
    view->AbortButtonStream()
        .Subscribe([self](const platform::reactive::Unit&) {
            // Looked up again at the click, not captured, because the popup may be closing or gone
            // by then.
            if (RequestRemoveProgressPopupProvider* shown = self->Popup();
                shown != nullptr && !shown->IsClosing()) {
                shown->Close();
            }
        })
        .AddTo(view->Owner());
}

platform::task::Task<> RequestRemoveProgressPopupController::RequestRemove() {
    // One request at a time: a second press while the first is out would ask twice.
    if (isRequesting_) {
        co_return;
    }
    // Raised before the wait and lowered on both outcomes, so a refused request can be repeated.
    isRequesting_ = true;
    // The task is forgotten by the click handler, so this copy is what holds the controller until
    // the answer arrives.
    const std::shared_ptr<RequestRemoveProgressPopupController> self = weak_from_this().lock();
    blackout_.Register();
    blackout_.ShowWaitingImage();
    bool accepted = false;
    try {
        accepted = co_await removeProgressService_.RequestRemoveProgress();
    } catch (const std::exception& failure) {
        platform::log::Logger::Exception(failure, "RemoveProgress> The removal request failed");
    }
    // Reached after an answer and after a caught exception alike, which keeps Register and
    // Unregister paired.
    blackout_.Unregister();
    blackout_.HideWaitingImage();
    isRequesting_ = false;
    if (accepted) {
        // Notifications are stopped and cleared before quitting, while the game is still running
        // to do it.
        notifications_.Dispose();
        notifications_.CancelAllNotification();
        tobrins::common::PlatformExtension::QuitGame();
        // Needed because QuitGame may return, and the error below must not follow an accepted
        // request.
        co_return;
    }
    request_remove_progress_detail::ShowError(popups_).Forget();
}

}  // namespace tobrins::ui::popup::removeprogress
