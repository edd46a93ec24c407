/*
 * Registers how the account popups are made: each entry ties a controller type to a lambda that
 * builds a new controller from services of the scene and of the project root. Those services are
 * looked up when a lambda runs, not while binding. The lambdas capture this module, so it must
 * outlive any call the factory makes to them.
 */
#include "startup/roots/game/AccountPopupsModule.h"

#include "ads/NotificationManager.h"
#include "server/AuthorizationService.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/ProjectContext.h"
#include "startup/roots/game/NotificationsModule.h"
#include "startup/roots/project/AccountsModule.h"
#include "startup/roots/project/GameServerModule.h"
#include "startup/roots/project/PlatformModule.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/chooseprogress/ChooseProgressPopupController.h"
#include "ui/popup/removeprogress/CancelRemoveProgressPopupController.h"
#include "ui/popup/removeprogress/RequestRemoveProgressPopupController.h"
#include "ui/popup/signin/SignInPopupController.h"
#include "userdata/AuthorizationType.h"

#include <memory>

namespace tobrins::startup {

AccountPopupsModule::AccountPopupsModule(GameContext& ctx) : ctx_(ctx) {}

AccountPopupsModule::~AccountPopupsModule() = default;

void AccountPopupsModule::BindAccountPopups() {
    // Dereferenced without a check, so the popup factory must exist before this runs.
    auto& factory = *ctx_.Popups().FindPopupControllerFactory();
    factory.Register<ui::popup::chooseprogress::ChooseProgressPopupController>([this] {
        return std::make_shared<ui::popup::chooseprogress::ChooseProgressPopupController>(
            ctx_.Popups().PopupController());
    });
    factory.Register<ui::popup::signin::SignInPopupController>([this] {
        ui::popup::signin::SignInPopupController::Options options;
        // Asked for each new popup, so availability and version are those of that moment and not
        // of the binding.
        options.IsAppleSignInAvailable = ctx_.Parent().Accounts().AuthorizationService().IsSignInAvailable(
            userdata::AuthorizationType::AppleSignIn);
        options.BuildVersion = ctx_.Parent().CodeVersionConfig().Version;
        return std::make_shared<ui::popup::signin::SignInPopupController>(
            ctx_.Popups().PopupController(), ctx_.Parent().Accounts().ProgressAndAuthManager(),
            ctx_.Parent().GameServer().TransactionSender(), std::move(options));
    });
    // The request popup and the cancel popup below are given the same removal service, blackout
    // service and notification manager. The cancel popup also takes the second ticker and the help
    // desk.
    factory.Register<ui::popup::removeprogress::RequestRemoveProgressPopupController>([this] {
        return std::make_shared<ui::popup::removeprogress::RequestRemoveProgressPopupController>(
            ctx_.Parent().Accounts().RemoveProgressService(), ctx_.Popups().PopupController(),
            ctx_.EntityViews().UIBlackoutService(), ctx_.Notifications().NotificationManager());
    });
    factory.Register<ui::popup::removeprogress::CancelRemoveProgressPopupController>([this] {
        return std::make_shared<ui::popup::removeprogress::CancelRemoveProgressPopupController>(
            ctx_.Parent().Accounts().RemoveProgressService(), ctx_.Popups().PopupController(),
            ctx_.Parent().Platform().SecondTickerService(), ctx_.EntityViews().UIBlackoutService(),
            ctx_.Notifications().NotificationManager(), ctx_.Parent().Platform().HelpDeskService());
    });
}

}  // namespace tobrins::startup
