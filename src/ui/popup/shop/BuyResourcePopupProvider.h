#pragma once

#include <string>
#include <string_view>

#include "ui/popup/shop/BuyItemPopupProvider.h"

namespace tobrins::ui::popup::shop {

// The buy popup of a resource pack or of a reward its caller pays: portrait, name, description.
//
//   Content (besides the base's parts)
//     Portrait, Name, Description
class BuyResourcePopupProvider : public BuyItemPopupProvider {
public:
    static constexpr std::string_view ViewType = "BuyResourcePopupProvider";
    static constexpr std::string_view TemplateKey = "BuyResourcePopup";

    struct SpecificViewData {
        Portrait Resource;
        std::string NameToken;
        std::string DescriptionToken;
    };

    static void Build(platform::engine::GameObject& root);
    void SetSpecificValue(const SpecificViewData& data);
};

}  // namespace tobrins::ui::popup::shop
