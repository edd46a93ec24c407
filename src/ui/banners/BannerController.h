#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "common/IInitializable.h"
#include "platform/engine/ViewTemplate.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/IDisposable.h"

namespace tobrins::ads {
class INoAdsService;
}
namespace tobrins::common {
class ISpriteProvider;
class SecondTickerService;
}  // namespace tobrins::common
namespace tobrins::platform::engine {
class Behaviour;
class GameObject;
}  // namespace tobrins::platform::engine
namespace tobrins::promotions {
class IActivePromotions;
class IPromotionsViewService;
}  // namespace tobrins::promotions
namespace tobrins::shop {
class VIPSubscriptionService;
}
namespace tobrins::ui::popup {
class PopupController;
}
namespace tobrins::ui::window {
class WindowController;
}
namespace tobrins::userdata {
class INoAdsDataProvider;
}

namespace tobrins::ui::banners {

class IBannerProvider;
class IDisableAdBannerButtonProvider;

// Fills the banner slot of every popup and window that opens with one of the no-ads banners:
// the running break from ads, else an offer of a break, else an offer of ads off for good, else
// nothing. A VIP subscriber never sees a slot. A view with a no-ads button gets it wired to the
// offer's popup.
class BannerController final : public tobrins::common::IInitializable<>,
                               public platform::reactive::IDisposable {
public:
    // The banner templates by view name (PermanentNoAdsBanner, TemporaryNoAdsBanner,
    // TemporaryNoAdsBanner_Active), as the shared view template table gives them at the time.
    using BannerTemplates = std::function<platform::engine::ViewTemplate(std::string_view viewName)>;
    // The icons of the mode, for the daily rewards of an offer; may give none.
    using Sprites = std::function<std::shared_ptr<const tobrins::common::ISpriteProvider>()>;

    BannerController(popup::PopupController& popupController, window::WindowController& windowController,
                     tobrins::promotions::IPromotionsViewService& promotionsViewService,
                     tobrins::promotions::IActivePromotions& promotionsController,
                     tobrins::common::SecondTickerService& secondTicker, ads::INoAdsService& noAdsService,
                     userdata::INoAdsDataProvider& noAdsDataProvider, BannerTemplates templates,
                     Sprites sprites, tobrins::shop::VIPSubscriptionService& vipSubscriptionService);
    ~BannerController() override;
    BannerController(const BannerController&) = delete;
    BannerController& operator=(const BannerController&) = delete;

    void Initialize() override;
    void Dispose() override;

    // A view with a banner slot was shown; `view` is the view component itself.
    void OnNewBannerProviderShowed(IBannerProvider& provider, platform::engine::Behaviour& view);
    // A view with a no-ads button was shown.
    void OnNewBannerButton(IDisableAdBannerButtonProvider& provider);

private:
    struct Slot;

    void OnViewShown(platform::engine::Behaviour* view);
    void Refill(const std::shared_ptr<Slot>& slot);
    void SetBannerProviderObjectActive(platform::engine::GameObject& holder, bool show) const;
    // The slot shown and emptied, with a new banner of the kind in it; nullptr without a template.
    platform::engine::GameObject* PutBanner(platform::engine::GameObject& holder, std::string_view viewName);
    void SetActiveTemporaryBanner(const std::shared_ptr<Slot>& slot);
    void SetTemporaryNoAdsPromotion(const std::shared_ptr<Slot>& slot, const std::string& promotionId);
    void SetPermanentNoAdsPromotion(const std::shared_ptr<Slot>& slot, const std::string& promotionId);

    popup::PopupController& popupController_;
    window::WindowController& windowController_;
    tobrins::promotions::IPromotionsViewService& promotionsViewService_;
    tobrins::promotions::IActivePromotions& promotionsController_;
    tobrins::common::SecondTickerService& secondTicker_;
    ads::INoAdsService& noAdsService_;
    userdata::INoAdsDataProvider& noAdsDataProvider_;
    BannerTemplates templates_;
    Sprites sprites_;
    tobrins::shop::VIPSubscriptionService& vipSubscriptionService_;
    platform::reactive::CompositeDisposable disposables_;
};

}  // namespace tobrins::ui::banners
