/*
 * Tells the scene's popup factory how to build the feedback, notification and tracking popups.
 * BindSupportPopups creates no popup itself: it hands over one maker per controller type, and a
 * run of a maker returns a new controller in a shared pointer. The makers capture this module and
 * reach services through its GameContext, so both must outlive the factory's use of them.
 */
#include "startup/roots/game/SupportPopupsModule.h"

#include "server/ConnectionChecker.h"
#include "startup/LogHandler.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/project/AccountsModule.h"
#include "startup/roots/project/GameServerModule.h"
#include "startup/roots/project/PlatformModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/GlobalUserDataContainer.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/feedback/FeedbackPopupController.h"
#include "ui/popup/feedback/FeedbackRequestPopupController.h"
#include "ui/popup/feedback/FeedbackSentPopupController.h"
#include "ui/popup/idfa/IDFAPopupController.h"
#include "ui/popup/notifications/NotificationsInstructionsController.h"
#include "ui/popup/notifications/NotificationsPermissionController.h"

#include <memory>

namespace tobrins::startup {

SupportPopupsModule::SupportPopupsModule(GameContext& ctx) : ctx_(ctx) {}

SupportPopupsModule::~SupportPopupsModule() = default;

void SupportPopupsModule::BindSupportPopups() {
    namespace feedback = ui::popup::feedback;
    namespace notifications = ui::popup::notifications;
    // The factory is dereferenced at once, so it has to exist before this method is called.
    auto& factory = *ctx_.Popups().FindPopupControllerFactory();
    // The form is the one popup here that takes more than the popup controller. Its services are
    // looked up inside the lambda, so they have to be ready when a form is made, not when it is
    // registered.
    factory.Register<feedback::FeedbackPopupController>([this] {
        return std::make_shared<feedback::FeedbackPopupController>(
            ctx_.Popups().PopupController(), &ctx_.Parent().Platform().LogHandler().Buffer(),
            ctx_.Parent().Records().GlobalUserDataContainer(), ctx_.Parent().GameServer().ConnectionChecker(),
            ctx_.EntityViews().UIBlackoutService(), ctx_.Parent().GameServer().TobrinsServer(),
            ctx_.Parent().Accounts().ServerContext(), ctx_.Parent().GameServer().TransactionSender(),
            ctx_.Parent().CodeVersionConfig().Version);
    });
    // This maker and those after it pass on just the popup controller, again fetched when the
    // popup is made.
    factory.Register<feedback::FeedbackRequestPopupController>([this] {
        return std::make_shared<feedback::FeedbackRequestPopupController>(ctx_.Popups().PopupController());
    });
    factory.Register<feedback::FeedbackSentPopupController>([this] {
        return std::make_shared<feedback::FeedbackSentPopupController>(ctx_.Popups().PopupController());
    });
    factory.Register<notifications::NotificationsPermissionController>([this] {
        return std::make_shared<notifications::NotificationsPermissionController>(
            ctx_.Popups().PopupController());
    });
    factory.Register<notifications::NotificationsInstructionsController>([this] {
        return std::make_shared<notifications::NotificationsInstructionsController>(
            ctx_.Popups().PopupController());
    });
    factory.Register<ui::popup::idfa::IDFAPopupController>([this] {
        return std::make_shared<ui::popup::idfa::IDFAPopupController>(ctx_.Popups().PopupController());
    });
}

}  // namespace tobrins::startup
