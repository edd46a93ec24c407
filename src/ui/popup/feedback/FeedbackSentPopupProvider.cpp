/*
 * Builds the popup's object tree, then finds the continue button in it on waking and exposes its
 * clicks. The name given in Build and the path used in PopupAwake must stay the same, since
 * nothing else links them.
 */
#include "ui/popup/feedback/FeedbackSentPopupProvider.h"

#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/ui/Button.h"
#include "ui/popup/commonpopups/PopupViewParts.h"

namespace tobrins::ui::popup::feedback {

void FeedbackSentPopupProvider::Build(platform::engine::GameObject& root) {
    platform::engine::GameObject& content = BuildFrame(root, 0.35f);
    commonpopups::parts::Text(content, "Header", 140.0f, 60.0f, "FeedbackSent_Title");
    commonpopups::parts::Text(content, "Description", 20.0f, 140.0f, "FeedbackSent_Description");
    commonpopups::parts::LabelledButton(content, "ContinueButton", 0.0f, -130.0f, "FeedbackSent_Continue");
    // Added after the children, so the button is in place when the component looks for it.
    root.AddComponent<FeedbackSentPopupProvider>();
}

void FeedbackSentPopupProvider::PopupAwake() {
    platform::engine::GameObject* button = Owner().FindChild("Content/ContinueButton");
    // Reset to null when the child or its Button is missing, which the check below logs.
    continueButton_.Reset(button != nullptr ? button->GetComponent<platform::ui::Button>() : nullptr);
    if (!continueButton_) {
        platform::log::Logger::Error("Popups> {} has no continue button", ViewType);
    }
}

platform::reactive::Observable<platform::reactive::Unit> FeedbackSentPopupProvider::ContinueButtonClicks()
    const {
    // A default stream stands in for a missing button, so the controller subscribes without
    // testing for one.
    return continueButton_ ? continueButton_->OnClick()
                           : platform::reactive::Observable<platform::reactive::Unit>();
}

}  // namespace tobrins::ui::popup::feedback
