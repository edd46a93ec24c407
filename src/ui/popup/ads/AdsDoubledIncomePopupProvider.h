#pragma once

#include <string_view>

#include "ui/banners/IBannerProvider.h"
#include "ui/popup/BasePopupProvider.h"

namespace tobrins::ui::popup::ads {

// The popup that offers doubled income for watching an ad. It carries the no-ads banner slot
// under its panel, which the banner controller fills when the popup shows.
//
//   Content
//     CloseButton   the frame's
//     Header, Description
//     BannerHolder  the banner slot, hidden until filled
class AdsDoubledIncomePopupProvider : public BasePopupProvider, public banners::IBannerProvider {
public:
    static constexpr std::string_view ViewType = "AdsDoubledIncomePopupProvider";
    static constexpr std::string_view TemplateKey = "AdsDoubledIncomePopup";
    static void Build(platform::engine::GameObject& root);

    platform::engine::GameObject* BannerHolder() const override;

    // The doubled income was switched on from this popup; the shaft level-up reads it at the close.
    bool AdsBoostEnabledFromThisPopup = false;
};

}  // namespace tobrins::ui::popup::ads
