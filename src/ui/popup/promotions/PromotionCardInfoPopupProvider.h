#pragma once

#include <string_view>

#include "platform/ui/ComponentRef.h"
#include "ui/popup/BasePopupWithHeaderProvider.h"
#include "ui/popup/cardupgrade/CardInfoViewData.h"
#include "ui/popup/panels/InfoPanel.h"
#include "ui/popup/panels/ParameterWithLevelPanel.h"

namespace tobrins::ui::window::cards {
class CardProvider;
}

namespace tobrins::ui::popup::promotions {

// The card of an offer's card cell up close, for information only: its picture, level, rarity
// and description, and for a found card its parameter now and after the next upgrade with the
// crystals that upgrade pays. It offers no upgrade.
//
// Its parts, by path under "Content": "HeaderWithDescription", "Card", "Info" and "Parameter".
class PromotionCardInfoPopupProvider : public BasePopupWithHeaderProvider {
public:
    static constexpr std::string_view ViewType = "PromotionCardInfoPopupProvider";
    static constexpr std::string_view TemplateKey = "PromotionCardInfoPopup";

    using ViewData = cardupgrade::CardInfoViewData;

    static void Build(platform::engine::GameObject& root);

    void SetValue(const ViewData& value);

    window::cards::CardProvider* CardView() const { return card_.Get(); }
    panels::InfoPanel* Info() const { return info_.Get(); }
    panels::ParameterWithLevelPanel* Parameter() const { return parameter_.Get(); }

protected:
    void PopupAwake() override;

private:
    platform::ui::ComponentRef<window::cards::CardProvider> card_;
    platform::ui::ComponentRef<panels::InfoPanel> info_;
    platform::ui::ComponentRef<panels::ParameterWithLevelPanel> parameter_;
};

}  // namespace tobrins::ui::popup::promotions
