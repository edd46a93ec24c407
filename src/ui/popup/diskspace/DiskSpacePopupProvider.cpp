/*
 * Builds the low-storage popup from the common frame and two texts, then shows and hides it by
 * switching its object on and off, so one instance serves repeated showings.
 */
#include "ui/popup/diskspace/DiskSpacePopupProvider.h"

#include "platform/engine/GameObject.h"
#include "ui/popup/commonpopups/PopupViewParts.h"

namespace tobrins::ui::popup::diskspace {

DiskSpacePopupProvider& DiskSpacePopupProvider::Build(platform::engine::GameObject& root) {
    platform::engine::GameObject& content = BuildFrame(root, 0.4f);
    commonpopups::parts::Text(content, "Header", 160.0f, 60.0f, "DiskSpacePopup.Header");
    commonpopups::parts::Text(content, "Description", 0.0f, 200.0f, "DiskSpacePopup.Description");
    return root.AddComponent<DiskSpacePopupProvider>();
}

void DiskSpacePopupProvider::Show() {
    // Restored before the object appears, because the same popup returns after an earlier close.
    SetIsPopupInteractive(true);
    Owner().SetActive(true);
}

void DiskSpacePopupProvider::Hide() {
    Owner().SetActive(false);
}

}  // namespace tobrins::ui::popup::diskspace
