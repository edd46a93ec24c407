#include "ui/popup/shaftactivate/ShaftActivatePopupProvider.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/popup/commonpopups/PopupViewParts.h"

namespace tobrins::ui::popup::shaftactivate {

void ShaftActivatePopupProvider::Build(platform::engine::GameObject& root) {
    platform::engine::GameObject& content = BuildFrame(root, 0.5f);
    commonpopups::parts::Text(content, "Header", 200.0f, 60.0f, "ShaftActivatePopup_Header");
    commonpopups::parts::LabelledButton(content, "ActivateButton", 0.0f, -170.0f,
                                        "ShaftActivatePopup_Activate");
    root.AddComponent<ShaftActivatePopupProvider>();
}

void ShaftActivatePopupProvider::PopupAwake() {
    platform::engine::GameObject* button = Owner().FindChild("Content/ActivateButton");
    activateButton_.Reset(button != nullptr ? button->GetComponent<platform::ui::Button>() : nullptr);
}

}  // namespace tobrins::ui::popup::shaftactivate
