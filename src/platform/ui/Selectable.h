#pragma once

#include "platform/ui/ComponentRef.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/UiBehaviour.h"

namespace tobrins::platform::ui {

// The base of controls: something the player can use while it is interactable. A control is
// usable when its own flag is on, it is enabled on an active object, and no canvas group above
// forbids interaction. Pressing a usable control selects it in the EventSystem.
class Selectable : public UiBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    bool IsInteractable() const;

    // The graphic that shows the control's state (a backend tints it); optional.
    Graphic* TargetGraphic() const { return targetGraphic_.Get(); }
    void SetTargetGraphic(Graphic* graphic) { targetGraphic_.Reset(graphic); }

    // Held down by the primary pointer button since a press while usable.
    bool IsPressed() const { return pressed_; }
    bool IsSelected() const { return selected_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnSelect() override { selected_ = true; }
    void OnDeselect() override { selected_ = false; }

protected:
    Selectable() = default;
    // A copy starts released and unselected.
    Selectable(const Selectable& other)
        : UiBehaviour(other), interactable_(other.interactable_), targetGraphic_(other.targetGraphic_) {}

    void OnCloned(const engine::CloneMap& map) override { targetGraphic_.Remap(map); }

    virtual void OnInteractableChanged() {}

private:
    bool interactable_ = true;
    bool pressed_ = false;
    bool selected_ = false;
    ComponentRef<Graphic> targetGraphic_;
};

}  // namespace tobrins::platform::ui
