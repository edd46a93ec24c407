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
namespace tobrins::shop {
class VIPSubscriptionService;
}  // namespace tobrins::shop
namespace tobrins::ui::banners {
class BannerController;
}  // namespace tobrins::ui::banners

namespace tobrins::startup {

class GameContext;

// The speech balloons' canvas and manager, the no-ads banners of popups and windows, and the VIP
// subscription they offer.
class BannersModule final {
public:
    explicit BannersModule(GameContext& ctx);
    ~BannersModule();
    BannersModule(const BannersModule&) = delete;
    BannersModule& operator=(const BannersModule&) = delete;

    void BindBalloonsAndBanners();

    // What is built so far, for the modules that read it while the scene is being built.
    promotions::IPromotionsViewService* FindPromotionsViewService() const {
        return promotionsViewService_.get();
    }

    shop::VIPSubscriptionService& VIPSubscriptionService() const {
        return SceneService(vipSubscriptionService_, "VIPSubscriptionService");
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
    std::unique_ptr<promotions::IPromotionsViewService> promotionsViewService_;
    std::unique_ptr<platform::sdk::IWebPageOpener> webPageOpener_;
    std::unique_ptr<shop::VIPSubscriptionService> vipSubscriptionService_;
    std::unique_ptr<ui::banners::BannerController> bannerController_;
};

}  // namespace tobrins::startup
