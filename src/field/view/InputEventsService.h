#pragma once

#include <memory>

#include "common/IInitializable.h"
#include "field/view/IInputEvents.h"
#include "field/view/InputEvents.h"
#include "platform/reactive/IDisposable.h"

namespace tobrins::field {
class Entity;
}

namespace tobrins::field::view {

class InputEntityProvider;
class InputEventsListener;

// Sends each gesture on the field to one of two hubs, decided by what the finger pressed: a
// gesture that starts on a draggable entity goes to the entity hub and never scrolls; any other
// scrolls the camera, and only a press that found a tappable entity still taps on release.
class InputEventsService final : public common::IInitializable<>, public platform::reactive::IDisposable {
public:
    InputEventsService(InputEventsListener& listener, const InputEntityProvider& inputUtil);
    InputEventsService(const InputEventsService&) = delete;
    InputEventsService& operator=(const InputEventsService&) = delete;

    void Initialize() override;
    void Dispose() override;

    IInputEvents& ScrollEvents() { return scrollEvents_; }
    IInputEvents& EntityEvents() { return entityEvents_; }
    IInputEvents& CurrentDragEvents();

    // The picks of the last press that are tappable and draggable.
    const std::shared_ptr<Entity>& ClickableEntity() const { return clickableEntity_; }
    const std::shared_ptr<Entity>& DraggableEntity() const { return draggableEntity_; }

private:
    using Token = IInputEvents::PointerEvent::Token;

    void OnInitializePotentialDrag(const platform::ui::PointerEventData& data);
    void OnBeginDrag(const platform::ui::PointerEventData& data);
    void OnEndDrag(const platform::ui::PointerEventData& data);
    void OnDrag(const platform::ui::PointerEventData& data);
    void OnPointerUp(const platform::ui::PointerEventData& data);
    void OnPointerDown(const platform::ui::PointerEventData& data);
    const InputEvents& DragRoute() const {
        return draggableEntity_ != nullptr ? entityEvents_ : scrollEvents_;
    }

    InputEvents scrollEvents_;
    InputEvents entityEvents_;
    InputEventsListener& inputEvents_;
    const InputEntityProvider& inputUtil_;
    std::shared_ptr<Entity> clickableEntity_;
    std::shared_ptr<Entity> draggableEntity_;
    Token tokens_[6] = {};
};

}  // namespace tobrins::field::view
