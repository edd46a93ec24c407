/*
 * Sets up the shop: its helper objects, the analytics fed by opened windows, the buy popups and
 * the shop window. BindShop builds the two owned helpers first and then registers creators with
 * the popup and window factories. The creators capture this and gather their services when they
 * run, so the module must outlive their use, and the modules they read must be bound by then. The
 * shop window is handed callbacks for its buy popups; these ask the popup controller for a
 * controller and start showing it without waiting for the end.
 */
#include "startup/roots/game/ShopModule.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ads/AdRewardCounter.h"
#include "ads/AdSkipSignal.h"
#include "ads/IImpressions.h"
#include "ads/INoAdsService.h"
#include "ads/IRewardedAdService.h"
#include "ads/OfferwallFacade.h"
#include "analytics/TobrinsAnalyticsController.h"
#include "analytics/marketing/MarketingEvents.h"
#include "analytics/marketing/ShopAnalytics.h"
#include "balance/CardInfoProvider.h"
#include "balance/ChestContentInfoService.h"
#include "balance/FreeChestInfo.h"
#include "balance/FreeTimeAccelerationInfo.h"
#include "balance/GemsInfoProvider.h"
#include "balance/ILocaleInfo.h"
#include "balance/MagicLevelInfoProvider.h"
#include "balance/RareItemsInfoProvider.h"
#include "config/UniversalRewardType.h"
#include "events/EventServiceHelper.h"
#include "field/ShaftWorkService.h"
#include "meta/rewards/ResourceUtility.h"
#include "platform/log/Logger.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/Unit.h"
#include "platform/task/Task.h"
#include "promotions/PromotionsController.h"
#include "shop/PruvoIapManager.h"
#include "shop/PurchaseController.h"
#include "shop/ShopPurchaseProcessor.h"
#include "shop/VIPSubscriptionService.h"
#include "startup/ApplicationEventsService.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/game/AdsModule.h"
#include "startup/roots/game/AnalyticsEventsModule.h"
#include "startup/roots/game/BalanceModule.h"
#include "startup/roots/game/BannersModule.h"
#include "startup/roots/game/DragModule.h"
#include "startup/roots/game/FieldModule.h"
#include "startup/roots/game/LevelModule.h"
#include "startup/roots/game/MiningModule.h"
#include "startup/roots/game/PopupsModule.h"
#include "startup/roots/game/PromotionsModule.h"
#include "startup/roots/game/PurchasesModule.h"
#include "startup/roots/game/ResourceBarsModule.h"
#include "startup/roots/game/WindowsModule.h"
#include "startup/roots/project/GlobalAnalyticsModule.h"
#include "startup/roots/project/PlatformModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/SpecificConfigContainer.h"
#include "ui/common/UIUnlockService.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/buyabsent/BuyAbsentResourcesPopupController.h"
#include "ui/popup/promotions/PromotionsViewService.h"
#include "ui/popup/rewards/IAPRewardPopupController.h"
#include "ui/popup/rewards/RewardViewCreator.h"
#include "ui/popup/shop/IShopBuyItemPopupController.h"
#include "ui/popup/shop/ShopBuyItemPopupController.h"
#include "ui/popup/timepotion/ApplyTimePotionPopupController.h"
#include "ui/shop/ShopUtilities.h"
#include "ui/window/BaseWindow.h"
#include "ui/window/WindowController.h"
#include "ui/window/WindowControllerFactory.h"
#include "ui/window/shop/ShopWindowController.h"

