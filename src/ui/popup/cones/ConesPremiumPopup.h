#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "meta/cones/ConesProgressbarViewData.h"
#include "platform/reactive/Observable.h"
#include "ui/popup/BasePopupProvider.h"

namespace tobrins::ui::popup::cones {

// Offers the premium track of the running line: the gems it grants, its multipliers and its price.
//
//   Content
//     CloseButton, Header
//     Hard, RewardsMultiplier, ConesMultiplier, Desc   localised texts
//     BuyButton/Price                                  the buy button and its price
class ConesPremiumPopup : public BasePopupProvider {
public:
    static constexpr std::string_view ViewType = "ConesPremiumPopup";
    static constexpr std::string_view TemplateKey = "ConesPremium";
    static void Build(platform::engine::GameObject& root);

    void Show(const meta::cones::ConesPremiumViewData& data);
    // Each click of the buy button: the shown premium id.
    platform::reactive::Observable<std::string> BuyPremium() const;

private:
    std::optional<meta::cones::ConesPremiumViewData> data_;
};

}  // namespace tobrins::ui::popup::cones
