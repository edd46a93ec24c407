#pragma once

#include <string_view>

#include "platform/ui/ComponentRef.h"
#include "ui/popup/BasePopupProvider.h"

namespace tobrins::ui::popup::shaftactivate {

// The view of the shaft activation offer: a header, the activate button ("Content/ActivateButton")
// and the close button.
class ShaftActivatePopupProvider : public BasePopupProvider {
public:
    static constexpr std::string_view ViewType = "ShaftActivatePopupProvider";
    static constexpr std::string_view TemplateKey = "ShaftActivatePopup";
    static void Build(platform::engine::GameObject& root);

    platform::ui::Button* ActivateButton() const { return activateButton_.Get(); }

protected:
    void PopupAwake() override;

private:
    platform::ui::ComponentRef<platform::ui::Button> activateButton_;
};

}  // namespace tobrins::ui::popup::shaftactivate
