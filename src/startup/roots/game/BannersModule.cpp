#include "startup/roots/game/BannersModule.h"

#include "ads/INoAdsService.h"
#include "analytics/AnalyticsController.h"
#include "common/SecondTickerService.h"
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
#include "promotions/PromotionSegmentationController.h"
#include "promotions/PromotionsController.h"
#include "server/ConnectionChecker.h"
#include "shop/SubscriptionPurchaseProcessor.h"
#include "shop/VIPSubscriptionService.h"
#include "startup/ApplicationEventsService.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/game/LevelModule.h"
#include "startup/roots/game/PromotionsModule.h"
#include "startup/roots/game/PurchasesModule.h"
#include "startup/roots/game/RewardsModule.h"
#include "startup/roots/project/ContentModule.h"
#include "startup/roots/project/GameServerModule.h"
#include "startup/roots/project/PlatformModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/AddressablesService.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "ui/balloons/BalloonManager.h"
#include "ui/balloons/BalloonViewTemplates.h"
#include "ui/banners/BannerController.h"
#include "ui/banners/BannerViewTemplates.h"
#include "ui/common/ScreenCanvas.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/commonpopups/InfoPopupController.h"
#include "ui/popup/rewards/UIViewTemplateProvider.h"
#include "ui/window/gamehud/HudTouchTracker.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace tobrins::startup {

namespace {

// Over every screen of the game, under the loading screen.
constexpr int kBalloonCanvasSortingOrder = 500;

}  // namespace

BannersModule::BannersModule(GameContext& ctx) : ctx_(ctx) {}

BannersModule::~BannersModule() = default;

void BannersModule::BindBalloonsAndBanners() {
    sharedViewTemplates_ = std::make_unique<platform::engine::ViewTemplateRegistry>();
    ui::balloons::BalloonViewTemplates::Register(*sharedViewTemplates_);
    ui::banners::BannerViewTemplates::Register(*sharedViewTemplates_);
    // The shared table names each template; it is read when a banner or balloon is made.
    auto sharedTemplate = [this](std::string_view view) -> platform::engine::ViewTemplate {
        const auto table = ctx_.Parent().Content().AddressablesService().UIViewTemplates();
        if (table == nullptr) {
            platform::log::Logger::Error("UI> No shared view template table is loaded; no {}", view);
            return {};
        }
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
        return sharedViewTemplates_->Find(*key);
    };

    // The balloon canvas lives with the scene; its manager serves every balloon of the scene.
    platform::engine::GameObject& balloonCanvas = ctx_.Owner().GetScene().CreateGameObject("BalloonCanvas");
    auto& canvas = ui::common::ScreenCanvas::Add(balloonCanvas);
    canvas.SetSortingOrder(kBalloonCanvasSortingOrder);
    balloonCanvas.AddComponent<platform::ui::GraphicRaycaster>();
    auto& balloons = balloonCanvas.AddComponent<ui::balloons::BalloonManager>(
        &canvas, ui::balloons::BalloonProvider{sharedTemplate("Balloon")}, nullptr);
    balloons.ListenTo(ctx_.Input() != nullptr ? &ctx_.Input()->Device() : nullptr);
    // The HUD buttons drop the click of a finger lifted while another still touches the screen.
    ctx_.Owner()
        .GetScene()
        .CreateGameObject("HudTouches")
        .AddComponent<ui::window::gamehud::HudTouchTracker>()
        .ListenTo(ctx_.Input() != nullptr ? &ctx_.Input()->Device() : nullptr);

    promotionsViewService_ = std::make_unique<promotions::IPromotionsViewService>();
    // The VIP subscription: its plans, bought through the store layer, take the ads away for their
    // period and renew their daily rewards.
    webPageOpener_ = std::make_unique<platform::sdk::DesktopWebPageOpener>();
    shop::VIPSubscriptionService::Services vip;
    vip.Processor = &ctx_.Purchases().SubscriptionPurchaseProcessor();
    vip.Record = &ctx_.Parent().Records().GlobalUserDataContainer().VIPSubscribtionData();
    vip.PromotionParameters = &ctx_.Parent().Records().SpecificConfigContainer();
    vip.Segmentation = &ctx_.Promotions().PromotionSegmentationController();
    vip.NoAds = &ctx_.Level().INoAdsService();
    vip.DailyRewards = &ctx_.Rewards().DailyRewardsService();
    vip.Analytics = &analytics::AnalyticsController::Instance();
    vip.Connection = &ctx_.Parent().GameServer().ConnectionChecker();
    vip.SecondPassed = ctx_.Parent().Platform().SecondTickerService().SecondPassedStream();
    vip.ApplicationPause = &ctx_.Parent().Platform().ApplicationEventsService().ApplicationPause();
    vip.RandomRange = [](std::int32_t minInclusive, std::int32_t maxExclusive) {
        return platform::device::RandomSource::Current().NextInt(minInclusive, maxExclusive);
    };
    vip.ShowInfoPopup = [this](const std::string& textKey, const std::string& titleKey) {
        if (auto info = ctx_.Popups()
                            .PopupController()
                            .CreateController<ui::popup::commonpopups::InfoPopupController>()) {
            [](std::shared_ptr<ui::popup::commonpopups::InfoPopupController> shown, std::string text,
               std::string title) -> platform::task::Task<> {
                co_await shown->Show(std::move(text), std::move(title));
            }(std::move(info), textKey, titleKey)
                                         .Forget();
        }
    };
    vip.ForceSaveGlobal = [this] { ctx_.Parent().Records().GlobalUserDataContainer().ForceSave(); };
    vipSubscriptionService_ = std::make_unique<shop::VIPSubscriptionService>(std::move(vip));
    bannerController_ = std::make_unique<ui::banners::BannerController>(
        ctx_.Popups().PopupController(), ctx_.Windows().WindowController(), *promotionsViewService_,
        ctx_.Promotions().PromotionsController(), ctx_.Parent().Platform().SecondTickerService(),
        ctx_.Level().INoAdsService(), ctx_.Parent().Records().INoAdsDataProvider(), sharedTemplate,
        [this]() -> std::shared_ptr<const common::ISpriteProvider> {
            return ctx_.Parent().Content().AddressablesService().SpriteProvider();
        },
        *vipSubscriptionService_);
    ctx_.ResourceBars().BindResourceBarsAndClicks();
    ctx_.EventWindows().BindEventWindows();
}

}  // namespace tobrins::startup
