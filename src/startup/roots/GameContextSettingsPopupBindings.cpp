/*
 * Wires the settings popup: it builds the purchase restore service and registers a function that
 * assembles a settings controller on request. The restore service is built first because the
 * registered function dereferences it. The binding itself reads nothing from the parent context;
 * the lambdas look things up when they run, so this context has to live as long as they can be
 * called.
 */
#include "startup/roots/GameContext.h"

#include <memory>
#include <string>

#include "analytics/HelpDeskService.h"
#include "server/ConnectionChecker.h"
#include "server/ProgressAndAuthManager.h"
#include "server/RemoveProgressPopupManager.h"
#include "shop/IAPRestoreService.h"
#include "startup/BuildConfigService.h"
#include "state/AddressablesService.h"
#include "state/GlobalAppConfigsContainer.h"
#include "state/GlobalUserDataContainer.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/commonpopups/InfoPopupController.h"
#include "ui/popup/settings/ISettingsPopupController.h"
#include "ui/popup/settings/SettingsPopupController.h"

namespace tobrins::startup {

void GameContext::BindSettingsPopups() {
    namespace settings = ui::popup::settings;
    iapRestoreService_ = std::make_unique<shop::IAPRestoreService>(
        [this] {
            // Looked up when the service asks, not while binding, so a config that is filled in or
            // replaced later is the one it gets.
            return static_cast<const shop::IAPConfig*>(Parent().GlobalAppConfigsContainer().IAP().get());
        },
        shop::IAPRestoreService::Hooks{
            [this] {
                if (auto info =
                        PopupController().CreateController<ui::popup::commonpopups::InfoPopupController>()) {
                    // The coroutine takes the controller as a parameter, so its own frame keeps
                    // the popup alive while Show() is awaited. A capture would die with the
                    // temporary lambda.
                    [](std::shared_ptr<ui::popup::commonpopups::InfoPopupController> shown)
                        -> platform::task::Task<> {
                        co_await shown->Show(shop::IAPRestoreService::AlreadyRestoredText,
                                             shop::IAPRestoreService::AlreadyRestoredHeader);
                    }(std::move(info))
                               .Forget();
                }
            },
            {}});
    popupControllerFactory_->Register<settings::ISettingsPopupController>([this]() {
        ProjectContext& parent = Parent();
        // The log-out lambda below captures this by reference. That binds to the manager itself
        // and not to the local name, so it stays valid after the factory function has returned.
        server::ProgressAndAuthManager& progressAndAuth = parent.ProgressAndAuthManager();
        // The sprite provider and the uid go in as functions: an open popup that asks again after
        // a login gets the uid of that moment.
        settings::SettingsPopupController::Services services{
            PopupController(),
            Parent().VibrationController(),
            [this]() -> std::shared_ptr<const common::ISpriteProvider> {
                return Parent().AddressablesService().SpriteProvider();
            },
            *iapRestoreService_,
            Parent().ConnectionChecker(),
            progressAndAuth,
            [&progressAndAuth] { return progressAndAuth.LogOut(); },
            [this] { RemoveProgressPopupManager().ShowRequestRemovePopup(); },
            [this] { return Parent().GlobalUserDataContainer().AuthorizationData().ReadOnly().Uid(); },
            parent.HelpDeskService()};
        const startup::BuildConfigService& build = Parent().BuildConfigService();
        settings::SettingsPopupController::BuildInfo buildInfo{
            Parent().CodeVersionConfig().Version, build.Commit(), build.Branch(), build.BuildStartTime()};
        return std::make_shared<settings::SettingsPopupController>(
            std::move(services), std::move(buildInfo),
            settings::SettingsPopupController::Links{parent.PrivacyPolicyUrl(), parent.TermsOfUseUrl(),
                                                     parent.SubscriptionsUrl()});
    });
}

}  // namespace tobrins::startup
