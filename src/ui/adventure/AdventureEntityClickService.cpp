/*
 * Bridges the field's pointer events to a stream of cell identities. Initialize registers three
 * handlers that share the armed_ flag; the release handler resolves the pointer position through
 * picker_ and publishes to clicks_. Dispose removes the handlers again, and the destructor calls
 * it.
 */
#include "ui/adventure/AdventureEntityClickService.h"

#include <utility>

#include "field/view/CameraService.h"
#include "field/view/IInputEvents.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/PointerEventData.h"
#include "platform/world/Collider.h"
#include "ui/adventure/ResourceInStoneVisual.h"

namespace tobrins::ui::adventure {

// The camera is captured by reference, so it has to outlive this service.
AdventureEntityClickService::AdventureEntityClickService(field::view::IInputEvents& events,
                                                         const field::view::CameraService& camera)
    : AdventureEntityClickService(events, [&camera](platform::ui::Vector2 position) {
          platform::world::Collider* collider = nullptr;
          return camera.TryGetCollider(position, collider) ? collider : nullptr;
      }) {}

AdventureEntityClickService::AdventureEntityClickService(field::view::IInputEvents& events, Picker picker)
    : events_(events), picker_(std::move(picker)) {}

AdventureEntityClickService::~AdventureEntityClickService() {
    Dispose();
}

void AdventureEntityClickService::Initialize() {
    // downToken_ stands for all three registrations. Registering twice would overwrite the tokens
    // and leave the first handlers impossible to remove.
    if (downToken_ != platform::reactive::Event<>::kNoToken) {
        return;
    }
    downToken_ = events_.PointerDown().Add([this](const platform::ui::PointerEventData&) { armed_ = true; });
    dragToken_ = events_.BeginDrag().Add([this](const platform::ui::PointerEventData&) { armed_ = false; });
    upToken_ = events_.PointerUp().Add(
        [this](const platform::ui::PointerEventData& data) { OnPointerUp(data.position); });
}

void AdventureEntityClickService::Dispose() {
    if (downToken_ == platform::reactive::Event<>::kNoToken) {
        return;
    }
    events_.PointerDown().Remove(downToken_);
    events_.BeginDrag().Remove(dragToken_);
    events_.PointerUp().Remove(upToken_);
    // With the tokens reset, a second Dispose does nothing and Initialize can register again.
    downToken_ = dragToken_ = upToken_ = platform::reactive::Event<>::kNoToken;
    armed_ = false;
}

void AdventureEntityClickService::OnPointerUp(platform::ui::Vector2 position) {
    if (!armed_) {
        return;
    }
    // Used up before the checks below, so a tap made while disabled cannot arm a later release.
    armed_ = false;
    if (!isEnabled_ || !picker_) {
        return;
    }
    platform::world::Collider* collider = picker_(position);
    if (collider == nullptr) {
        return;
    }
    const auto* cell = collider->Owner().GetComponent<ResourceInStoneVisual>();
    if (cell == nullptr) {
        return;
    }
    clicks_.OnNext(tobrins::adventure::EntityInfo{cell->ZoneIndex(), cell->LocalId()});
}

}  // namespace tobrins::ui::adventure
