#pragma once

#include <memory>

#include "startup/roots/game/SceneService.h"

namespace tobrins::platform::engine {
class ViewTemplateRegistry;
}  // namespace tobrins::platform::engine
namespace tobrins::platform::sdk {
class IWebPageOpener;
}  // namespace tobrins::platform::sdk
namespace tobrins::promotions {
class PromotionsController;
class IPromotionsViewService;
}  // namespace tobrins::promotions
namespace tobrins::ui::banners {
class BannerController;
}  // namespace tobrins::ui::banners
namespace tobrins::ui::popup::promotions {
class MegaPromotionViewModelBuilder;
class PromotionRewardModelService;
class PromotionsViewService;
}  // namespace tobrins::ui::popup::promotions

namespace tobrins::startup {

class GameContext;

// The speech balloons' canvas and manager, the no-ads banners of popups and windows, and the
// offers' popups and view models.
class BannersModule final {
public:
    explicit BannersModule(GameContext& ctx);
    ~BannersModule();
    BannersModule(const BannersModule&) = delete;
    BannersModule& operator=(const BannersModule&) = delete;

    void BindBalloonsAndBanners();

    // What is built so far, for the modules that read it while the scene is being built.
    promotions::IPromotionsViewService* FindPromotionsViewService() const;
    ui::popup::promotions::PromotionsViewService& PromotionsViewService() const {
        return SceneService(promotionsViewService_, "PromotionsViewService");
    }
    ui::popup::promotions::PromotionRewardModelService& PromotionRewardModelService() const {
        return SceneService(promotionRewardModelService_, "PromotionRewardModelService");
    }

    // Opens the pages an offer links to (the privacy policy) in the system browser.
    platform::sdk::IWebPageOpener& WebPageOpener() const {
        return SceneService(webPageOpener_, "WebPageOpener");
    }

private:
    friend class GameContext;

    GameContext& ctx_;

    // The shared view templates (balloons, banners) and the banners' services.
    std::unique_ptr<platform::engine::ViewTemplateRegistry> sharedViewTemplates_;
    std::unique_ptr<ui::popup::promotions::PromotionRewardModelService> promotionRewardModelService_;
    std::unique_ptr<ui::popup::promotions::PromotionsViewService> promotionsViewService_;
    std::unique_ptr<ui::popup::promotions::MegaPromotionViewModelBuilder> megaPromotionViewModels_;
    std::unique_ptr<platform::sdk::IWebPageOpener> webPageOpener_;
    std::unique_ptr<ui::banners::BannerController> bannerController_;
};

}  // namespace tobrins::startup
