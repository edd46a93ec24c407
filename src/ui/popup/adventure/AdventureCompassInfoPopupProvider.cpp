/*
 * Builds the compass info popup's object tree and, once awake, finds in it the parts that need
 * code. Build and PopupAwake meet only through object names, so renaming "Icon" or "ToEventButton"
 * in one means changing the paths in the other.
 */
#include "ui/popup/adventure/AdventureCompassInfoPopupProvider.h"

#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/reactive/Subject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/common/ImageExtensions.h"
#include "ui/popup/commonpopups/PopupViewParts.h"

namespace tobrins::ui::popup::adventure {

void AdventureCompassInfoPopupProvider::Build(platform::engine::GameObject& root) {
    platform::engine::GameObject& content = BuildFrame(root, 0.4f);
    commonpopups::parts::Text(content, "Header", 280.0f, 80.0f, "AdventureCompassInfo_Header");
    commonpopups::parts::Picture(content, "Icon", 0.0f, 140.0f, 160.0f, 160.0f);
    commonpopups::parts::Text(content, "Description", -40.0f, 180.0f, "AdventureCompassInfo_Description");
    commonpopups::parts::LabelledButton(content, "ToEventButton", 0.0f, -260.0f,
                                        "AdventureCompassInfo_ToEvent");
    root.AddComponent<AdventureCompassInfoPopupProvider>();
}

void AdventureCompassInfoPopupProvider::PopupAwake() {
    // A missing icon is passed over in silence, since the popup still does its work without it; a
    // missing button is logged below.
    if (platform::engine::GameObject* icon = Owner().FindChild("Content/Icon")) {
        if (auto* image = icon->GetComponent<platform::ui::Image>()) {
            common::ImageExtensions::SetSpriteByName(*image, "compassIcon");
        }
    }
    platform::engine::GameObject* child = Owner().FindChild("Content/ToEventButton");
    // Reset takes null too, which leaves the reference empty for ToEventClicked to test.
    toEventButton_.Reset(child != nullptr ? child->GetComponent<platform::ui::Button>() : nullptr);
    if (toEventButton_.Get() == nullptr) {
        platform::log::Logger::Error("Popups> {} has no button at \"Content/ToEventButton\"", ViewType);
    }
}

platform::reactive::Observable<platform::reactive::Unit> AdventureCompassInfoPopupProvider::ToEventClicked()
    const {
    if (platform::ui::Button* button = toEventButton_.Get()) {
        return button->OnClick();
    }
    // Without a button the caller still gets a stream it can subscribe to; nothing is ever pushed
    // into this subject, so its handler does not run.
    return platform::reactive::Subject<platform::reactive::Unit>().AsObservable();
}

}  // namespace tobrins::ui::popup::adventure
