#pragma once

#include <memory>

#include "field/view/IInputEvents.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"

namespace tobrins::field {
class Entity;
class IClickableEntity;
}  // namespace tobrins::field

namespace tobrins::field::view {

class InputEntityProvider;

// Turns a press and release on the field without a drag into a tap on the tappable entity under
// the finger, and publishes that entity. The tutorial can restrict taps to one entity (Filter) or
// switch them off; a filter set lets its entity be tapped even while taps are off.
//
// It listens to the entity hub only, so a gesture that turned into a camera drag never reaches it
// again and gives no tap.
class EntityClickService {
public:
    EntityClickService(IInputEvents& entityEvents, const InputEntityProvider& inputUtil);
    EntityClickService(const EntityClickService&) = delete;
    EntityClickService& operator=(const EntityClickService&) = delete;
    ~EntityClickService();

    void Initialize();
    void Dispose();

    // The tapped entity; its pointer is the entity itself.
    platform::reactive::Observable<std::shared_ptr<Entity>> EntityClickStream() const { return entityClick_; }

    const std::shared_ptr<Entity>& Filter() const { return filter_; }
    void SetFilter(std::shared_ptr<Entity> filter) { filter_ = std::move(filter); }
    bool IsEnabled() const { return isEnabled_; }
    void SetIsEnabled(bool isEnabled) { isEnabled_ = isEnabled; }

private:
    void OnPointerUp(const platform::ui::PointerEventData& data);

    IInputEvents& entityEvents_;
    const InputEntityProvider& inputUtil_;
    platform::reactive::Subject<std::shared_ptr<Entity>> entityClick_;
    bool isReadyForClick_ = false;
    std::shared_ptr<Entity> filter_;
    bool isEnabled_ = true;
    IInputEvents::PointerEvent::Token tokens_[3] = {};
    bool isInitialized_ = false;
};

}  // namespace tobrins::field::view
