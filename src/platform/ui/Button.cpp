/*
 * Turns left-button pointer clicks into click events by way of Press, which stays silent while the
 * control is not interactable.
 */
#include "platform/ui/Button.h"

#include "platform/ui/PointerEventData.h"

namespace tobrins::platform::ui {

bool Button::Press() {
    if (!IsInteractable()) {
        return false;
    }
    clicks_.OnNext();
    return true;
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left) {
        Press();
    }
}

}  // namespace tobrins::platform::ui
