#include <memory>

#include "ads/NotificationManager.h"
#include "server/AuthorizationService.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/ProjectContext.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/chooseprogress/ChooseProgressPopupController.h"
#include "ui/popup/removeprogress/CancelRemoveProgressPopupController.h"
#include "ui/popup/removeprogress/RequestRemoveProgressPopupController.h"
#include "ui/popup/signin/SignInPopupController.h"
#include "userdata/AuthorizationType.h"

namespace tobrins::startup {

void GameContext::BindAccountPopups() {
    localNotificationManager_ = std::make_unique<ads::NotificationManager>();
    auto& factory = *popupControllerFactory_;
    factory.Register<ui::popup::chooseprogress::ChooseProgressPopupController>([this] {
        return std::make_shared<ui::popup::chooseprogress::ChooseProgressPopupController>(PopupController());
    });
    factory.Register<ui::popup::signin::SignInPopupController>([this] {
        ui::popup::signin::SignInPopupController::Options options;
        options.IsAppleSignInAvailable =
            Parent().AuthorizationService().IsSignInAvailable(userdata::AuthorizationType::AppleSignIn);
        options.BuildVersion = Parent().CodeVersionConfig().Version;
        return std::make_shared<ui::popup::signin::SignInPopupController>(
            PopupController(), Parent().ProgressAndAuthManager(), Parent().TransactionSender(),
            std::move(options));
    });
    factory.Register<ui::popup::removeprogress::RequestRemoveProgressPopupController>([this] {
        return std::make_shared<ui::popup::removeprogress::RequestRemoveProgressPopupController>(
            Parent().RemoveProgressService(), PopupController(), UIBlackoutService(),
            *localNotificationManager_);
    });
    factory.Register<ui::popup::removeprogress::CancelRemoveProgressPopupController>([this] {
        return std::make_shared<ui::popup::removeprogress::CancelRemoveProgressPopupController>(
            Parent().RemoveProgressService(), PopupController(), Parent().SecondTickerService(),
            UIBlackoutService(), *localNotificationManager_, Parent().HelpDeskService());
    });
}

}  // namespace tobrins::startup
