/*
 * Builds the exit popup and runs its countdown. StartEndTimer stores the end date, Update then
 * calls RunTimer each frame until less than a second is left, and a cleared date is what stops it.
 * Exit presses pass through the popup's own subject, which the controller subscribes to.
 */
#include "ui/popup/events/ExitEventPopupProvider.h"

#include "common/ServerTime.h"
#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/popup/commonpopups/PopupViewParts.h"

namespace tobrins::ui::popup::events {

void ExitEventPopupProvider::Build(platform::engine::GameObject& root) {
    platform::engine::GameObject& content = BuildFrame(root, 0.4f);
    commonpopups::parts::Text(content, "Title", 150.0f, 60.0f, "ExitEventPopup_Title");
    commonpopups::parts::Text(content, "Timer", 40.0f, 60.0f, "ExitEventPopup_Timer");
    commonpopups::parts::LabelledButton(content, "ExitButton", 0.0f, -150.0f, "ExitEventPopup_Exit");
    root.AddComponent<ExitEventPopupProvider>();
}

void ExitEventPopupProvider::PopupAwake() {
    platform::engine::GameObject* exit = Owner().FindChild("Content/ExitButton");
    exitButton_.Reset(exit != nullptr ? exit->GetComponent<platform::ui::Button>() : nullptr);
    timerText_.Reset(commonpopups::parts::LocaleAt(Owner(), "Content/Timer", ViewType));
    // If the button is missing, the subject still exists, so subscribing to ExitClickStream works
    // but brings no presses.
    if (auto* button = exitButton_.Get()) {
        exitForward_ = button->OnClick().Subscribe(
            [this](const platform::reactive::Unit& unit) { exitClicked_.OnNext(unit); });
    }
}

void ExitEventPopupProvider::StartEndTimer(std::int64_t date) {
    timerDate_ = date;
    // Without this reset, a second start would first show the time that was left to the earlier
    // date.
    previousRemaining_.reset();
    RunTimer(date);
}

void ExitEventPopupProvider::RunTimer(std::int64_t date) {
    const std::int64_t remaining = date - tobrins::common::ServerTime::CurrentUtc();
    // With a date of 1000, the clock at 999 leaves 1 and the countdown goes on; at 1000 it leaves
    // 0, the date is cleared and the text keeps what it last showed.
    if (remaining < 1) {
        timerDate_.reset();
        return;
    }
    // The first call has nothing to show yet: with 90 and then 89 left, it only stores 90, and the
    // second call writes 90.
    if (previousRemaining_.has_value()) {
        if (auto* text = timerText_.Get()) {
            text->SetParams({tobrins::common::UILocale::GetAliquotTimeWithWords(*previousRemaining_, 2)});
        }
    }
    previousRemaining_ = remaining;
}

void ExitEventPopupProvider::Update() {
    BasePopupProvider::Update();
    if (timerDate_.has_value()) {
        RunTimer(*timerDate_);
    }
}

void ExitEventPopupProvider::OnDestroy() {
    timerDate_.reset();
    subscriptions_.Dispose();
    exitForward_.Dispose();
    BasePopupProvider::OnDestroy();
}

}  // namespace tobrins::ui::popup::events
