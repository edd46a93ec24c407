/*
 * Builds the warning with its two buttons and handles their presses. Both buttons close the popup
 * through listeners added in Start, while a transit press is also passed on through a subject that
 * PopupAwake connects. PopupAwake must run before Start, which uses the button references it
 * resolves.
 */
#include "ui/popup/events/FieldNotClearedPopupProvider.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/popup/commonpopups/PopupViewParts.h"

namespace tobrins::ui::popup::events {

void FieldNotClearedPopupProvider::Build(platform::engine::GameObject& root) {
    platform::engine::GameObject& content = BuildFrame(root, 0.4f);
    commonpopups::parts::Text(content, "Title", 150.0f, 60.0f, "FieldNotClearedPopup_Title");
    commonpopups::parts::Text(content, "Body", 20.0f, 160.0f, "FieldNotClearedPopup_Body");
    commonpopups::parts::LabelledButton(content, "OkButton", -140.0f, -150.0f, "AuthorizationPopup_OkButton");
    commonpopups::parts::LabelledButton(content, "TransitButton", 140.0f, -150.0f,
                                        "FieldNotClearedPopup_Transit");
    // Comes after both buttons are made, since PopupAwake looks them up by path.
    root.AddComponent<FieldNotClearedPopupProvider>();
}

void FieldNotClearedPopupProvider::PopupAwake() {
    platform::engine::GameObject* ok = Owner().FindChild("Content/OkButton");
    okButton_.Reset(ok != nullptr ? ok->GetComponent<platform::ui::Button>() : nullptr);
    platform::engine::GameObject* transit = Owner().FindChild("Content/TransitButton");
    transitButton_.Reset(transit != nullptr ? transit->GetComponent<platform::ui::Button>() : nullptr);
    // The stream exists from the start, so a controller may subscribe before the view's first frame.
    if (auto* button = transitButton_.Get()) {
        transitForward_ = button->OnClick().Subscribe([this](const platform::reactive::Unit& unit) {
            // A press that reaches a closing popup would open the portal a second time.
            if (!IsClosing()) {
                transitClicked_.OnNext(unit);
            }
        });
    }
}

void FieldNotClearedPopupProvider::Start() {
    BasePopupProvider::Start();
    for (platform::ui::Button* button : {okButton_.Get(), transitButton_.Get()}) {
        if (button != nullptr) {
            // The transit button now has two listeners: the forward from PopupAwake and this one.
            // The forward has to see the press first; if Close ran before it and IsClosing were
            // already true, the press would be dropped and the callback would not run.
            listeners_.Add(button->OnClick().Subscribe([this](const platform::reactive::Unit&) { Close(); }));
        }
    }
}

void FieldNotClearedPopupProvider::OnDestroy() {
    // These listeners and the transit forward capture this, so they end here, along with what
    // controllers added through AddSubscription.
    listeners_.Dispose();
    subscriptions_.Dispose();
    transitForward_.Dispose();
    BasePopupProvider::OnDestroy();
}

}  // namespace tobrins::ui::popup::events
