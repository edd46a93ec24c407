#pragma once

#include <memory>
#include <string_view>

#include "balance/PortraitViewData.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/BasePopupWithHeaderProvider.h"
#include "ui/popup/panels/InfoPanel.h"
#include "ui/popup/panels/NotFoundItemPanel.h"
#include "ui/popup/panels/ParameterWithLevelPanel.h"
#include "ui/popup/panels/RequirementsPanel.h"

namespace tobrins::platform::ui {
class Button;
}
namespace tobrins::ui::common {
class ActionButtonProvider;
}
namespace tobrins::ui::window::portrait {
class PortraitProvider;
}

namespace tobrins::ui::popup::cardupgrade {

// The popup of one magic item and its upgrade: the portrait, its info, the parameter now and after
// the upgrade with the magic points it pays, what the upgrade costs, and the upgrade button (or its
// greyed stand-in while the item cannot be raised, or the not-found panel).
//
// Parts under "Content", beside the header: "Portrait", "InfoPanel", "ParameterPanel",
// "RequirementsPanel", "MaxLevelLabel", "ActionButton", "InactiveUpgradeButton" and
// "NotFoundPanel".
class ItemUpgradePopupProvider : public BasePopupWithHeaderProvider {
public:
    static constexpr const char* MaxLevelToken = "CardUpgradeProvider_MaxLevel";
    static constexpr const char* UpgradeToken = "CardUpgradeProvider_Upgrade";
    static constexpr const char* GoToStoreToken = "CardUpgradeProvider_GoToStore";

    struct ViewData : BasePopupWithHeaderProvider::ViewData {
        balance::PortraitViewData ItemViewModel;
        panels::InfoPanel::ViewData Info;
        panels::ParameterWithLevelPanel::ViewData Parameter;
        panels::RequirementsPanel::ViewData Requirement;
        bool IsUpgradable = false;
        bool CanBuyAbsentResource = false;
        panels::NotFoundItemPanel::ViewData NotFoundViewModel;
    };

    // The frame and the parts every item popup has; the content.
    static platform::engine::GameObject& BuildItemParts(platform::engine::GameObject& root);

    void SetValue(const ViewData& value);

    common::ActionButtonProvider* ActionButton() const { return actionButton_.Get(); }
    platform::ui::Button* InactiveUpgradeButton() const { return inactiveUpgradeButton_.Get(); }
    platform::engine::GameObject* MaxLevelLabel() const;
    window::portrait::PortraitProvider* Portrait() const { return portrait_.Get(); }
    panels::RequirementsPanel* Requirements() const { return requirements_.Get(); }
    panels::ParameterWithLevelPanel* Parameter() const { return parameter_.Get(); }
    panels::NotFoundItemPanel* NotFoundPanel() const { return notFound_.Get(); }

protected:
    void PopupAwake() override;

private:
    platform::ui::ComponentRef<window::portrait::PortraitProvider> portrait_;
    platform::ui::ComponentRef<panels::InfoPanel> info_;
    platform::ui::ComponentRef<panels::ParameterWithLevelPanel> parameter_;
    platform::ui::ComponentRef<panels::RequirementsPanel> requirements_;
    std::weak_ptr<platform::engine::GameObject> maxLevelLabel_;
    platform::ui::ComponentRef<common::ActionButtonProvider> actionButton_;
    platform::ui::ComponentRef<platform::ui::Button> inactiveUpgradeButton_;
    platform::ui::ComponentRef<panels::NotFoundItemPanel> notFound_;
};

}  // namespace tobrins::ui::popup::cardupgrade