namespace tobrins::startup::game {

namespace {

const platform::log::FeatureLog& ShopModuleLog() {
    // A function-local static is built on the first call, so the log does not depend on the order
    // in which global objects are initialised.
    static const platform::log::FeatureLog log("Shop");
    return log;
}

// One item of the kind bought in the purchase reward popup, closed again once shown.
platform::task::Task<> ShowPurchasedItem(std::shared_ptr<ui::popup::rewards::IAPRewardPopupController> popup,
                                         ui::popup::rewards::RewardItem item) {
    // Both parameters are taken by value because the caller forgets the task: they live in the
    // coroutine's own frame, where references to the caller's locals would dangle after the first
    // suspension. The shared_ptr keeps the popup alive until the end.
    std::vector<ui::popup::rewards::RewardItem> items;
    items.push_back(std::move(item));
    try {
        co_await popup->ShowItems(std::move(items));
    } catch (const std::exception& error) {
        // The error stops here, since nobody awaits the task, and control goes on to Dispose, so a
        // popup that failed to show is closed as well.
        ShopModuleLog().Exception(error, "the purchased item's popup");
    }
    popup->Dispose();
}

// An elixir or crystal pack's buy popup; onBought follows each purchase for as long as the popup's
// controller lives (the subscription holds nothing of it).
template <typename Pack>
void ShowPackBuyPopup(ui::popup::PopupController& popups, const std::string& slotId, const Pack& pack,
                      std::function<void()> onBought) {
    auto buy = popups.CreateController<ui::popup::shop::IShopBuyItemPopupController>();
    // Without a controller there is nothing to show, and onBought is dropped without being called.
    if (buy == nullptr) {
        return;
    }
    // An empty std::function is skipped, as calling one throws std::bad_function_call. Subscribing
    // comes before the popup is shown, so a purchase cannot happen ahead of the subscription.
    if (onBought) {
        buy->SuccessfulPurchased().Subscribe(
            [onBought = std::move(onBought)](const platform::reactive::Unit&) { onBought(); });
    }
    // The type of Pack picks the ShowResourceBuyPopup overload, which lets elixir and crystal
    // packs share this template. Forget starts the work without a wait, so this function returns
    // while the popup may still be open.
    buy->ShowResourceBuyPopup(slotId, pack).Forget();
}

using BuyAbsentPrices = ui::popup::buyabsent::BuyAbsentResourcesPopupController::AbsentResources;

}  // namespace

ShopModule::ShopModule(GameContext& ctx) : ctx_(ctx) {}

ShopModule::~ShopModule() = default;

// Must run once the popup and window factories exist, as both are used through unchecked pointers.
// The helpers are made before the creators are registered, because a creator that runs reads
// shopUtilities_ or shopAnalytics_.
void ShopModule::BindShop() {
    shopUtilities_ = std::make_unique<ui::shop::ShopUtilities>(ctx_.Level().EventServiceHelper(),
                                                               ctx_.Popups().PopupController(),
                                                               ctx_.Windows().WindowController());
    // The analytics get a stream derived from the window controller's: each opened window becomes
    // a pair of its source and its type name.
    shopAnalytics_ = std::make_unique<analytics::marketing::ShopAnalytics>(
        ctx_.Parent().GlobalAnalytics().TobrinsAnalyticsController(),
        ctx_.Windows().WindowController().WindowOpenStreamObject().Select(
            [](const ui::window::WindowController::SourceAndWindow& opened) {
                // The type name is copied into a string, so the pair does not depend on the window
                // staying alive. A null window gives the source with an empty name.
                return std::pair<ui::window::WindowSource, std::string>(
                    opened.first,
                    opened.second != nullptr ? std::string(opened.second->WindowType()) : std::string());
            }));
    RegisterPopups();
    RegisterShopWindow();
}

void ShopModule::RegisterPopups() {
    ui::popup::PopupControllerFactory& factory = *ctx_.Popups().FindPopupControllerFactory();
    // The body runs when the popup is requested, not at registration. Services is filled by member
    // name here, so the order of the assignments does not matter.
    factory.Register<ui::popup::buyabsent::IBuyAbsentResourcesPopupController>([this] {
        RecordsModule& records = ctx_.Parent().Records();
        ui::popup::buyabsent::BuyAbsentResourcesPopupController::Services services;
        services.Popups = &ctx_.Popups().PopupController();
        services.Windows = &ctx_.Windows().WindowController();
        services.Cards = &ctx_.Field().CardInfoProvider();
        services.RareItems = &ctx_.Field().RareItemsInfoProvider();
        services.Gems = &records.IHardResourceProvider();
        services.Locale = &ctx_.Field().LocaleInfo();
        services.UiUnlock = &ctx_.Windows().UIUnlockService();
        // Takes the address of a member inside the config container, so the container must outlive
        // the controller that reads the prices.
        services.Prices = &records.SpecificConfigContainer().GetAbsentResource;
        services.Purchases = &ctx_.Purchases().PurchaseController();
        services.OnAbsentResourcePurchased = [this](const BuyAbsentPrices& prices) {
            // Looked up at each purchase, because the marketing events may be absent. In that case
            // the purchase is left out of the analytics and the popup is not affected.
            analytics::marketing::MarketingEvents* marketing = ctx_.AnalyticsEvents().FindMarketingEvents();
            if (marketing == nullptr) {
                return;
            }
            std::vector<std::pair<const userdata::ResourceBase*, platform::numeric::BigInteger>> bought;
            bought.reserve(prices.size());
            // Keeps the order of prices and makes one pair per entry, so two absent resources give
            // two pairs. The resources are passed on as pointers, which must stay valid during the
            // call below; the amounts are copied.
            for (const auto& [resource, price] : prices) {
                bought.emplace_back(resource, price);
            }
            marketing->OnAbsentResourcePurchased(bought);
        };
        return std::make_shared<ui::popup::buyabsent::BuyAbsentResourcesPopupController>(std::move(services));
    });
    // A new controller per request, under both of its names.
    const auto buyItem = [this] {
        // Services is a local of the creator and is moved into the controller at the end, so two
        // requests never share one Services object.
        ui::popup::shop::ShopBuyItemPopupController::Services services;
        services.Popups = &ctx_.Popups().PopupController();
        services.Purchases = &ctx_.Purchases().PurchaseController();
        services.Utilities = &ShopUtilities();
        services.Resources = &ctx_.Balance().ResourceUtility();
        services.FreeChests =
            ui::popup::shop::ShopBuyItemPopupController::FreeChestsOf(ctx_.Mining().FreeChestInfo());
        services.FreeTimeAccelerations = &ctx_.Balance().FreeTimeAccelerationInfo();
        // The chest part mixes a pointer to the config with callbacks. The callbacks ask the
        // mining and field modules at call time, so a chest's state and the magic level bonus are
        // current and not those of the popup's creation.
        services.Chests.Chests = &ctx_.Parent().Records().SpecificConfigContainer().Chests;
        services.Chests.State = [this](const std::string& chestId) {
            return ctx_.Mining().ChestContentInfoService().GetChestState(chestId);
        };
        services.Chests.StateFromMainMode = [this](const std::string& chestId) {
            return ctx_.Mining().ChestContentInfoService().GetChestStateFromMainMode(chestId);
        };
        services.Chests.MagicLevelChestBonus = [this] {
            return ctx_.Field().MagicLevelInfoProvider().ChestBonus();
        };
        services.RewardedAds = &ctx_.Mining().IRewardedAdService();
        services.NoAds = &ctx_.Level().INoAdsService();
        services.Impressions = &ctx_.Ads().IImpressions();
        services.AdSkip = &ctx_.Ads().AdSkipSignal();
        services.CountSkippedAd = [this] { ctx_.Ads().AdRewardCounter().CountRewardWithoutAd(); };
        return std::make_shared<ui::popup::shop::ShopBuyItemPopupController>(std::move(services));
    };
    // The same creator is registered twice because the factory is asked by type: the callbacks in
    // this file request the interface, while other callers can ask for the concrete class.
    // Dropping the interface entry would leave the shop's buy popups without a creator.
    factory.Register<ui::popup::shop::ShopBuyItemPopupController>(buyItem);
    factory.Register<ui::popup::shop::IShopBuyItemPopupController>(buyItem);
    factory.Register<ui::popup::timepotion::ApplyTimePotionPopupController>([this] {
        return std::make_shared<ui::popup::timepotion::ApplyTimePotionPopupController>(
            ctx_.Popups().PopupController(), [this](std::int64_t seconds) {
                // The popup passes a number of seconds and gets back the reward for that much
                // quickened work, so it needs no access to the shaft service itself.
                return ctx_.Level().ShaftWorkService().GetQuickenedSecondsReward(seconds);
            });
    });
}

void ShopModule::RegisterShopWindow() {
    // The return type is spelled out because the body returns both nullptr and a shared_ptr, from
    // which a lambda cannot deduce a single type.
    const auto make = [this]() -> std::shared_ptr<ui::window::shop::ShopWindowController> {
        ads::OfferwallFacade* offerwall = ctx_.ResourceBars().FindOfferwallFacade();
        // The facade is null until the resource bars are bound, and Services takes it by
        // dereference, so the check has to come before Services is built. The caller gets a null
        // controller and the log says why.
        if (offerwall == nullptr) {
            ShopModuleLog().Error("No offerwalls are bound; the shop is not opened");
            return nullptr;
        }
        RecordsModule& records = ctx_.Parent().Records();
        state::SpecificConfigContainer& configs = records.SpecificConfigContainer();
        PurchasesModule& purchases = ctx_.Purchases();
        ui::popup::PopupController& popups = ctx_.Popups().PopupController();
        // These entries are matched by position, so a new member of Services needs its entry at
        // the same place here. The empty ones at the end hold places for callbacks, which are
        // assigned by name below.
        ui::window::shop::ShopWindowController::Services services{
            ctx_.Windows().WindowController(),
            configs.Shop,
            configs.Chests,
            ctx_.Mining().FreeChestInfo(),
            ctx_.Balance().FreeTimeAccelerationInfo(),
            ctx_.Field().GemsInfoProvider(),
            ctx_.Mining().ChestContentInfoService(),
            ctx_.Level().INoAdsService(),
            *offerwall,
            ctx_.Promotions().PromotionsController(),
            ctx_.Banners().PromotionsViewService(),
            ctx_.Parent().Platform().SecondTickerService(),
            *shopAnalytics_,
            purchases.PruvoIapManager(),
            purchases.ShopPurchaseProcessor(),
            ctx_.Parent().Platform().ApplicationEventsService().ApplicationPause(),
            purchases.ScreenBlackout(),
            &purchases.VIPSubscriptionService(),
            nullptr,
            {},
            {},
            {},
            {},
            {},
            {},
            {}};
        // Evaluated at each call, so the answer can change while the window is open.
        services.canBuyWithRealMoney = [this] { return ShopUtilities().CanBuyWithRealMoney(); };
        // Each buy popup is a new controller; it lives as long as its popup's work needs it.
        services.showChestBuyPopup = [&popups](const shop::ChestBuyData& chest) {
            // When no controller can be made, the request ends here without a popup.
            if (auto buy = popups.CreateController<ui::popup::shop::IShopBuyItemPopupController>()) {
                buy->ShowChestBuyPopup(chest).Forget();
            }
        };
        services.showTimePotionBuyPopup = [&popups](const std::string& slotId,
                                                    const config::ShopTimeAccelerationPotionConfig& potion) {
            if (auto buy = popups.CreateController<ui::popup::shop::IShopBuyItemPopupController>()) {
                buy->ShowResourceBuyPopup(slotId, potion).Forget();
            }
        };
        // The window's onBought is handed on to the subscription, which calls it once per
        // purchase, so buying a pack twice in one popup calls it twice.
        services.showElixirBuyPopup = [&popups](const std::string& slotId,
                                                const config::ShopElixirConfig& pack,
                                                std::function<void()> onBought) {
            ShowPackBuyPopup(popups, slotId, pack, std::move(onBought));
        };
        services.showCrystalBuyPopup = [&popups](const std::string& slotId,
                                                 const config::ShopCrystalConfig& pack,
                                                 std::function<void()> onBought) {
            ShowPackBuyPopup(popups, slotId, pack, std::move(onBought));
        };
        services.showPurchasedItems = [this, &popups](config::UniversalRewardType type, std::int32_t amount) {
            auto popup = popups.CreateController<ui::popup::rewards::IAPRewardPopupController>();
            if (popup == nullptr) {
                return;
            }
            // Elixir has its own icon and any other type falls to the crystal one, so a further
            // kind of reward needs a branch here, or it is shown with the crystal picture.
            const char* icon = type == config::UniversalRewardType::Elixir ? "elixir_openchest_icon"
                                                                           : "crystal_openchest_icon";
            // The whole amount becomes one item: 50 crystals show as a single entry of 50, not as
            // fifty entries. The popup and the item are moved into the coroutine, which owns them
            // after this callback returns.
            ShowPurchasedItem(std::move(popup), ctx_.Drag().RewardViewCreator().CreateResourceItem(
                                                    platform::numeric::BigInteger(amount), icon, type))
                .Forget();
        };
        return std::make_shared<ui::window::shop::ShopWindowController>(std::move(services));
    };
    ui::window::WindowControllerFactory& factory = *ctx_.Windows().FindWindowControllerFactory();
    // One creator serves both the ordinary and the event registration, so the two kinds of request
    // get a shop window with the same services.
    factory.Register<ui::window::shop::ShopWindowController>(make);
    factory.RegisterEvent<ui::window::shop::ShopWindowController>(make);
}

}  // namespace tobrins::startup::game
