/*
 * Asks the player about notifications and reports the choice as a stream of bool. Build names the
 * two answer buttons, and PopupAwake finds them and gives both the same click handler, which only
 * closes the popup. The answer itself comes from EnableNotificationsStream, which listens to the
 * same buttons and to the frame's close button. It reads the references set in PopupAwake, so it
 * has to be called after that.
 */
#include "ui/popup/notifications/NotificationsPermissionProvider.h"

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/Merge.h"
#include "platform/ui/Button.h"
#include "ui/popup/commonpopups/PopupViewParts.h"

namespace tobrins::ui::popup::notifications {
namespace notifications_permission_provider {

// Returns null both when the child is missing and when it has no Button, and logs the path in
// either case; callers need only check for null.
platform::ui::Button* ButtonAt(platform::engine::GameObject& root, std::string_view path) {
    platform::engine::GameObject* child = root.FindChild(path);
    auto* button = child != nullptr ? child->GetComponent<platform::ui::Button>() : nullptr;
    if (button == nullptr) {
        platform::log::Logger::Error("Popups> {} has no button at \"{}\"",
                                     NotificationsPermissionProvider::ViewType, path);
    }
    return button;
}

}  // namespace notifications_permission_provider

void NotificationsPermissionProvider::Build(platform::engine::GameObject& root) {
    platform::engine::GameObject& content = BuildFrame(root, 0.35f);
    commonpopups::parts::Text(content, "Header", 140.0f, 60.0f, "NotificationPopup_Title");
    commonpopups::parts::Text(content, "Description", 20.0f, 140.0f, "NotificationPopup_Description");
    // The two answers mirror each other around the centre, at -140 and 140.
    commonpopups::parts::LabelledButton(content, "NoButton", -140.0f, -130.0f, "NotificationPopup_No");
    commonpopups::parts::LabelledButton(content, "YesButton", 140.0f, -130.0f, "NotificationPopup_Yes");
    root.AddComponent<NotificationsPermissionProvider>();
}

void NotificationsPermissionProvider::PopupAwake() {
    using notifications_permission_provider::ButtonAt;
    noButton_.Reset(ButtonAt(Owner(), "Content/NoButton"));
    yesButton_.Reset(ButtonAt(Owner(), "Content/YesButton"));
    // A button that was not found is skipped, so the other one still works.
    for (platform::ui::Button* button : {noButton_.Get(), yesButton_.Get()}) {
        if (button != nullptr) {
            button->OnClick().Subscribe([this] { OnActionButtonClick(); }).AddTo(Owner());
        }
    }
}

// Does not need to know which button was clicked, as the stream carries the value.
void NotificationsPermissionProvider::OnActionButtonClick() {
    Close();
    // The first answer is the only one: a tap while the popup scales out reports nothing.
    for (platform::ui::Button* button : {noButton_.Get(), yesButton_.Get(), CloseButton()}) {
        if (button != nullptr) {
            button->SetInteractable(false);
        }
    }
}

platform::reactive::Observable<bool> NotificationsPermissionProvider::EnableNotificationsStream() const {
    std::vector<platform::reactive::Observable<bool>> answers;
    // The value is captured by copy because the Select function lives on in the stream after this
    // call ends; answers is captured by reference since it is used only during the call.
    auto answer = [&answers](const platform::ui::Button* button, bool value) {
        if (button != nullptr) {
            answers.push_back(
                button->OnClick().Select([value](const platform::reactive::Unit&) { return value; }));
        }
    };
    // Closing without an answer counts as a no: close and no give false, yes gives true.
    answer(CloseButton(), false);
    answer(noButton_.Get(), false);
    answer(yesButton_.Get(), true);
    return platform::reactive::Merge(std::move(answers));
}

}  // namespace tobrins::ui::popup::notifications
