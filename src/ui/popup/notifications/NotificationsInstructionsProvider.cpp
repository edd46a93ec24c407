/*
 * Builds the notification help popup, wires its ok button and turns the two ways out of it into
 * true or false. Build names the parts, and PopupAwake finds them again under Content.
 * ShowAppSettingsStream uses the button found there, so it must be called after PopupAwake, or the
 * ok answer is left out.
 */
#include "ui/popup/notifications/NotificationsInstructionsProvider.h"

#include <string>
#include <vector>

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/Merge.h"
#include "platform/ui/Button.h"
#include "ui/popup/commonpopups/PopupViewParts.h"

namespace tobrins::ui::popup::notifications {

void NotificationsInstructionsProvider::Build(platform::engine::GameObject& root) {
    platform::engine::GameObject& content = BuildFrame(root, 0.4f);
    commonpopups::parts::Text(content, "Header", 160.0f, 60.0f, "NotificationPopup_Title");
    // Gets no text key here; PopupAwake sets InstructionsToken on it.
    commonpopups::parts::Text(content, "Instructions", 20.0f, 200.0f);
    commonpopups::parts::LabelledButton(content, "OkButton", 0.0f, -160.0f, "NotificationPopup_GoToSettings");
    root.AddComponent<NotificationsInstructionsProvider>();
}

void NotificationsInstructionsProvider::PopupAwake() {
    platform::engine::GameObject* ok = Owner().FindChild("Content/OkButton");
    // A missing button is logged and leaves okButton_ empty; the popup then has only its close
    // button to answer with.
    okButton_.Reset(ok != nullptr ? ok->GetComponent<platform::ui::Button>() : nullptr);
    if (!okButton_) {
        platform::log::Logger::Error("Popups> {} has no ok button", ViewType);
    } else {
        okButton_->OnClick().Subscribe([this] { OnOkButtonClick(); }).AddTo(Owner());
    }
    instructions_.Reset(commonpopups::parts::LocaleAt(Owner(), "Content/Instructions", ViewType));
    if (auto* text = instructions_.Get()) {
        text->SetNewToken(InstructionsToken);
    }
}

// Both buttons go dead with the first ok, because the close button feeds the same stream and could
// otherwise add a false after the true while the popup closes.
void NotificationsInstructionsProvider::OnOkButtonClick() {
    Close();
    for (platform::ui::Button* button : {okButton_.Get(), CloseButton()}) {
        if (button != nullptr) {
            button->SetInteractable(false);
        }
    }
}

// Maps each button that exists to a fixed value and merges them, so a missing one simply adds no
// source.
platform::reactive::Observable<bool> NotificationsInstructionsProvider::ShowAppSettingsStream() const {
    std::vector<platform::reactive::Observable<bool>> answers;
    if (const auto* close = CloseButton()) {
        answers.push_back(close->OnClick().Select([](const platform::reactive::Unit&) { return false; }));
    }
    if (const auto* ok = okButton_.Get()) {
        answers.push_back(ok->OnClick().Select([](const platform::reactive::Unit&) { return true; }));
    }
    return platform::reactive::Merge(std::move(answers));
}

}  // namespace tobrins::ui::popup::notifications
