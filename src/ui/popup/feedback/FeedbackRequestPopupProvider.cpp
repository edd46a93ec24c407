/*
 * Builds the popup's object tree, then finds the button in it on waking and exposes its clicks.
 * The two steps agree only through child names: renaming LeaveFeedbackButton in Build means
 * changing the path in PopupAwake too.
 */
#include "ui/popup/feedback/FeedbackRequestPopupProvider.h"

#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/ui/Button.h"
#include "ui/popup/commonpopups/PopupViewParts.h"

namespace tobrins::ui::popup::feedback {

void FeedbackRequestPopupProvider::Build(platform::engine::GameObject& root) {
    platform::engine::GameObject& content = BuildFrame(root, 0.35f);
    commonpopups::parts::Text(content, "Header", 140.0f, 60.0f, "FeedbackRequest_Title");
    commonpopups::parts::Text(content, "Description", 20.0f, 140.0f, "FeedbackRequest_Description");
    commonpopups::parts::LabelledButton(content, "LeaveFeedbackButton", 0.0f, -130.0f,
                                        "FeedbackRequest_LeaveFeedback");
    // Added last, when the children that PopupAwake looks up already exist.
    root.AddComponent<FeedbackRequestPopupProvider>();
}

void FeedbackRequestPopupProvider::PopupAwake() {
    platform::engine::GameObject* button = Owner().FindChild("Content/LeaveFeedbackButton");
    leaveFeedbackButton_.Reset(button != nullptr ? button->GetComponent<platform::ui::Button>() : nullptr);
    // A missing child and a child without a Button both end here: the fault is logged and the
    // popup stays usable without the button.
    if (!leaveFeedbackButton_) {
        platform::log::Logger::Error("Popups> {} has no leave feedback button", ViewType);
    }
}

platform::reactive::Observable<platform::reactive::Unit> FeedbackRequestPopupProvider::LeaveFeedbackClicks()
    const {
    // Without a button the result is a default stream, so callers can subscribe without a check.
    return leaveFeedbackButton_ ? leaveFeedbackButton_->OnClick()
                                : platform::reactive::Observable<platform::reactive::Unit>();
}

}  // namespace tobrins::ui::popup::feedback
