/*
 * Builds the template of the popup shown before the drive and runs its timed wait. Countdown
 * delays on the popup's own token, takes a canceled wait as a finished one and passes other
 * failures on.
 */
#include "vudovorav/view/VudovoravTimerPopup.h"

#include "platform/engine/GameObject.h"
#include "platform/task/Waits.h"
#include "ui/popup/commonpopups/PopupViewParts.h"

namespace tobrins::vudovorav::view {

namespace timerParts = ui::popup::commonpopups::parts;
using platform::task::Task;

void VudovoravTimerPopup::Build(platform::engine::GameObject& root) {
    platform::engine::GameObject& content = BuildFrame(root, 0.3f);
    if (platform::engine::GameObject* close = content.FindChild("CloseButton")) {
        close->SetActive(false);
    }
    timerParts::Text(content, "Title", 110.0f, 110.0f, TitleToken);
    timerParts::Text(content, "Hint", -60.0f, 160.0f, HintToken);
    root.AddComponent<VudovoravTimerPopup>();
}

platform::task::Task<> VudovoravTimerPopup::Countdown() {
    // Kept in the coroutine, so it can be asked after the wait without going through the popup.
    const auto token = Token();
    if (!token.IsCancellationRequested()) {
        Task<> wait = platform::task::Delay(CountdownSeconds, platform::task::DelayType::DeltaTime, token);
        std::exception_ptr canceled;
        // The exception is held until the token shows its kind: with the token canceled the wait
        // counts as over, otherwise it is rethrown and Close is not reached.
        try {
            co_await std::move(wait);
        } catch (...) {
            canceled = std::current_exception();
        }
        // Closed meanwhile (the popup is gone): the countdown is over all the same.
        if (canceled && !token.IsCancellationRequested()) {
            std::rethrow_exception(canceled);
        }
    }
    Close();
}

}  // namespace tobrins::vudovorav::view
