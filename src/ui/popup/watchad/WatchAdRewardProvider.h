#pragma once

#include <string_view>

#include "config/UniversalRewardType.h"
#include "platform/ui/ComponentRef.h"
#include "ui/banners/IBannerProvider.h"
#include "ui/popup/BasePopupProvider.h"
#include "ui/popup/watchad/WatchAdRewardContainerParams.h"

namespace tobrins::common {
class ISpriteProvider;
}
namespace tobrins::field {
class Entity;
}
namespace tobrins::platform::ui {
class Button;
}
namespace tobrins::ui::promotions {
class VIPSubscriptionPromotionBaner;
}

namespace tobrins::ui::popup::watchad {

class WatchAdRewardContainer;

// The ad mystery barrel's popup: what the barrel holds, the button that plays an ad (or the sign
// that none is loaded), and the claim button once the reward is earned; the VIP banner and the
// no-ads banner slot under its panel.
//
//   Content
//     CloseButton, Header
//     WatchAdRewardContainer   the reward picture
//     WatchAdText, GetButton, ShowAdButton, AdNotLoaded
//     WithNoAds, WithoutNoAds  the two decorations
//     VipBanner, BannerHolder
class WatchAdRewardProvider : public BasePopupProvider, public banners::IBannerProvider {
public:
    static constexpr std::string_view ViewType = "WatchAdRewardProvider";
    static constexpr std::string_view TemplateKey = "WatchAdRewardPopup";
    static void Build(platform::engine::GameObject& root);

    void Initialize(const field::Entity* entity, const tobrins::common::ISpriteProvider& spriteProvider,
                    config::UniversalRewardType type, WatchAdRewardContainerParams params);
    void RefreshButtonStates(bool isAdShowed, bool adLoaded, bool isWithNoAdsState);

    platform::engine::GameObject* BannerHolder() const override;
    platform::ui::Button* GetButton() const { return getButton_.Get(); }
    platform::ui::Button* ShowAdButton() const { return showAdButton_.Get(); }
    WatchAdRewardContainer* Container() const;
    ui::promotions::VIPSubscriptionPromotionBaner* VIPSubscriptionPromotionBaner() const;
    platform::engine::GameObject* Part(std::string_view name) const;

protected:
    void PopupAwake() override;

private:
    platform::ui::ComponentRef<platform::ui::Button> getButton_;
    platform::ui::ComponentRef<platform::ui::Button> showAdButton_;
};

}  // namespace tobrins::ui::popup::watchad
