/*
 * Lays out a title, a text and an OK button, then finds the button again by its path and makes a
 * press close the popup. PopupAwake resolves the button and Start subscribes to it, so PopupAwake
 * has to run first.
 */
#include "ui/popup/events/CollectAllKeyPopupProvider.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/popup/commonpopups/PopupViewParts.h"

namespace tobrins::ui::popup::events {

void CollectAllKeyPopupProvider::Build(platform::engine::GameObject& root) {
    platform::engine::GameObject& content = BuildFrame(root, 0.4f);
    commonpopups::parts::Text(content, "Title", 150.0f, 60.0f, "CollectAllKeyPopup_Title");
    commonpopups::parts::Text(content, "Body", 20.0f, 160.0f, "CollectAllKeyPopup_Body");
    commonpopups::parts::LabelledButton(content, "OkButton", 0.0f, -150.0f, "AuthorizationPopup_OkButton");
    // Added after the button, so that PopupAwake can find Content/OkButton even if it runs as soon
    // as the component is added.
    root.AddComponent<CollectAllKeyPopupProvider>();
}

void CollectAllKeyPopupProvider::PopupAwake() {
    platform::engine::GameObject* ok = Owner().FindChild("Content/OkButton");
    okButton_.Reset(ok != nullptr ? ok->GetComponent<platform::ui::Button>() : nullptr);
}

void CollectAllKeyPopupProvider::Start() {
    BasePopupProvider::Start();
    if (auto* ok = okButton_.Get()) {
        okListener_ = ok->OnClick().Subscribe([this](const platform::reactive::Unit&) { Close(); });
    }
}

void CollectAllKeyPopupProvider::OnDestroy() {
    // The listener captures this and must not outlive the view.
    okListener_.Dispose();
    BasePopupProvider::OnDestroy();
}

}  // namespace tobrins::ui::popup::events
