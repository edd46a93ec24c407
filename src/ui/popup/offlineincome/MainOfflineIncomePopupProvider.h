#pragma once

#include <string_view>

#include "platform/reactive/Disposable.h"
#include "platform/ui/ComponentRef.h"
#include "ui/banners/IBannerProvider.h"
#include "ui/popup/offlineincome/AbstractOfflineIncomePopupProvider.h"

namespace tobrins::ui::promotions {
class VIPSubscriptionPromotionBaner;
}

namespace tobrins::ui::popup::offlineincome {

// The main game's offline-income popup: besides the claim, an ad that doubles the coins (or,
// while ads are off, a button in place of the close button that closes it), the VIP banner and
// the no-ads banner slot under its panel.
//
//   Content
//     CloseButton, Header, EarnedText, PassedTimeText, ClaimButton   (the shared parts)
//     ShowAdButton, NoAdsButton
//     AdSigns/AdNotLoaded
//     VipBanner, BannerHolder
class MainOfflineIncomePopupProvider : public AbstractOfflineIncomePopupProvider,
                                       public banners::IBannerProvider {
public:
    static constexpr std::string_view TemplateKey = "MainOfflineIncomePopup";
    static void Build(platform::engine::GameObject& root);

    // Whether ads are off and whether an ad is loaded; the view stays as it is while a part is
    // missing.
    void UpdateViewState(bool isNoAdsActive, bool adLoaded);

    platform::engine::GameObject* BannerHolder() const override;
    platform::ui::Button* ShowAdButton() const { return showAdButton_.Get(); }
    platform::ui::Button* NoAdsButton() const { return noAdsButton_.Get(); }
    platform::engine::GameObject* AdNotLoaded() const;
    ui::promotions::VIPSubscriptionPromotionBaner* VIPSubscriptionPromotionBaner() const;

protected:
    void PopupAwake() override;
    void OnDestroy() override;

private:
    platform::ui::ComponentRef<platform::ui::Button> showAdButton_;
    platform::ui::ComponentRef<platform::ui::Button> noAdsButton_;
    platform::reactive::Disposable noAdsListener_;
};

}  // namespace tobrins::ui::popup::offlineincome
