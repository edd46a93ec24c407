#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "balance/CardViewModel.h"
#include "common/ShaftType.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/BasePopupProvider.h"
#include "ui/popup/panels/InfoWithRequirementPanel.h"
#include "ui/popup/panels/ParameterWithLevelPanel.h"
#include "ui/popup/panels/RequirementsPanel.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::ui::common {
class ActionButtonProvider;
}
namespace tobrins::ui::window::cards {
class CardProvider;
}

namespace tobrins::ui::popup::shaftautomation {

// The popup of a shaft's automation: the card the shaft asks for, whether the card's rarity and
// level meet the requirement, what the next upgrade costs, and one action button among automate,
// go to the store and upgrade the card. Which button shows follows the requirement flags alone;
// the controller decides what a click does.
//
// Its parts, by path under "Content": "Header", "Card", "Info", "Parameter", "Requirements",
// "ReadyPanel", "NotFoundPanel", "MaxLevelLabel", "ForImprovePanel", "CannotAutomatePanel", "AutomateButton",
// "StoreButton" and "UpgradeButton".
class ShaftAutomatePopupProvider : public BasePopupProvider {
public:
    static constexpr std::string_view ViewType = "ShaftAutomatePopupProvider";
    static constexpr std::string_view TemplateKey = "ShaftAutomatePopup";
    static constexpr std::string_view AutomateToken = "ShaftAutomatePopup_Automate";
    static constexpr std::string_view StoreToken = "ShaftAutomatePopup_Store";
    // Its parameter is the level the upgrade reaches.
    static constexpr std::string_view UpgradeToken = "ShaftAutomatePopup_UpgradeRune";

    struct ViewData {
        tobrins::common::ShaftType ShaftType = tobrins::common::ShaftType::First;
        balance::CardViewModel Card;
        panels::InfoWithRequirementPanel::ViewData Info;
        panels::ParameterWithLevelPanel::ViewData Parameter;
        panels::RequirementsPanel::ViewData Requirements;
        std::string HeaderToken;
        // False when the configs give the shaft no requirement or no card: the popup then only
        // says that the shaft cannot be automated.
        bool IsRequirementKnown = true;
        // False when no action would answer a button: every action button stays hidden.
        bool IsActionAvailable = true;
    };

    static void Build(platform::engine::GameObject& root);

    void SetValue(const ViewData& value);
    // A click on any of the three action buttons.
    platform::reactive::Observable<platform::reactive::Unit> Click() const { return click_.AsObservable(); }
    // The type last shown; read when the popup hides.
    tobrins::common::ShaftType ShaftType() const { return shaftType_; }

    tobrins::common::UILocale* Header() const { return header_.Get(); }
    window::cards::CardProvider* CardView() const { return card_.Get(); }
    common::ActionButtonProvider* AutomateButton() const { return automate_.Get(); }
    common::ActionButtonProvider* StoreButton() const { return store_.Get(); }
    common::ActionButtonProvider* UpgradeButton() const { return upgrade_.Get(); }
    platform::engine::GameObject* ReadyPanel() const { return ready_.lock().get(); }
    platform::engine::GameObject* NotFoundPanel() const { return notFound_.lock().get(); }
    platform::engine::GameObject* MaxLevelLabel() const { return maxLevel_.lock().get(); }
    platform::engine::GameObject* ForImprovePanel() const { return forImprove_.lock().get(); }
    platform::engine::GameObject* CannotAutomatePanel() const { return cannotAutomate_.lock().get(); }

protected:
    void PopupAwake() override;

private:
    platform::ui::ComponentRef<tobrins::common::UILocale> header_;
    platform::ui::ComponentRef<window::cards::CardProvider> card_;
    platform::ui::ComponentRef<panels::InfoWithRequirementPanel> info_;
    platform::ui::ComponentRef<panels::ParameterWithLevelPanel> parameter_;
    platform::ui::ComponentRef<panels::RequirementsPanel> requirements_;
    std::weak_ptr<platform::engine::GameObject> ready_;
    std::weak_ptr<platform::engine::GameObject> notFound_;
    std::weak_ptr<platform::engine::GameObject> maxLevel_;
    std::weak_ptr<platform::engine::GameObject> forImprove_;
    std::weak_ptr<platform::engine::GameObject> cannotAutomate_;
    platform::ui::ComponentRef<common::ActionButtonProvider> automate_;
    platform::ui::ComponentRef<common::ActionButtonProvider> store_;
    platform::ui::ComponentRef<common::ActionButtonProvider> upgrade_;
    platform::reactive::Subject<platform::reactive::Unit> click_;
    tobrins::common::ShaftType shaftType_ = tobrins::common::ShaftType::First;
};

}  // namespace tobrins::ui::popup::shaftautomation
