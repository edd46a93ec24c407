/*
 * Lays out the deletion request popup and exposes the clicks of its two buttons. Build names the
 * children and PopupAwake binds them by those names, so a rename has to be made in both. The
 * streams need PopupAwake to have run first, since they use the bound buttons without a check.
 */
#include "ui/popup/removeprogress/RequestRemoveProgressPopupProvider.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ViewBinder.h"
#include "platform/ui/Button.h"
#include "ui/popup/commonpopups/PopupViewParts.h"

namespace tobrins::ui::popup::removeprogress {

void RequestRemoveProgressPopupProvider::Build(platform::engine::GameObject& root) {
    namespace parts = commonpopups::parts;
    platform::engine::GameObject& content = BuildFrame(root, 0.45f);
    parts::Text(content, "Header", 200.0f, 60.0f, "RestoreProgressPopup_HeaderText");
    parts::Text(content, "Description", 40.0f, 200.0f, "RemoveProgressPopup_RequestDescription");
    parts::LabelledButton(content, "RequestButton", -200.0f, -160.0f, "RemoveProgressPopup_Request");
    parts::LabelledButton(content, "AbortButton", 200.0f, -160.0f, "RemoveProgressPopup_Abort");
    // Comes after the children, so the component never exists without the buttons it binds.
    root.AddComponent<RequestRemoveProgressPopupProvider>();
}

void RequestRemoveProgressPopupProvider::PopupAwake() {
    const platform::engine::ViewBinder binder(Owner());
    // The binder hands out references, so the address stored here is not null.
    requestButton_.Reset(&binder.Component<platform::ui::Button>("Content/RequestButton"));
    abortButton_.Reset(&binder.Component<platform::ui::Button>("Content/AbortButton"));
}

platform::reactive::Observable<platform::reactive::Unit>
RequestRemoveProgressPopupProvider::RequestButtonStream() const {
    return requestButton_->OnClick();
}

platform::reactive::Observable<platform::reactive::Unit>
RequestRemoveProgressPopupProvider::AbortButtonStream() const {
    return abortButton_->OnClick();
}

}  // namespace tobrins::ui::popup::removeprogress
