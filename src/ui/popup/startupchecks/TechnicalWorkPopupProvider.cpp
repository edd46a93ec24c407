#include "ui/popup/startupchecks/TechnicalWorkPopupProvider.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/popup/commonpopups/PopupViewParts.h"

namespace tobrins::ui::popup::startupchecks {

void TechnicalWorkPopupProvider::Build(platform::engine::GameObject& root) {
    platform::engine::GameObject& content = BuildFrame(root, 0.30f);
    // A dim cover over the whole screen: nothing under the popup takes a press while it is up.
    root.AddComponent<platform::ui::Image>().SetColor(platform::ui::Color{0.0f, 0.0f, 0.0f, 0.6f});
    commonpopups::parts::Text(content, "Header", 120.0f, 60.0f, "TechnicalWorkPopup.Title");
    commonpopups::parts::Text(content, "Description", 0.0f, 180.0f, "TechnicalWorkPopup.Description");
    root.AddComponent<TechnicalWorkPopupProvider>();
    root.SetActive(false);
}

void TechnicalWorkPopupProvider::PopupAwake() {
    // The frame's close button: this popup has none of its own.
    if (CloseButton() != nullptr) {
        CloseButton()->Owner().SetActive(false);
    }
}

void TechnicalWorkPopupProvider::Show() {
    Owner().SetActive(true);
}

void TechnicalWorkPopupProvider::Hide() {
    Owner().SetActive(false);
}

bool TechnicalWorkPopupProvider::IsShown() const {
    return Owner().ActiveInHierarchy();
}

}  // namespace tobrins::ui::popup::startupchecks
