/*
 * Registers how the feedback, notification and IDFA popups are made. Each registration stores a
 * function that runs when a popup of its type is requested, so services are looked up then and not
 * during binding. The functions capture this context, which must therefore outlive their use.
 */
#include "startup/roots/GameContext.h"

#include <memory>

#include "server/ConnectionChecker.h"
#include "startup/LogHandler.h"
#include "state/GlobalUserDataContainer.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/feedback/FeedbackPopupController.h"
#include "ui/popup/feedback/FeedbackRequestPopupController.h"
#include "ui/popup/feedback/FeedbackSentPopupController.h"
#include "ui/popup/idfa/IDFAPopupController.h"
#include "ui/popup/notifications/NotificationsInstructionsController.h"
#include "ui/popup/notifications/NotificationsPermissionController.h"

namespace tobrins::startup {

void GameContext::BindSupportPopups() {
    namespace feedback = ui::popup::feedback;
    namespace notifications = ui::popup::notifications;
    // The popup factory must exist before this call. The reference serves only the registrations
    // below; no stored lambda captures it.
    auto& factory = *popupControllerFactory_;
    factory.Register<feedback::FeedbackPopupController>([this] {
        // The log buffer is passed by address, so the parent's log handler has to live as long as
        // the popup. The version is read when the popup is made.
        return std::make_shared<feedback::FeedbackPopupController>(
            PopupController(), &Parent().LogHandler().Buffer(), Parent().GlobalUserDataContainer(),
            Parent().ConnectionChecker(), UIBlackoutService(), Parent().TobrinsServer(),
            Parent().ServerContext(), Parent().TransactionSender(), Parent().CodeVersionConfig().Version);
    });
    // Needs nothing but the popup controller, as do the popups registered after it.
    factory.Register<feedback::FeedbackRequestPopupController>(
        [this] { return std::make_shared<feedback::FeedbackRequestPopupController>(PopupController()); });
    factory.Register<feedback::FeedbackSentPopupController>(
        [this] { return std::make_shared<feedback::FeedbackSentPopupController>(PopupController()); });
    // Every request builds a new controller, so no state carries over from an earlier popup
    // through this function.
    factory.Register<notifications::NotificationsPermissionController>([this] {
        return std::make_shared<notifications::NotificationsPermissionController>(PopupController());
    });
    factory.Register<notifications::NotificationsInstructionsController>([this] {
        return std::make_shared<notifications::NotificationsInstructionsController>(PopupController());
    });
    factory.Register<ui::popup::idfa::IDFAPopupController>(
        [this] { return std::make_shared<ui::popup::idfa::IDFAPopupController>(PopupController()); });
}

}  // namespace tobrins::startup
