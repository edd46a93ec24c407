#pragma once

// The shop window's controller built from the game scene's services, for the tests of the shop in
// the game. The buy popups' hooks buy at once, as a confirmed popup would, unless a test gives its
// own; the gem gate is the test's.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ads/OfferwallFacade.h"
#include "config/UniversalRewardType.h"
#include "shop/IShopAnalytics.h"
#include "shop/PurchaseController.h"
#include "startup/ApplicationEventsService.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/game/BalanceModule.h"
#include "startup/roots/game/BannersModule.h"
#include "startup/roots/game/EntityViewsModule.h"
#include "startup/roots/game/FieldModule.h"
#include "startup/roots/game/LevelModule.h"
#include "startup/roots/game/MiningModule.h"
#include "startup/roots/game/PromotionsModule.h"
#include "startup/roots/game/PurchasesModule.h"
#include "startup/roots/game/WindowsModule.h"
#include "startup/roots/project/PlatformModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/SpecificConfigContainer.h"
#include "ui/popup/promotions/PromotionsViewService.h"
#include "ui/shop/UIScreenBlackout.h"
#include "ui/window/WindowController.h"
#include "ui/window/WindowControllerFactory.h"
#include "ui/window/shop/ShopWindowController.h"

namespace tobrins::startup::test_support {

// The clicks the shop reports, by slot and category.
class RecordingShopAnalytics final : public shop::IShopAnalytics {
public:
    void ShopItemClick(const std::string& slotId, shop::ShopCategoryType type) override {
        clicks.emplace_back(slotId, type);
    }
    std::vector<std::pair<std::string, shop::ShopCategoryType>> clicks;
};

// An offerwall a test makes ready: on the desktop none ever is.
class TestOfferwall final : public ads::OfferwallFacade {
public:
    void Set(const ads::OfferwallData& data) { MutableData().SetValue(data); }
    void Show() override { ++shown; }
    int shown = 0;
};

// What the shop's services need beyond the game's: kept by the test as long as the game runs.
struct ShopWindowParts {
    explicit ShopWindowParts(GameContext& game) : blackout(game.EntityViews().UIBlackoutService()) {}

    TestOfferwall offerwall;
    RecordingShopAnalytics analytics;
    ui::shop::UIScreenBlackout blackout;
    std::function<bool()> canBuyWithRealMoney = [] { return true; };
};

inline ui::window::shop::ShopWindowController::Services ShopWindowServices(GameContext& game,
                                                                           ShopWindowParts& parts) {
    auto& configs = game.Parent().Records().SpecificConfigContainer();
    shop::PurchaseController& purchases = game.Purchases().PurchaseController();
    ui::window::shop::ShopWindowController::Services services{
        game.Windows().WindowController(),
        configs.Shop,
        configs.Chests,
        game.Mining().FreeChestInfo(),
        game.Balance().FreeTimeAccelerationInfo(),
        game.Field().GemsInfoProvider(),
        game.Mining().ChestContentInfoService(),
        game.Level().INoAdsService(),
        parts.offerwall,
        game.Promotions().PromotionsController(),
        game.Banners().PromotionsViewService(),
        game.Parent().Platform().SecondTickerService(),
        parts.analytics,
        game.Purchases().PruvoIapManager(),
        game.Purchases().ShopPurchaseProcessor(),
        game.Parent().Platform().ApplicationEventsService().ApplicationPause(),
        parts.blackout,
        &game.Purchases().VIPSubscriptionService(),
        nullptr,
        [&parts] { return parts.canBuyWithRealMoney(); },
        [&purchases](const shop::ChestBuyData& chest) { purchases.PurchaseChest(chest, false); },
        [&purchases](const std::string& slotId, const config::ShopTimeAccelerationPotionConfig& potion) {
            purchases.PurchaseTimePotion(slotId, potion);
        },
        [&purchases](const std::string&, const config::ShopElixirConfig& elixir,
                     std::function<void()> bought) {
            purchases.PurchaseResource(elixir);
            bought();
        },
        [&purchases](const std::string& slotId, const config::ShopCrystalConfig& crystal,
                     std::function<void()> bought) {
            purchases.PurchaseResource(crystal, slotId);
            bought();
        },
        {},
        {}};
    return services;
}

// Registers the shop window's controller in the main game's window table, in place of the game's.
inline void RegisterShopWindow(GameContext& game, ShopWindowParts& parts) {
    ui::window::WindowControllerFactory* factory = game.Windows().FindWindowControllerFactory();
    if (factory == nullptr) {
        return;
    }
    factory->Register<ui::window::shop::ShopWindowController>([&game, &parts] {
        return std::make_shared<ui::window::shop::ShopWindowController>(ShopWindowServices(game, parts));
    });
}

}  // namespace tobrins::startup::test_support
