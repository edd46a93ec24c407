#include "startup/roots/game/BannersModule.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ViewTemplate.h"
#include "platform/engine/ViewTemplateRegistry.h"
#include "platform/input/InputRouter.h"
#include "platform/log/Logger.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "promotions/PromotionsController.h"
#include "promotions/IPromotionsViewService.h"
#include "shop/VIPSubscriptionService.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/project/ContentModule.h"
#include "startup/roots/project/PlatformModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/AddressablesService.h"
#include "ui/balloons/BalloonManager.h"
#include "ui/balloons/BalloonViewTemplates.h"
#include "ui/banners/BannerController.h"
#include "ui/banners/BannerViewTemplates.h"
#include "ui/common/ScreenCanvas.h"
#include "ui/popup/rewards/UIViewTemplateProvider.h"
#include "ui/window/gamehud/HudTouchTracker.h"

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
    vipSubscriptionService_ = std::make_unique<shop::VIPSubscriptionService>();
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
