/*
 * Lays out the invitation popup and wires its four buttons. PopupAwake first binds the parts by
 * path and then subscribes to the click streams, which read those bindings. Three buttons pass
 * straight on to InviteFriendsImplementation, while the copy button fills the clipboard and
 * replays the "copied" notice. The version text is set from outside through SetVersion.
 */
#include "ui/popup/settings/InviteFriendsPopupProvider.h"

#include <string>

#include "common/UILocale.h"
#include "platform/device/Clipboard.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewBinder.h"
#include "platform/reactive/Disposable.h"
#include "platform/ui/Button.h"
#include "ui/popup/commonpopups/PopupViewParts.h"
#include "ui/popup/settings/InviteFriendsImplementation.h"

namespace tobrins::ui::popup::settings {

using platform::engine::GameObject;
namespace parts = commonpopups::parts;

void InviteFriendsPopupProvider::Build(GameObject& root) {
    GameObject& content = BuildFrame(root, 0.6f);
    parts::Text(content, "Header", 300.0f, 70.0f, "InviteFriendsPopup_Header");
    parts::LabelledButton(content, "SmsButton", -200.0f, 140.0f, "InviteFriendsPopup_Sms");
    parts::LabelledButton(content, "WatsappButton", 0.0f, 140.0f, "InviteFriendsPopup_Watsapp");
    parts::LabelledButton(content, "ShareButton", 200.0f, 140.0f, "InviteFriendsPopup_Share");
    parts::LabelledButton(content, "CopyButton", 0.0f, 20.0f, "InviteFriendsPopup_Copy");
    // Starts hidden, so the notice first appears after a copy.
    parts::Text(content, "CopiedAnimation", -70.0f, 50.0f, "InviteFriendsPopup_Copied")
        .Owner()
        .SetActive(false);
    parts::Text(content, "VersionLabel", -200.0f, 40.0f, "InviteFriendsPopup_Version");
    // Added last, when the parts that PopupAwake looks up already exist.
    root.AddComponent<InviteFriendsPopupProvider>();
}

void InviteFriendsPopupProvider::PopupAwake() {
    const platform::engine::ViewBinder binder(Owner(), std::string(ViewType));
    // The names under "Content" repeat those given in Build; renaming a part means changing both
    // places.
    smsButton_.Reset(&binder.Component<platform::ui::Button>("Content/SmsButton"));
    watsappButton_.Reset(&binder.Component<platform::ui::Button>("Content/WatsappButton"));
    copyButton_.Reset(&binder.Component<platform::ui::Button>("Content/CopyButton"));
    shareButton_.Reset(&binder.Component<platform::ui::Button>("Content/ShareButton"));
    versionLabel_.Reset(&binder.Component<tobrins::common::UILocale>("Content/VersionLabel"));
    copiedAnimation_ = binder.Child("Content/CopiedAnimation").Weak();

    // The subscriptions must follow the bindings above: a stream asked for while its button
    // reference is empty is an empty one, and the button would then do nothing. AddTo ties each
    // subscription to the popup's object, which matters most for the copy handler, as it captures
    // this.
    SmsClickStream().Subscribe([] { InviteFriendsImplementation::Sms(); }).AddTo(Owner());
    WatsappClickStream().Subscribe([] { InviteFriendsImplementation::Watsapp(); }).AddTo(Owner());
    ShareClickStream().Subscribe([] { InviteFriendsImplementation::Share(); }).AddTo(Owner());
    CopyClickStream()
        .Subscribe([this] {
            // The message is fetched at the click, not at awake, so the copied text is in the
            // language of that moment.
            platform::device::Clipboard::SetText(InviteFriendsImplementation::Message());
            // Replayed from its start on every copy.
            if (GameObject* animation = CopiedAnimation()) {
                // Turning it off first is what restarts it: after an earlier copy the object may
                // still be active, and activating it again alone would change nothing.
                animation->SetActive(false);
                animation->SetActive(true);
            }
        })
        .AddTo(Owner());
}

// The version becomes the parameter of the label's locale text. Before PopupAwake has bound the
// label the call does nothing and the version is not remembered, so set it after the popup has
// woken.
void InviteFriendsPopupProvider::SetVersion(std::string_view version) {
    if (tobrins::common::UILocale* label = versionLabel_.Get()) {
        label->SetParams({version});
    }
}

// The object can be marked destroyed while something still holds it, so a successful lock is not
// enough and the flag is checked too.
GameObject* InviteFriendsPopupProvider::CopiedAnimation() const {
    const auto animation = copiedAnimation_.lock();
    return animation != nullptr && !animation->IsDestroyed() ? animation.get() : nullptr;
}

InviteFriendsPopupProvider::Clicks InviteFriendsPopupProvider::SmsClickStream() const {
    // Without a button the caller gets a default stream instead of a null dereference; the other
    // three streams do the same.
    return smsButton_ ? smsButton_->OnClick() : Clicks{};
}
InviteFriendsPopupProvider::Clicks InviteFriendsPopupProvider::WatsappClickStream() const {
    return watsappButton_ ? watsappButton_->OnClick() : Clicks{};
}
InviteFriendsPopupProvider::Clicks InviteFriendsPopupProvider::CopyClickStream() const {
    return copyButton_ ? copyButton_->OnClick() : Clicks{};
}
InviteFriendsPopupProvider::Clicks InviteFriendsPopupProvider::ShareClickStream() const {
    return shareButton_ ? shareButton_->OnClick() : Clicks{};
}

}  // namespace tobrins::ui::popup::settings
