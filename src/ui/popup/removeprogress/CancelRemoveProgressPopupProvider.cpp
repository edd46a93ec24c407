/*
 * Lays out the countdown popup and gives its controller click streams and a label for the time
 * left. Build creates the named children, PopupAwake binds them by the same names, and only then
 * can the streams be taken, as they use the button references unchecked. The description is
 * treated as optional and is skipped when absent.
 */
#include "ui/popup/removeprogress/CancelRemoveProgressPopupProvider.h"

#include <algorithm>

#include "common/LocaleArgument.h"
#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewBinder.h"
#include "platform/ui/Button.h"
#include "ui/popup/commonpopups/PopupViewParts.h"

namespace tobrins::ui::popup::removeprogress {

void CancelRemoveProgressPopupProvider::Build(platform::engine::GameObject& root) {
    namespace parts = commonpopups::parts;
    platform::engine::GameObject& content = BuildFrame(root, 0.45f);
    parts::Text(content, "Header", 200.0f, 60.0f, "RestoreProgressPopup_HeaderText");
    parts::Text(content, "Description", 40.0f, 200.0f, "RestoreProgressPopup_Description");
    parts::LabelledButton(content, "CancelRequestButton", -200.0f, -160.0f, "RemoveProgressPopup_Cancel");
    parts::LabelledButton(content, "FeedbackButton", 200.0f, -160.0f, "RemoveProgressPopup_Support");
    // The game's start waits for a cancel: the popup cannot be closed any other way.
    if (platform::engine::GameObject* close = content.FindChild("CloseButton")) {
        close->SetActive(false);
    }
    // Added after the children, so that they exist whenever PopupAwake looks for them.
    root.AddComponent<CancelRemoveProgressPopupProvider>();
}

void CancelRemoveProgressPopupProvider::PopupAwake() {
    const platform::engine::ViewBinder binder(Owner());
    // The binder returns a reference, so there is no null case to handle here, unlike the locale
    // lookup below.
    cancelRequestButton_.Reset(&binder.Component<platform::ui::Button>("Content/CancelRequestButton"));
    feedbackButton_.Reset(&binder.Component<platform::ui::Button>("Content/FeedbackButton"));
    description_.Reset(commonpopups::parts::LocaleAt(Owner(), "Content/Description", ViewType));
}

platform::reactive::Observable<platform::reactive::Unit>
CancelRemoveProgressPopupProvider::CancelRequestButtonStream() const {
    return cancelRequestButton_->OnClick();
}

platform::reactive::Observable<platform::reactive::Unit>
CancelRemoveProgressPopupProvider::FeedbackButtonStream() const {
    return feedbackButton_->OnClick();
}

void CancelRemoveProgressPopupProvider::SetRemainingTime(std::int64_t seconds) {
    if (tobrins::common::UILocale* description = description_.Get()) {
        // Replaces the whole parameter list on every call. Negative input is raised to 0, so -3
        // reads the same as 0, while 3725 seconds is put in words as its hours and minutes. The
        // explicit template argument is needed because the literal 0 is an int and std::max wants
        // both types equal.
        description->SetParams({tobrins::common::LocaleArgument(
            tobrins::common::UILocale::GetAliquotTimeWithWords(std::max<std::int64_t>(0, seconds), 2))});
    }
}

}  // namespace tobrins::ui::popup::removeprogress
