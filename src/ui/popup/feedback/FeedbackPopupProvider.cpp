/*
 * Creates the form's objects, finds its parts again at run time and turns clicks on the send
 * button into records of the form's content. The object names used in Build and the paths in
 * PopupAwake have to match, as a mismatch shows up only as a logged error and a null part.
 */
#include "ui/popup/feedback/FeedbackPopupProvider.h"

#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "ui/popup/commonpopups/PopupViewParts.h"
#include "ui/popup/feedback/FeedbackButton.h"
#include "ui/popup/feedback/FeedbackDropdownField.h"
#include "ui/popup/feedback/FeedbackInputField.h"

namespace tobrins::ui::popup::feedback {
namespace feedback_popup_provider {

// Logs a missing object or component and returns null instead of stopping; FeedbackPopupController
// closes a form that lacks a part.
template <typename T>
T* PartAt(platform::engine::GameObject& root, std::string_view path) {
    platform::engine::GameObject* child = root.FindChild(path);
    T* part = child != nullptr ? child->GetComponent<T>() : nullptr;
    if (part == nullptr) {
        platform::log::Logger::Error("Popups> {} has no part at \"{}\"", FeedbackPopupProvider::ViewType,
                                     path);
    }
    return part;
}

}  // namespace feedback_popup_provider

void FeedbackPopupProvider::Build(platform::engine::GameObject& root) {
    platform::engine::GameObject& content = BuildFrame(root, 0.7f);
    commonpopups::parts::Text(content, "Header", 440.0f, 70.0f, "ContactUs_Title");
    FeedbackInputField::Build(content, "Name", 330.0f, 70.0f, "ContactUs_NamePlaceholder", false);
    FeedbackInputField::Build(content, "Email", 240.0f, 70.0f, "ContactUs_EmailPlaceholder", false);
    FeedbackDropdownField::Build(content, "Theme", 150.0f);
    FeedbackInputField::Build(content, "Message", -40.0f, 260.0f, "ContactUs_MessagePlaceholder", true);
    FeedbackButton::Build(content, "Send", -260.0f);
    // Added after the children, so that the paths PopupAwake looks up already exist.
    root.AddComponent<FeedbackPopupProvider>();
}

void FeedbackPopupProvider::PopupAwake() {
    using feedback_popup_provider::PartAt;
    name_.Reset(PartAt<FeedbackInputField>(Owner(), "Content/Name"));
    email_.Reset(PartAt<FeedbackInputField>(Owner(), "Content/Email"));
    message_.Reset(PartAt<FeedbackInputField>(Owner(), "Content/Message"));
    dropdown_.Reset(PartAt<FeedbackDropdownField>(Owner(), "Content/Theme"));
    button_.Reset(PartAt<FeedbackButton>(Owner(), "Content/Send"));
}

// A missing part yields an empty string, which IsValid in the controller refuses.
FeedbackData FeedbackPopupProvider::CurrentData() const {
    FeedbackData data;
    data.Name = name_ ? name_->Text() : std::string();
    data.Email = email_ ? email_->Text() : std::string();
    data.Message = message_ ? message_->Text() : std::string();
    data.Theme = dropdown_ ? dropdown_->GetTheme() : std::string();
    return data;
}

platform::reactive::Observable<FeedbackData> FeedbackPopupProvider::SendMessageStream() const {
    if (!button_) {
        return {};
    }
    // The fields are read at each click, not at subscription. The lambda holds a plain this, so a
    // subscription must not outlive the popup; the controller ties its own to the popup's object.
    return button_->SendMessageStream().Select(
        [this](const platform::reactive::Unit&) { return CurrentData(); });
}

}  // namespace tobrins::ui::popup::feedback
