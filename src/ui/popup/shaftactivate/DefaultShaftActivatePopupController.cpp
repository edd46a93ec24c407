/*
 * Opens the activation popup for a shaft and stays suspended until it closes. The popup is not
 * filled from the shaft here: the shaft is just kept in the click handler, which closes the popup
 * and passes it to the stored callback.
 */
#include "ui/popup/shaftactivate/DefaultShaftActivatePopupController.h"

#include <utility>

#include "platform/log/Logger.h"
#include "platform/reactive/Disposable.h"
#include "platform/task/FirstValueAsync.h"
#include "platform/ui/Button.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/shaftactivate/ShaftActivatePopupProvider.h"

namespace tobrins::ui::popup::shaftactivate {

DefaultShaftActivatePopupController::DefaultShaftActivatePopupController(PopupController& popups,
                                                                         Activate activate)
    : popups_(popups), activate_(std::move(activate)) {}

platform::task::Task<> DefaultShaftActivatePopupController::Show(std::shared_ptr<field::Shaft> shaft) {
    ShaftActivatePopupProvider* popup = co_await popups_.ShowPopupOfType<ShaftActivatePopupProvider>();
    // With no popup to show, the task finishes at once and the callback is not called.
    if (popup == nullptr) {
        co_return;
    }
    if (platform::ui::Button* activate = popup->ActivateButton()) {
        // The view owns the subscription: the callers drop this controller as soon as Show returns.
        activate->OnClick()
            .Subscribe([popup, shaft, handOn = activate_](const platform::reactive::Unit&) {
                // Closing comes before the hand-over, so the popup closes even when there is no
                // callback and a warning is logged.
                popup->Close();
                if (handOn) {
                    handOn(shaft);
                } else {
                    platform::log::Logger::Warning("Popups> No shaft activation to hand the shaft to");
                }
            })
            .AddTo(popup->Owner());
    }
    // The wait ends at the first close, whichever button caused it, or through the token when the
    // popup object is destroyed.
    co_await platform::task::FirstValueAsync(popup->CloseStream(), popup->GetCancellationTokenOnDestroy());
}

}  // namespace tobrins::ui::popup::shaftactivate
