#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "field/view/ShaftPotionSwitcher.h"
#include "platform/engine/ViewTemplate.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/BasePopupProvider.h"
#include "ui/window/chest/ChestUiView.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::field {
class Shaft;
}
namespace tobrins::ui::common {
class Custom3dModel;
}

namespace tobrins::ui::popup::shaftactivate {

// The view of the shaft activation offer: the shaft's name ("Content/Header"), the chest it gives
// ("Content/ChestName", "Content/ChestView"), the shaft itself ("Content/Shaft"), and either the
// activate button ("Content/ActivateButton") for a filled shaft or the not-filled description
// ("Content/NotFilledDescription"); the close button besides.
class ShaftActivatePopupProvider : public BasePopupProvider {
public:
    static constexpr std::string_view ViewType = "ShaftActivatePopupProvider";
    static constexpr std::string_view TemplateKey = "ShaftActivatePopup";
    static void Build(platform::engine::GameObject& root);

    // How a shaft is pictured inside the popup: the field's shaft view and its potions by type.
    struct ShaftPicture {
        platform::engine::ViewTemplate ShaftView;
        field::view::ShaftPotionSwitcher Potions;
    };

    struct ViewData {
        // None when the level gives no chest: the chest's parts are hidden.
        std::optional<window::chest::ChestUiView::ViewData> Chest;
        std::string HeaderToken;
        bool IsFilled = false;
        std::shared_ptr<field::Shaft> Shaft;
        ShaftPicture Picture;
    };

    void SetValue(const ViewData& data);

    platform::ui::Button* ActivateButton() const { return activateButton_.Get(); }
    window::chest::ChestUiView* ChestView() const { return chestView_.Get(); }
    platform::engine::GameObject* NotFilledDescription() const { return notFilled_.lock().get(); }
    tobrins::common::UILocale* Header() const { return header_.Get(); }
    tobrins::common::UILocale* ChestName() const { return chestName_.Get(); }
    ui::common::Custom3dModel* ShaftModel() const { return shaftModel_.Get(); }

protected:
    void PopupAwake() override;

private:
    void ShowShaft(const ViewData& data);

    platform::ui::ComponentRef<platform::ui::Button> activateButton_;
    platform::ui::ComponentRef<window::chest::ChestUiView> chestView_;
    platform::ui::ComponentRef<tobrins::common::UILocale> header_;
    platform::ui::ComponentRef<tobrins::common::UILocale> chestName_;
    platform::ui::ComponentRef<ui::common::Custom3dModel> shaftModel_;
    std::weak_ptr<platform::engine::GameObject> notFilled_;
};

}  // namespace tobrins::ui::popup::shaftactivate
