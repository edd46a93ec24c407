/*
 * Builds the popup's template: a header and a description inside the frame's content, then the
 * component on the root. The class overrides nothing of its base's behaviour.
 */
#include "ui/popup/idfa/IdfaPopupProvider.h"

#include "platform/engine/GameObject.h"
#include "ui/popup/commonpopups/PopupViewParts.h"

namespace tobrins::ui::popup::idfa {

void IdfaPopupProvider::Build(platform::engine::GameObject& root) {
    platform::engine::GameObject& content = BuildFrame(root, 0.4f);
    commonpopups::parts::Text(content, "Header", 160.0f, 60.0f, "IdfaPopup_Title");
    commonpopups::parts::Text(content, "Description", 0.0f, 220.0f, "IdfaPopup_Description");
    root.AddComponent<IdfaPopupProvider>();
}

}  // namespace tobrins::ui::popup::idfa
