#include "field/EntityStateChanged.h"

#include <exception>

#include "common/ServerTime.h"
#include "platform/log/Logger.h"

namespace tobrins::field {

void EntityStateChanged::Dispatch(const std::shared_ptr<Entity>& entity) {
    Dispatch(entity, common::ServerTime::CurrentUtc());
}

void EntityStateChanged::Dispatch(const std::shared_ptr<Entity>& entity, std::int64_t changeTime) {
    // A failing listener must not stop the caller's frame (mining dispatches from its step), nor
    // keep the timed listeners from hearing of the change.
    try {
        changes_.OnNext(entity);
    } catch (const std::exception& error) {
        platform::log::Logger::Exception(error, "EntityStateChanged> a listener of the change failed");
    }
    timedChanges_.OnNext(TimedChange{entity, changeTime});
}

void EntityStateChanged::OnWorkerMerged(const std::shared_ptr<Entity>& worker) {
    merges_.OnNext(worker);
}

void EntityStateChanged::OnDynamiteUsed() {
    dynamites_.OnNext();
}

}  // namespace tobrins::field
