#pragma once

#include <string_view>

#include "platform/ui/ComponentRef.h"
#include "ui/popup/BasePopupProvider.h"

namespace tobrins::ui::common {
class GenericHelpWindow;
}

namespace tobrins::ui::popup::jettonsshop {

// How the jettons shop works, as three pictures that pop in one after another with arrows between:
// jettons buy a slot, the jettons spent fill the bonus bar, the full bar pays a chest.
//
//   Content
//     CloseButton, Header, Description
//     Help          Picture1, Arrow1, Picture2, Arrow2, Picture3
class JettonsShopHelpPopupProvider : public BasePopupProvider {
public:
    static constexpr std::string_view ViewType = "JettonsShopHelpPopupProvider";
    static constexpr std::string_view TemplateKey = "JettonsShopHelpPopup";
    static void Build(platform::engine::GameObject& root);

    // Starts the help window's animation.
    void Show();
    common::GenericHelpWindow* HelpWindow() const { return helpWindow_.Get(); }

protected:
    void PopupAwake() override;

private:
    platform::ui::ComponentRef<common::GenericHelpWindow> helpWindow_;
};

}  // namespace tobrins::ui::popup::jettonsshop
