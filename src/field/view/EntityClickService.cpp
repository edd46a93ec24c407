/*
 * Arms on a press, disarms when a drag begins, and on release publishes the entity under the
 * pointer if still armed. Initialize and Dispose work as a pair and a repeated call does nothing;
 * after Dispose the service can be initialized again.
 */
#include "field/view/EntityClickService.h"

#include "field/Entity.h"
#include "field/IClickableEntity.h"
#include "field/view/InputEntityProvider.h"
#include "platform/ui/PointerEventData.h"

namespace tobrins::field::view {

EntityClickService::EntityClickService(IInputEvents& entityEvents, const InputEntityProvider& inputUtil)
    : entityEvents_(entityEvents), inputUtil_(inputUtil) {}

EntityClickService::~EntityClickService() {
    // The handlers hold a plain pointer to this service, so they must be off the hub before it
    // goes.
    Dispose();
}

void EntityClickService::Initialize() {
    if (isInitialized_) {
        return;
    }
    isInitialized_ = true;
    tokens_[0] = entityEvents_.PointerUp().Add(
        [this](const platform::ui::PointerEventData& data) { OnPointerUp(data); });
    tokens_[1] = entityEvents_.PointerDown().Add(
        [this](const platform::ui::PointerEventData&) { isReadyForClick_ = true; });
    tokens_[2] = entityEvents_.BeginDrag().Add(
        [this](const platform::ui::PointerEventData&) { isReadyForClick_ = false; });
}

void EntityClickService::Dispose() {
    if (!isInitialized_) {
        return;
    }
    isInitialized_ = false;
    entityEvents_.PointerUp().Remove(tokens_[0]);
    entityEvents_.PointerDown().Remove(tokens_[1]);
    entityEvents_.BeginDrag().Remove(tokens_[2]);
}

void EntityClickService::OnPointerUp(const platform::ui::PointerEventData& data) {
    if (!isReadyForClick_) {
        return;
    }
    // Cleared before the other checks, so a release ignored while taps are off leaves nothing
    // armed for a later one.
    isReadyForClick_ = false;
    // With taps off and a filter set the release goes on, but only the filter's entity passes
    // below.
    if (!isEnabled_ && filter_ == nullptr) {
        return;
    }
    const std::shared_ptr<Entity> entity =
        inputUtil_.GetEntityByScreenPosWithPriority<IClickableEntity, IClickableEntity>(data.position);
    if (entity == nullptr || (filter_ != nullptr && entity != filter_)) {
        return;
    }
    entityClick_.OnNext(entity);
}

}  // namespace tobrins::field::view
