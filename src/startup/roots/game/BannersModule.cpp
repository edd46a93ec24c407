/*
 * Builds the scene's balloon canvas and finger tracker, then the services that turn promotion
 * configs into popup and banner views. Data reaches these services through Sources structs:
 * borrowed pointers, streams and closures are filled in first, then moved into the service that
 * reads them. The build runs in a chain, because the reward cell service goes into the offers'
 * view service, and that one feeds both the mega offer's view models and the banner controller.
 * The field, popup, promotion, purchase and level modules are read during the build, so they must
 * be bound before it starts.
 */
#include "startup/roots/game/BannersModule.h"

#include "ads/INoAdsService.h"
#include "analytics/AnalyticsController.h"
#include "balance/CardInfoProvider.h"
#include "balance/CardViewModel.h"
#include "balance/PromotionsContentConvertService.h"
#include "common/SecondTickerService.h"
#include "config/ChestConfig.h"
#include "config/ChestConfigExtensions.h"
#include "events/EventsService.h"
#include "meta/dailyrewards/DailyRewardsService.h"
#include "platform/device/RandomSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ViewTemplate.h"
#include "platform/engine/ViewTemplateRegistry.h"
#include "platform/input/InputRouter.h"
#include "platform/log/Logger.h"
#include "platform/sdk/DesktopWebPageOpener.h"
#include "platform/task/Task.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "promotions/IPromotionsViewService.h"
#include "promotions/MegaPromotionsController.h"
#include "promotions/MegaPromotionsInfoProvider.h"
#include "promotions/MegaPromotionsViewService.h"
#include "promotions/PromotionSegmentationController.h"
#include "promotions/PromotionViewPlace.h"
#include "promotions/PromotionViewsProvider.h"
#include "promotions/PromotionsController.h"
#include "server/ConnectionChecker.h"
#include "shop/IAPConfig.h"
#include "shop/PruvoIapManager.h"
#include "shop/SubscriptionPurchaseProcessor.h"
#include "shop/VIPSubscriptionService.h"
#include "startup/ApplicationEventsService.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/ProjectContext.h"
#include "startup/roots/game/FieldModule.h"
#include "startup/roots/game/LevelModule.h"
#include "startup/roots/game/PopupsModule.h"
#include "startup/roots/game/PromotionsModule.h"
#include "startup/roots/game/PurchasesModule.h"
#include "startup/roots/game/RewardsModule.h"
#include "startup/roots/project/ContentModule.h"
#include "startup/roots/project/GameServerModule.h"
#include "startup/roots/project/PlatformModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/AddressablesService.h"
#include "state/GlobalAppConfigsContainer.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "ui/balloons/BalloonManager.h"
#include "ui/balloons/BalloonViewTemplates.h"
#include "ui/banners/BannerController.h"
#include "ui/banners/BannerViewTemplates.h"
#include "ui/common/ScreenCanvas.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/commonpopups/InfoPopupController.h"
#include "ui/popup/promotions/MegaPromotionPopupController.h"
#include "ui/popup/promotions/MegaPromotionViewModelBuilder.h"
#include "ui/popup/promotions/PromotionRewardModelService.h"
#include "ui/popup/promotions/PromotionsViewService.h"
#include "ui/popup/rewards/UIViewTemplateProvider.h"
#include "ui/window/gamehud/HudTouchTracker.h"
#include "userdata/HardResource.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tobrins::startup {

namespace {

// Over every screen of the game, under the loading screen.
constexpr int kBalloonCanvasSortingOrder = 500;

}  // namespace

BannersModule::BannersModule(GameContext& ctx) : ctx_(ctx) {}

// Defined here, where the owned types are complete: the header only forward-declares them, and a
// unique_ptr cannot delete an incomplete type.
BannersModule::~BannersModule() = default;

// Gives null until BindBalloonsAndBanners has built the view service, so a caller running during
// the scene build has to check the result. The module keeps ownership.
promotions::IPromotionsViewService* BannersModule::FindPromotionsViewService() const {
    return promotionsViewService_.get();
}

