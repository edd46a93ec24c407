/*
 * Creates the popup's object tree and binds the view to it. Build names the children and
 * PopupAwake finds them again by path, so a renamed or moved child must change in both. The click
 * streams and setters work on the references bound there and belong after PopupAwake.
 */
#include "ui/popup/signin/SignInPopupProvider.h"

#include <utility>

#include "common/LocaleArgument.h"
#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewBinder.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "ui/popup/commonpopups/PopupViewParts.h"

namespace tobrins::ui::popup::signin {

namespace sign_in_popup_provider_detail {

// Puts an empty object at height y for a button to sit in at (0, 0). The position belongs to the
// container, and switching the container off takes the button with it.
platform::engine::GameObject& Container(platform::engine::GameObject& content, const char* name, float y) {
    platform::engine::GameObject& container = content.CreateChild(name);
    platform::ui::RectTransform::Of(container).SetAnchoredPosition({0.0f, y});
    return container;
}

}  // namespace sign_in_popup_provider_detail

void SignInPopupProvider::Build(platform::engine::GameObject& root) {
    namespace parts = commonpopups::parts;
    platform::engine::GameObject& content = BuildFrame(root, 0.55f);
    parts::Text(content, "Header", 260.0f, 60.0f, "AuthorizationPopup_Header");
    parts::LabelledButton(content, "FacebookButton", 0.0f, 120.0f, "SignInPopup_Facebook");
    parts::LabelledButton(sign_in_popup_provider_detail::Container(content, "AppleContainer", 20.0f),
                          "AppleButton", 0.0f, 0.0f, "SignInPopup_Apple");
    parts::LabelledButton(sign_in_popup_provider_detail::Container(content, "GoogleContainer", -80.0f),
                          "GoogleButton", 0.0f, 0.0f, "SignInPopup_Google");
    parts::Text(content, "BuildVersion", -220.0f, 40.0f, "SignInPopup_BuildVersion");
    // Added last, so that the children PopupAwake looks up already exist.
    root.AddComponent<SignInPopupProvider>();
}

void SignInPopupProvider::PopupAwake() {
    const platform::engine::ViewBinder binder(Owner());
    facebookButton_.Reset(&binder.Component<platform::ui::Button>("Content/FacebookButton"));
    appleButton_.Reset(&binder.Component<platform::ui::Button>("Content/AppleContainer/AppleButton"));
    googleButton_.Reset(&binder.Component<platform::ui::Button>("Content/GoogleContainer/GoogleButton"));
    // Weak, so the view does not keep a container alive after the scene lets it go.
    appleContainer_ = binder.Child("Content/AppleContainer").Weak();
    googleContainer_ = binder.Child("Content/GoogleContainer").Weak();
    buildVersion_.Reset(commonpopups::parts::LocaleAt(Owner(), "Content/BuildVersion", ViewType));
    // Apple shows only once the controller knows the platform offers it.
    SetAppleSignInAvailable(false);
    // Google has no availability switch like Apple's; its container is simply turned on at every
    // awakening.
    if (platform::engine::GameObject* google = GoogleContainer()) {
        google->SetActive(true);
    }
}

// Dereferences the button unchecked, as do the other two streams, so subscribing before PopupAwake
// has bound it is not allowed.
platform::reactive::Observable<platform::reactive::Unit> SignInPopupProvider::FbSignIn() const {
    return facebookButton_->OnClick();
}

platform::reactive::Observable<platform::reactive::Unit> SignInPopupProvider::AppleSignIn() const {
    return appleButton_->OnClick();
}

platform::reactive::Observable<platform::reactive::Unit> SignInPopupProvider::GoogleSignIn() const {
    return googleButton_->OnClick();
}

// Fills the label's one parameter and leaves its token alone. Without a label the version is
// dropped silently.
void SignInPopupProvider::SetBuildVersion(std::string version) {
    if (tobrins::common::UILocale* label = buildVersion_.Get()) {
        label->SetParams({tobrins::common::LocaleArgument(std::move(version))});
    }
}

void SignInPopupProvider::SetAppleSignInAvailable(bool isAvailable) {
    if (platform::engine::GameObject* apple = AppleContainer()) {
        apple->SetActive(isAvailable);
    }
}

// The shared pointer from lock() ends with this statement, so the result is valid only while
// something else owns the object: use it at once and do not store it. It is null before binding
// and after the container is gone.
platform::engine::GameObject* SignInPopupProvider::AppleContainer() const {
    return appleContainer_.lock().get();
}

platform::engine::GameObject* SignInPopupProvider::GoogleContainer() const {
    return googleContainer_.lock().get();
}

}  // namespace tobrins::ui::popup::signin
