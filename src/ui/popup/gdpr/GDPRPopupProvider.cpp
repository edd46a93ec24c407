/*
 * Builds the consent popup and exposes the clicks of its two link buttons. PopupAwake binds the
 * buttons by the names Build gave them, and the click accessors dereference those bindings without
 * a test, so they may be called only after the popup has woken. Show and Destroy act on the whole
 * popup object.
 */
#include "ui/popup/gdpr/GDPRPopupProvider.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ViewBinder.h"
#include "platform/ui/Button.h"
#include "ui/popup/commonpopups/PopupViewParts.h"

namespace tobrins::ui::popup::gdpr {

GDPRPopupProvider& GDPRPopupProvider::Build(platform::engine::GameObject& root) {
    platform::engine::GameObject& content = BuildFrame(root, 0.5f);
    commonpopups::parts::Text(content, "Header", 220.0f, 60.0f, "GDPRPopup.Header");
    commonpopups::parts::Text(content, "Description", 60.0f, 240.0f, "GDPRPopup.Description");
    // The two buttons share a row, 200 to either side of the centre.
    commonpopups::parts::LabelledButton(content, "TermOfUseButton", -200.0f, -140.0f, "GDPRPopup.TermsOfUse");
    commonpopups::parts::LabelledButton(content, "PrivatePolicyButton", 200.0f, -140.0f,
                                        "GDPRPopup.PrivacyPolicy");
    return root.AddComponent<GDPRPopupProvider>();
}

void GDPRPopupProvider::PopupAwake() {
    const platform::engine::ViewBinder binder(Owner());
    // The binder hands back a reference, so there is no branch for a missing button here; both
    // paths must match the names in Build.
    termOfUseButton_.Reset(&binder.Component<platform::ui::Button>("Content/TermOfUseButton"));
    privatePolicyButton_.Reset(&binder.Component<platform::ui::Button>("Content/PrivatePolicyButton"));
}

platform::reactive::Observable<platform::reactive::Unit> GDPRPopupProvider::TermOfUseButtonPressed() const {
    return termOfUseButton_->OnClick();
}

platform::reactive::Observable<platform::reactive::Unit> GDPRPopupProvider::PrivatePolicyButtonPressed()
    const {
    return privatePolicyButton_->OnClick();
}

void GDPRPopupProvider::Show() {
    Owner().SetActive(true);
}

void GDPRPopupProvider::Destroy() {
    // The qualified name is needed: a plain Destroy would find this member function, which takes
    // no argument.
    platform::engine::Destroy(Owner());
}

}  // namespace tobrins::ui::popup::gdpr
