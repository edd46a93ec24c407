#pragma once

#include <string_view>

#include "platform/ui/ComponentRef.h"
#include "ui/popup/BasePopupProvider.h"
#include "ui/window/chest/ChestUiView.h"

namespace tobrins::common {
class UILocale;
}

namespace tobrins::ui::popup::chestinfo {

// What a chest holds, to look at: its name ("Content/Header") over the chest view
// ("Content/ChestView"); the close button is its only button.
class BasicChestInfoPopupProvider : public BasePopupProvider {
public:
    static constexpr std::string_view ViewType = "BasicChestInfoPopupProvider";
    static constexpr std::string_view TemplateKey = "BasicChestInfoPopup";
    static void Build(platform::engine::GameObject& root);

    void SetChestData(const window::chest::ChestUiView::ViewData& viewData);
    // For a chest that cannot be shown: the chest view goes, the name stays as the template has it.
    void HideChest();

    window::chest::ChestUiView* ChestView() const { return chestView_.Get(); }
    tobrins::common::UILocale* Header() const { return header_.Get(); }

protected:
    void PopupAwake() override;

private:
    platform::ui::ComponentRef<window::chest::ChestUiView> chestView_;
    platform::ui::ComponentRef<tobrins::common::UILocale> header_;
};

}  // namespace tobrins::ui::popup::chestinfo
