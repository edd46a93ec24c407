#include "ui/popup/startupchecks/ForceUpdatePopupProvider.h"

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/popup/commonpopups/PopupViewParts.h"

namespace tobrins::ui::popup::startupchecks {

void ForceUpdatePopupProvider::Build(platform::engine::GameObject& root) {
    platform::engine::GameObject& content = BuildFrame(root, 0.36f);
    // A dim cover over the whole screen: nothing under the popup takes a press while it is up.
    root.AddComponent<platform::ui::Image>().SetColor(platform::ui::Color{0.0f, 0.0f, 0.0f, 0.6f});
    commonpopups::parts::Text(content, "Header", 170.0f, 60.0f, "ForceUpdatePopup.Title");
    commonpopups::parts::Text(content, "Description", 20.0f, 220.0f, DescriptionKey);
    // The popup's one button is its close button, at the bottom with a label: pressing it is how
    // the player leaves this build.
    if (platform::engine::GameObject* button = content.FindChild("CloseButton")) {
        auto& rect = platform::ui::RectTransform::Of(*button);
        rect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
        rect.SetSizeDelta({220.0f, 72.0f});
        rect.SetAnchoredPosition({0.0f, 70.0f});
        commonpopups::parts::Text(*button, "Label", 0.0f, 60.0f, "ForceUpdatePopup.Button");
    }
    root.AddComponent<ForceUpdatePopupProvider>();
    // Shown only by a check that finds the build out of date.
    root.SetActive(false);
}

void ForceUpdatePopupProvider::PopupAwake() {
    description_ = commonpopups::parts::LocaleAt(Owner(), "Content/Description", "ForceUpdatePopupProvider");
}

void ForceUpdatePopupProvider::Show(bool gameIsOutdated) {
    // Activating it wakes the view up the first time, which binds its parts.
    Owner().SetActive(true);
    if (description_ != nullptr) {
        description_->SetNewToken(gameIsOutdated ? GameIsOutdatedKey : DescriptionKey);
    }
    SetIsPopupInteractive(true);
}

void ForceUpdatePopupProvider::Hide() {
    Owner().SetActive(false);
}

bool ForceUpdatePopupProvider::IsShown() const {
    return Owner().ActiveInHierarchy();
}

}  // namespace tobrins::ui::popup::startupchecks