// The order of the steps is a dependency order: several services take references to objects made a
// few lines earlier. Closures that outlive this call capture the module or long-lived services,
// not values local to the method.
void BannersModule::BindBalloonsAndBanners() {
    // The registry is filled before the first lookup, since the balloon template is resolved
    // through it further down in this same method.
    sharedViewTemplates_ = std::make_unique<platform::engine::ViewTemplateRegistry>();
    ui::balloons::BalloonViewTemplates::Register(*sharedViewTemplates_);
    ui::banners::BannerViewTemplates::Register(*sharedViewTemplates_);
    // The shared table names each template; it is read when a banner or balloon is made.
    auto sharedTemplate = [this](std::string_view view) -> platform::engine::ViewTemplate {
        // The table is fetched again on each call, so a later call sees a table that was loaded in
        // the meantime. Until then the caller gets an empty template and an error in the log.
        const auto table = ctx_.Parent().Content().AddressablesService().UIViewTemplates();
        if (table == nullptr) {
            platform::log::Logger::Error("UI> No shared view template table is loaded; no {}", view);
            return {};
        }
        // Stays null for a view name outside the four below. An unknown name and a known name with
        // an empty entry therefore end the same way, with an error and an empty template.
        const std::string* key = nullptr;
        if (view == "Balloon") {
            key = &table->Balloon;
        } else if (view == "PermanentNoAdsBanner") {
            key = &table->PermanentNoAdsBanner;
        } else if (view == "TemporaryNoAdsBanner") {
            key = &table->TemporaryNoAdsBanner;
        } else if (view == "TemporaryNoAdsBanner_Active") {
            key = &table->TemporaryNoAdsBanner_Active;
        }
        if (key == nullptr || key->empty()) {
            platform::log::Logger::Error("UI> The shared view template table names no {}", view);
            return {};
        }
        // The lookup has two steps: the view name selects a field of the table, and the text in
        // that field is the key in the registry. For "Balloon", the text held in table->Balloon is
        // what gets searched for, not the word "Balloon" itself.
        return sharedViewTemplates_->Find(*key);
    };

    // The balloon canvas lives with the scene; its manager serves every balloon of the scene.
    platform::engine::GameObject& balloonCanvas = ctx_.Owner().GetScene().CreateGameObject("BalloonCanvas");
    auto& canvas = ui::common::ScreenCanvas::Add(balloonCanvas);
    canvas.SetSortingOrder(kBalloonCanvasSortingOrder);
    balloonCanvas.AddComponent<platform::ui::GraphicRaycaster>();
    // The balloon template is resolved right here, once, so the shared table has to be loaded by
    // now for the manager to get a real one. The banner controller below receives the lookup
    // function instead.
    auto& balloons = balloonCanvas.AddComponent<ui::balloons::BalloonManager>(
        &canvas, ui::balloons::BalloonProvider{sharedTemplate("Balloon")}, nullptr);
    // Without an input router the manager is told to listen to null, so the scene can still be
    // built with no input. The finger tracker below is treated the same way.
    balloons.ListenTo(ctx_.Input() != nullptr ? &ctx_.Input()->Device() : nullptr);
    // The HUD buttons drop the click of a finger lifted while another still touches the screen.
    ctx_.Owner()
        .GetScene()
        .CreateGameObject("HudTouches")
        .AddComponent<ui::window::gamehud::HudTouchTracker>()
        .ListenTo(ctx_.Input() != nullptr ? &ctx_.Input()->Device() : nullptr);

    // Made before the offers' view service, which takes a raw pointer to it below.
    webPageOpener_ = std::make_unique<platform::sdk::DesktopWebPageOpener>();

    // The offers' popups: the cells of their rewards and the view models, templates and scales of
    // their views. The mode's configs and sprites are read at each use: a reload replaces them.
    RecordsModule& records = ctx_.Parent().Records();
    state::AddressablesService& addressables = ctx_.Parent().Content().AddressablesService();
    ui::popup::promotions::PromotionRewardModelService::Sources cells;
    cells.Sprites = addressables.SpriteProvider();
    // The chest config is copied out, so the result stays valid even if a reload replaces the
    // container's configs afterwards. An unknown chest id gives nullopt.
    cells.ChestConfig = [&records](const std::string& chestId) -> std::optional<config::ChestConfig> {
        const config::ChestConfig* chest =
            config::ChestConfigExtensions::Get(records.SpecificConfigContainer().Chests, chestId);
        return chest != nullptr ? std::optional<config::ChestConfig>(*chest) : std::nullopt;
    };
    // A slot without a potion gives nullopt rather than 0, so the reader can tell "no such potion"
    // from a potion of zero seconds.
    cells.TimePotionSeconds = [&records](const std::string& slotId) -> std::optional<std::int64_t> {
        const auto& potions = records.SpecificConfigContainer().Shop.TimeAccelerationPotions;
        const auto potion = potions.find(slotId);
        return potion != potions.end() ? std::optional<std::int64_t>(potion->second.AcceleratedSeconds)
                                       : std::nullopt;
    };
    // These are borrowed addresses: the field module and the records must outlive the cell service
    // that is built from them.
    cells.Cards = &ctx_.Field().CardInfoProvider();
    cells.Mechanics = &records.IMechanicsDataProvider();
    promotionRewardModelService_ = std::make_unique<ui::popup::promotions::PromotionRewardModelService>(
        ctx_.Popups().PopupController(), std::move(cells));
    ui::popup::promotions::PromotionsViewService::Sources offers;
    offers.SecondPassed = ctx_.Parent().Platform().SecondTickerService().SecondPassedStream();
    offers.Sprites = addressables.SpriteProvider();
    // Gems are read at the moment of the call, so a view asking after a purchase sees the new
    // balance and not the one from scene start.
    offers.Gems = [&records] { return records.GlobalUserDataContainer().HardResource().ReadOnly().Value(); };
    balance::PromotionsContentConvertService& convert = ctx_.Promotions().PromotionsContentConvertService();
    offers.CalculatedContent = [&convert](const std::string& promotionId) {
        return convert.GetPromotionsCalculatedContent(promotionId);
    };
    // Unlike CalculatedContent, this form works on a content list handed in by the caller along
    // with the promotion id.
    offers.CalculatedContentOf = [&convert](const std::string& promotionId,
                                            const promotions::PromotionContentConfigList& content) {
        return convert.GetPromotionsCalculatedContent(promotionId, content);
    };
    // While no purchase config is loaded the answer is false, the same as for an offer id missing
    // from the product list.
    offers.HasProduct = [this](const std::string& offerId) {
        const auto iap = ctx_.Parent().Content().GlobalAppConfigsContainer().IAP();
        return iap != nullptr && iap->AllProducts.contains(offerId);
    };
    offers.PriceOf = [this](const std::string& offerId) {
        return ctx_.Purchases().PruvoIapManager().GetIAPPriceForItem(offerId);
    };
    offers.Views = [&addressables]() -> std::shared_ptr<const promotions::PromotionViewsProvider> {
        return addressables.PromotionViews();
    };
    offers.Templates = &ctx_.Popups().PopupTemplates();
    offers.Cards = &ctx_.Field().CardInfoProvider();
    // The mode is read once, during the build, while the closures around it read their values when
    // called.
    offers.IsMainGame = events::EventsService::IsMainMode();
    offers.WebPages = webPageOpener_.get();
    offers.PrivacyPolicyUrl = [this] { return ctx_.Parent().PrivacyPolicyUrl(); };
    // The reward cell service is passed by reference, so it must already exist here and must
    // outlive the view service. The member order in the class ensures this at destruction, as
    // members are destroyed in reverse.
    promotionsViewService_ = std::make_unique<ui::popup::promotions::PromotionsViewService>(
        records.SpecificConfigContainer(), records.UserDataContainer().PromotionsData(),
        ctx_.Promotions().PromotionsController(), ctx_.Promotions().SpecialPromotionsController(),
        ctx_.Promotions().PromotionSegmentationController(),
        ctx_.Promotions().PromotionsRuntimeMigrateService(), ctx_.Popups().PopupController(),
        *promotionRewardModelService_, &ctx_.Purchases().VIPSubscriptionService(), std::move(offers));
    // The mega offer's popup: its offers drawn as the offer popups draw them, and its bonus strip.
    ui::popup::promotions::PromotionsViewService& offerViews = *promotionsViewService_;
    ui::popup::promotions::MegaPromotionViewModelBuilder::Sources mega;
    // The closures of this block refer to the view service itself, not to the member that owns it.
    // Resetting or replacing promotionsViewService_ while the mega builder is alive would leave
    // them dangling.
    mega.OfferViewModel =
        [&offerViews](const std::string& promotionId) -> std::optional<promotions::PromotionViewData> {
        promotions::PromotionViewData data = offerViews.GetPromotionViewModel(promotionId);
        // An offer the configs lack comes back without its id.
        if (data.PromotionId.empty()) {
            return std::nullopt;
        }
        return data;
    };
    // The place is fixed to Popup, so an offer inside the mega popup gets the view meant for
    // popups, not one meant for another place.
    mega.OfferPopupView = [&offerViews](const std::string& promotionId) {
        return offerViews.GetPromotionProvider(promotionId, promotions::PromotionViewPlace::Popup);
    };
    mega.CardModel = [&offerViews](const promotions::PromotionRewardViewData& cell) {
        return offerViews.GetCardModel(cell);
    };
    mega.Sprites = addressables.SpriteProvider();
    megaPromotionViewModels_ = std::make_unique<ui::popup::promotions::MegaPromotionViewModelBuilder>(
        ctx_.Promotions().MegaPromotionsViewService(), ctx_.Promotions().MegaPromotionsInfoProvider(),
        records.SpecificConfigContainer(), convert, *promotionRewardModelService_, std::move(mega));
    // The factory pointer is used unchecked, so the popups module must have made its factory
    // before this point. Registering builds no popup: the closure creates a new controller
    // whenever it is run and looks up its services then, which is why it captures the module.
    ctx_.Popups().FindPopupControllerFactory()->Register<ui::popup::promotions::MegaPromotionPopupController>(
        [this] {
            return std::make_shared<ui::popup::promotions::MegaPromotionPopupController>(
                ctx_.Popups().PopupController(), ctx_.Promotions().PromotionsController(),
                ui::popup::promotions::MegaPromotionPopupController::SourcesOf(
                    *megaPromotionViewModels_, ctx_.Promotions().MegaPromotionsController(),
                    ctx_.Promotions().PromotionsController(),
                    ctx_.Parent().Platform().SecondTickerService().SecondPassedStream()));
        });
    // The controller gets sharedTemplate as a function, so banner templates are resolved when it
    // calls it. The function captures only the module and therefore stays usable after this method
    // returns.
    bannerController_ = std::make_unique<ui::banners::BannerController>(
        ctx_.Popups().PopupController(), ctx_.Windows().WindowController(), *promotionsViewService_,
        ctx_.Promotions().PromotionsController(), ctx_.Parent().Platform().SecondTickerService(),
        ctx_.Level().INoAdsService(), ctx_.Parent().Records().INoAdsDataProvider(), sharedTemplate,
        [this]() -> std::shared_ptr<const common::ISpriteProvider> {
            return ctx_.Parent().Content().AddressablesService().SpriteProvider();
        },
        ctx_.Purchases().VIPSubscriptionService());
    // Both calls come last, so everything this module owns already exists when the resource bars
    // and event windows are bound.
    ctx_.ResourceBars().BindResourceBarsAndClicks();
    ctx_.EventWindows().BindEventWindows();
}

}  // namespace tobrins::startup
