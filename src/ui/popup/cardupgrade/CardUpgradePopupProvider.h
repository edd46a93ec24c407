#pragma once

#include <string_view>

#include "balance/CardViewModel.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/BasePopupWithHeaderProvider.h"
#include "ui/popup/cardupgrade/CardInfoViewData.h"
#include "ui/popup/panels/InfoPanel.h"
#include "ui/popup/panels/ParameterNotFoundPanel.h"
#include "ui/popup/panels/ParameterWithLevelPanel.h"
#include "ui/popup/panels/RequirementsPanel.h"

namespace tobrins::ui::common {
class ActionButtonProvider;
}
namespace tobrins::ui::window::cards {
class CardProvider;
}

namespace tobrins::ui::popup::cardupgrade {

// One card up close: its picture, level, rarity and description, its parameter now and after the
// next upgrade with the crystals that upgrade pays, what the upgrade costs, and one action button
// whose label says what it does for the card's state.
//
// Its parts, by path under "Content": "HeaderWithDescription", "Card", "Info", "Parameter",
// "NotFoundParameter", "Requirements", "WizardHint", "MaxLevelLabel" and "ActionButton".
class CardUpgradePopupProvider : public BasePopupWithHeaderProvider {
public:
    static constexpr std::string_view ViewType = "CardUpgradePopupProvider";
    static constexpr std::string_view TemplateKey = "CardUpgradePopup";
    static constexpr std::string_view MaxLevelToken = "CardUpgradeProvider_MaxLevel";
    static constexpr std::string_view UpgradeToken = "CardUpgradeProvider_Upgrade";
    static constexpr std::string_view GoToAdventureToken = "CardUpgradeProvider_GoToAdventure";
    static constexpr std::string_view GoToStoreToken = "CardUpgradeProvider_GoToStore";
    // The one card whose greyed-out look is explained.
    static constexpr std::string_view WizardHintCardId = "81";

    struct ViewData : CardInfoViewData {
        panels::ParameterNotFoundPanel::ViewData NotFoundParameter;
        panels::RequirementsPanel::ViewData Requirements;
    };

    static void Build(platform::engine::GameObject& root);

    void SetValue(const ViewData& value);

    common::ActionButtonProvider* ActionButton() const { return actionButton_.Get(); }
    window::cards::CardProvider* CardView() const { return card_.Get(); }
    platform::engine::GameObject* MaxLevelLabel() const { return maxLevel_.lock().get(); }
    platform::engine::GameObject* WizardHint() const { return wizardHint_.lock().get(); }

protected:
    void PopupAwake() override;

private:
    platform::ui::ComponentRef<window::cards::CardProvider> card_;
    platform::ui::ComponentRef<panels::InfoPanel> info_;
    platform::ui::ComponentRef<panels::ParameterWithLevelPanel> parameter_;
    platform::ui::ComponentRef<panels::ParameterNotFoundPanel> notFoundParameter_;
    platform::ui::ComponentRef<panels::RequirementsPanel> requirements_;
    std::weak_ptr<platform::engine::GameObject> wizardHint_;
    std::weak_ptr<platform::engine::GameObject> maxLevel_;
    platform::ui::ComponentRef<common::ActionButtonProvider> actionButton_;
};

}  // namespace tobrins::ui::popup::cardupgrade
