/*
 * Keeps the count of input blockers and, after each Register or Unregister, reports the resulting
 * state and switches the touch catcher to match.
 */
#include "ui/root/UIBlockerService.h"

#include "platform/engine/GameObject.h"
#include "ui/root/UIBlockerRoot.h"
#include "ui/root/UIProvider.h"

namespace tobrins::ui {

UIBlockerService::UIBlockerService(const UIProvider& provider) : uiBlockRoot_(provider.UIBlockerRoot()) {}

void UIBlockerService::Register() {
    ++blockersCount_;
    Update();
}

void UIBlockerService::Unregister() {
    if (blockersCount_ > 0) {
        --blockersCount_;
    }
    Update();
}

void UIBlockerService::Update() {
    const bool isBlocked = IsBlocked();
    // Sent before the catcher is switched, and also when there is no catcher.
    updateStream_.OnNext(isBlocked);
    if (uiBlockRoot_ != nullptr && uiBlockRoot_->Root() != nullptr) {
        uiBlockRoot_->Root()->SetActive(isBlocked);
    }
}

}  // namespace tobrins::ui
