#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "platform/ui/ComponentRef.h"
#include "ui/banners/IBannerProvider.h"
#include "ui/popup/BasePopupProvider.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::ui {
class Button;
class Image;
}  // namespace tobrins::platform::ui
namespace tobrins::ui::common {
class SlicedFilledImage;
}
namespace tobrins::ui::promotions {
class VIPSubscriptionPromotionBaner;
}

namespace tobrins::ui::popup::ads {

// The popup that offers doubled income for watching an ad: the remaining boost as a bar and a
// text, what the next ad adds, and one of the free, watch and can't-watch buttons. It carries the
// no-ads banner slot under its panel, which the banner controller fills when the popup shows, and
// the VIP banner.
//
//   Content
//     CloseButton   the frame's
//     Header, Description, TempNoAdsDescription
//     ProgressBar, ProgressBarText, InfinityIcon
//     FreeButton, WatchButton (Label: the next boost), CantWatchButton, AdNotLoaded
//     VipBanner     the VIP offer, hidden until shown
//     BannerHolder  the banner slot, hidden until filled
class AdsDoubledIncomePopupProvider : public BasePopupProvider, public banners::IBannerProvider {
public:
    static constexpr std::string_view ViewType = "AdsDoubledIncomePopupProvider";
    static constexpr std::string_view TemplateKey = "AdsDoubledIncomePopup";
    static constexpr const char* ProgressBarTextKey = "AdsDoubledIncomePopup_Remaining";
    static constexpr const char* WatchButtonTextKey = "AdsDoubledIncomePopup_Watch";
    static void Build(platform::engine::GameObject& root);

    // What one redraw shows.
    struct ViewState {
        bool IsFree = false;
        bool CanWatch = false;
        float FillRatio = 0.0F;
        float FillRatioTemporaryNoAds = 0.0F;
        std::chrono::seconds RemainingTime{0};
        std::chrono::seconds NextWatchHoursPerAd{0};
        bool IsNoAdsActive = false;
        bool IsTemporaryNoAdsActive = false;
        bool AdLoaded = false;
    };
    void UpdateView(const ViewState& state);

    // The bar text's parameter: the time in at most two units, or zero hours and minutes.
    static std::string RemainingTimeText(std::chrono::seconds remaining);
    // The watch button's parameter: hours and two-digit minutes.
    static std::string NextBoostText(std::chrono::seconds next);

    platform::engine::GameObject* BannerHolder() const override;

    platform::ui::Button* AdButton() const { return watchButton_.Get(); }
    platform::ui::Button* FreeButton() const { return freeButton_.Get(); }
    platform::ui::Button* CantWatchButton() const { return cantWatchButton_.Get(); }
    bool IsAdsButtonVisible() const;
    ui::promotions::VIPSubscriptionPromotionBaner* VIPSubscriptionPromotionBaner() const;

    ui::common::SlicedFilledImage* ProgressBar() const { return progressBar_.Get(); }
    platform::ui::Image* InfinityIcon() const { return infinityIcon_.Get(); }
    tobrins::common::UILocale* ProgressBarText() const { return progressBarText_.Get(); }
    tobrins::common::UILocale* WatchButtonText() const { return watchButtonText_.Get(); }
    platform::engine::GameObject* AdNotLoaded() const;
    platform::engine::GameObject* DefaultDescriptionState() const;
    platform::engine::GameObject* TempNoAdsDescriptionState() const;

    // The doubled income was switched on from this popup; the shaft level-up reads it at the close.
    bool AdsBoostEnabledFromThisPopup = false;

protected:
    void PopupAwake() override;

private:
    platform::engine::GameObject* Part(std::string_view name) const;

    platform::ui::ComponentRef<platform::ui::Button> freeButton_;
    platform::ui::ComponentRef<platform::ui::Button> watchButton_;
    platform::ui::ComponentRef<platform::ui::Button> cantWatchButton_;
    platform::ui::ComponentRef<ui::common::SlicedFilledImage> progressBar_;
    platform::ui::ComponentRef<platform::ui::Image> infinityIcon_;
    platform::ui::ComponentRef<tobrins::common::UILocale> progressBarText_;
    platform::ui::ComponentRef<tobrins::common::UILocale> watchButtonText_;
};

}  // namespace tobrins::ui::popup::ads
