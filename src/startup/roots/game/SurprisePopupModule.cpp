/*
 * Registers the maker of the surprise popup, which is given its services as plain pointers and
 * callbacks instead of the scene's root. A run of the maker fills a Services struct from the
 * balance, mining, drag, popup and record modules and moves it into a new controller. Payment,
 * opening and finishing all go to one SurpriseRewardsService, while a shop request starts a
 * separate coroutine that runs beside the popup.
 */
#include <memory>
#include <string>

#include "ads/IRewardedAdService.h"
#include "config/ChestConfig.h"
#include "meta/surprise/SurpriseInfoProvider.h"
#include "meta/surprise/SurpriseRewardsService.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/task/Task.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/ProjectContext.h"
#include "startup/roots/game/BalanceModule.h"
#include "startup/roots/game/DragModule.h"
#include "startup/roots/game/MiningModule.h"
#include "startup/roots/game/PopupsModule.h"
#include "startup/roots/game/PortalModule.h"
#include "startup/roots/game/WindowsModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/rewards/RewardViewCreator.h"
#include "ui/popup/surprise/SurprisePopupController.h"
#include "ui/rewards/ChestService.h"
#include "ui/window/WindowController.h"
#include "ui/window/WindowSource.h"
#include "ui/window/shop/ShopWindowController.h"

namespace tobrins::startup {

namespace surprise_popup_module_detail {

// The shop keeps itself through its showing; the popup stays under it.
platform::task::Task<> ShowShopOverSurprise(std::shared_ptr<ui::window::shop::ShopWindowController> shop,
                                            platform::engine::GameObject* callingView) {
    // The by-value parameter lives in the coroutine frame, so the controller survives after the
    // OpenShop callback has returned and its own pointer is gone. The calling view is a raw
    // pointer and is not kept alive here.
    co_await shop->Show(ui::window::WindowSource::Surprise, callingView);
}

}  // namespace surprise_popup_module_detail

void PortalModule::BindSurprisePopup() {
    namespace surprise = ui::popup::surprise;
    const auto popup = [this] {
        RecordsModule& records = ctx_.Parent().Records();
        // Capturing this local reference by reference binds the callbacks to the service itself,
        // so they stay valid after the maker returns, for as long as the service lives.
        meta::surprise::SurpriseRewardsService& payout = ctx_.Balance().SurpriseRewardsService();
        surprise::SurprisePopupController::Services services;
        services.Popups = &ctx_.Popups().PopupController();
        services.Info = &ctx_.Balance().SurpriseInfoProvider();
        services.RewardedAds = &ctx_.Mining().IRewardedAdService();
        services.Gems = &records.GlobalUserDataContainer();
        services.MakeOpeningPayment = [&payout](meta::SurpriseOpeningData price) {
            return payout.MakeOpeningPayment(std::move(price));
        };
        services.OpenSurprise = [&payout](const meta::surprise::SurpriseInfo& info) {
            return payout.OpenSurprise(info);
        };
        services.FinishIfRequired = [&payout] { payout.FinishIfRequired(); };
        // An unknown id gives null. A found chest is returned as a pointer into the config's own
        // map, so it must not be used after that entry is gone.
        services.FindChest = [&records](const std::string& id) -> const config::ChestConfig* {
            const config::ChestsConfig& chests = records.SpecificConfigContainer().Chests;
            const auto found = chests.find(id);
            return found != chests.end() ? &found->second : nullptr;
        };
        services.ChestView = [this](const meta::chests::ChestOpenData& chest) {
            return ctx_.Drag().ChestService().ViewOf(chest);
        };
        services.Views = &ctx_.Drag().RewardViewCreator();
        services.Scene = &ctx_.Owner().GetScene();
        services.OpenShop = [this](platform::engine::GameObject& callingView) {
            auto shop =
                ctx_.Windows().WindowController().CreateController<ui::window::shop::ShopWindowController>();
            // Without a shop controller the tap ends with a log entry and the popup stays as it
            // was.
            if (shop == nullptr) {
                platform::log::Logger::Error("SurprisePopup> There is no shop to open from the surprise");
                return;
            }
            // The callback returns nothing to await, so the task is let go and the popup does not
            // wait for the shop to close.
            surprise_popup_module_detail::ShowShopOverSurprise(std::move(shop), &callingView).Forget();
        };
        return std::make_shared<surprise::SurprisePopupController>(std::move(services));
    };
    ui::popup::PopupControllerFactory& factory = *ctx_.Popups().FindPopupControllerFactory();
    factory.Register<surprise::SurprisePopupController>(popup);
}

}  // namespace tobrins::startup
