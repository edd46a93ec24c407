/*
 * Publishes the reason a window closes, either from a direct Close call or from a task that waits
 * for the header button. Awake finds the button and Start launches the task that reads it, so
 * Awake has to run first. Both routes set the closed flag before they publish.
 */
#include "ui/window/BaseWindow.h"

#include <exception>
#include <string>

#include "common/ExceptionExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/task/FirstValueAsync.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace tobrins::ui::window {

void BaseWindow::Awake() {
    // Content set earlier is kept; otherwise the window's own rect serves.
    if (SafeAreaContent() == nullptr) {
        SetSafeAreaContent(&platform::ui::RectTransform::Of(Owner()));
    }
    if (platform::engine::GameObject* close = Owner().FindChild("Header/CloseButton")) {
        headerCloseButton_.Reset(close->GetComponent<platform::ui::Button>());
    }
}

void BaseWindow::Start() {
    closeTask_ = CloseTask();
}

void BaseWindow::OnDestroy() {
    disposable_.Clear();
    isDestroyed_ = true;
}

void BaseWindow::Close(WindowCloseReason reason) {
    // A failure to switch off input is only logged, so the reason below is still published to the
    // subscribers.
    try {
        SetIsInteractable(false);
    } catch (...) {
        tobrins::common::ExceptionExtensions::LogTobrinsException(
            tobrins::common::ExceptionExtensions::AddData(std::current_exception(), "WindowType",
                                                          std::string(WindowType())),
            "Close window error.");
    }
    // Set first, so a subscriber that reads IsClosed while handling the reason sees true.
    isClosed_ = true;
    closeStream_.OnNext(reason);
    isDestroyed_ = true;
}

void BaseWindow::SetIsInteractable(bool isInteractable) {
    if (Owner().IsDestroyed()) {
        return;
    }
    auto* group = Owner().GetComponent<platform::ui::CanvasGroup>();
    // The group is added on first use, so a template need not carry one.
    if (group == nullptr) {
        group = &Owner().AddComponent<platform::ui::CanvasGroup>();
    }
    group->SetInteractable(isInteractable);
}

void BaseWindow::Show() {
    Owner().SetActive(true);
}

void BaseWindow::Hide() {
    Owner().SetActive(false);
}

platform::task::Task<> BaseWindow::CloseTask() {
    platform::ui::Button* close = headerCloseButton_.Get();
    // Without a header button the task ends here, leaving Close as the way to publish a reason.
    if (close == nullptr) {
        co_return;
    }
    const platform::task::CancellationToken destroyed = GetCancellationTokenOnDestroy();
    co_await platform::task::FirstValueAsync(close->OnClick(), destroyed);
    isClosed_ = true;
    closeStream_.OnNext(destroyed.IsCancellationRequested() ? WindowCloseReason::CancellationOnDestroy
                                                            : WindowCloseReason::CloseButtonClick);
}

}  // namespace tobrins::ui::window
