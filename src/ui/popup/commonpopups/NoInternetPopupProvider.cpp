/*
 * Builds the no-connection popup's template with its two locale tokens already in place, so a
 * controller only has to show it.
 */
#include "ui/popup/commonpopups/NoInternetPopupProvider.h"

#include "platform/engine/GameObject.h"
#include "ui/popup/commonpopups/PopupViewParts.h"

namespace tobrins::ui::popup::commonpopups {

void NoInternetPopupProvider::Build(platform::engine::GameObject& root) {
    platform::engine::GameObject& content = BuildFrame(root, 0.30f);
    parts::Text(content, "Header", 120.0f, 60.0f, "NoInternetPopup_Title");
    parts::Text(content, "Description", 0.0f, 160.0f, "NoInternetPopup_Description");
    root.AddComponent<NoInternetPopupProvider>();
}

}  // namespace tobrins::ui::popup::commonpopups
