/*
 * Builds the loading popup's template, with both texts given their locale tokens at once, so
 * nothing has to fill them when the popup is shown.
 */
#include "ui/popup/commonpopups/LoadingPopupProvider.h"

#include "platform/engine/GameObject.h"
#include "ui/popup/commonpopups/PopupViewParts.h"

namespace tobrins::ui::popup::commonpopups {

void LoadingPopupProvider::Build(platform::engine::GameObject& root) {
    platform::engine::GameObject& content = BuildFrame(root, 0.30f);
    parts::Text(content, "Header", 120.0f, 60.0f, "LoadingPopup_Title");
    parts::Text(content, "Description", 0.0f, 160.0f, "LoadingPopup_Description");
    root.AddComponent<LoadingPopupProvider>();
}

}  // namespace tobrins::ui::popup::commonpopups
