/*
 * Registers how the settings popup is made: the factory is given a creator that gathers services
 * from the game and project contexts and returns the controller behind ISettingsPopupController.
 * Registration itself looks up the factory alone; the rest is read when the creator runs. The
 * creator captures this, so the module must live as long as the factory can call it.
 */
#include "startup/roots/game/SettingsPopupsModule.h"

#include "analytics/HelpDeskService.h"
#include "server/ConnectionChecker.h"
#include "server/ProgressAndAuthManager.h"
#include "server/RemoveProgressPopupManager.h"
#include "shop/IAPRestoreService.h"
#include "startup/BuildConfigService.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/game/PurchasesModule.h"
#include "startup/roots/project/AccountsModule.h"
#include "startup/roots/project/ContentModule.h"
#include "startup/roots/project/GameServerModule.h"
#include "startup/roots/project/InterfaceModule.h"
#include "startup/roots/project/PlatformModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/AddressablesService.h"
#include "state/GlobalUserDataContainer.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/settings/ISettingsPopupController.h"
#include "ui/popup/settings/SettingsPopupController.h"

#include <memory>
#include <string>

namespace tobrins::startup {

SettingsPopupsModule::SettingsPopupsModule(GameContext& ctx) : ctx_(ctx) {}

SettingsPopupsModule::~SettingsPopupsModule() = default;

void SettingsPopupsModule::BindSettingsPopups() {
    namespace settings = ui::popup::settings;
    // The factory pointer is used directly, so the popup controller factory must exist before this
    // method is called.
    ctx_.Popups().FindPopupControllerFactory()->Register<settings::ISettingsPopupController>([this]() {
        ProjectContext& parent = ctx_.Parent();
        // The log-out callback captures this reference by reference. That binds it to the manager
        // itself and not to the local name, so it stays valid after the creator returns.
        server::ProgressAndAuthManager& progressAndAuth = parent.Accounts().ProgressAndAuthManager();
        // Filled by position: the entries must stay in the order Services expects.
        settings::SettingsPopupController::Services services{
            ctx_.Popups().PopupController(),
            ctx_.Parent().Interface().VibrationController(),
            [this]() -> std::shared_ptr<const common::ISpriteProvider> {
                // Asked for on each call, so the popup gets the provider that is current then.
                return ctx_.Parent().Content().AddressablesService().SpriteProvider();
            },
            ctx_.Purchases().IAPRestoreService(),
            ctx_.Parent().GameServer().ConnectionChecker(),
            progressAndAuth,
            [&progressAndAuth] { return progressAndAuth.LogOut(); },
            [this] { ctx_.Level().RemoveProgressPopupManager().ShowRequestRemovePopup(); },
            [this] {
                // Read when called; an id stored at creation would go stale if the account changed
                // while the controller lives.
                return ctx_.Parent().Records().GlobalUserDataContainer().AuthorizationData().ReadOnly().Uid();
            },
            parent.Platform().HelpDeskService()};
        const startup::BuildConfigService& build = ctx_.Parent().Platform().BuildConfigService();
        settings::SettingsPopupController::BuildInfo buildInfo{ctx_.Parent().CodeVersionConfig().Version,
                                                               build.Commit(), build.Branch(),
                                                               build.BuildStartTime()};
        return std::make_shared<settings::SettingsPopupController>(
            std::move(services), std::move(buildInfo),
            settings::SettingsPopupController::Links{parent.PrivacyPolicyUrl(), parent.TermsOfUseUrl(),
                                                     parent.SubscriptionsUrl()});
    });
}

}  // namespace tobrins::startup
