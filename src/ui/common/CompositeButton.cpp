/*
 * Merges the clicks of the listed buttons into one stream: Awake subscribes to each button that is
 * not null, and OnDestroy drops those subscriptions.
 */
#include "ui/common/CompositeButton.h"

#include "platform/engine/GameObject.h"
#include "platform/reactive/Disposable.h"
#include "platform/ui/Button.h"

namespace tobrins::ui::common {

void CompositeButton::Awake() {
    for (platform::ui::Button* button : Buttons) {
        if (button != nullptr) {
            button->OnClick().Subscribe([this] { clicks_.OnNext(); }).AddTo(subscriptions_);
        }
    }
}

void CompositeButton::OnDestroy() {
    // The click callbacks capture this, so they must not outlive the component.
    subscriptions_.Clear();
}

}  // namespace tobrins::ui::common
