/*
 * Keeps the pressed and interactable state of a control, and hands a press on a usable one to the
 * event system as the new selection.
 */
#include "platform/ui/Selectable.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerEventData.h"

namespace tobrins::platform::ui {

void Selectable::SetInteractable(bool interactable) {
    if (interactable_ == interactable) {
        return;
    }
    interactable_ = interactable;
    // Drops a press in progress, so IsPressed does not stay true on a disabled control; the
    // selection is left as it is.
    if (!interactable) {
        pressed_ = false;
    }
    OnInteractableChanged();
}

bool Selectable::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(Owner());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsInteractable()) {
        return;
    }
    pressed_ = true;
    EventSystem& events = eventData.eventSystem != nullptr ? *eventData.eventSystem : EventSystem::Current();
    events.SetSelectedGameObject(&Owner());
}

// Releases without asking IsInteractable, so a control disabled mid-press still lets go.
void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left) {
        pressed_ = false;
    }
}

}  // namespace tobrins::platform::ui
