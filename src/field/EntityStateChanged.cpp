#include "field/EntityStateChanged.h"

#include "common/ServerTime.h"

namespace tobrins::field {

void EntityStateChanged::Dispatch(const std::shared_ptr<Entity>& entity) {
    Dispatch(entity, common::ServerTime::CurrentUtc());
}

void EntityStateChanged::Dispatch(const std::shared_ptr<Entity>& entity, std::int64_t changeTime) {
    changes_.OnNext(entity);
    timedChanges_.OnNext(TimedChange{entity, changeTime});
}

void EntityStateChanged::OnWorkerMerged(const std::shared_ptr<Entity>& worker) {
    merges_.OnNext(worker);
}

void EntityStateChanged::OnDynamiteUsed() {
    dynamites_.OnNext();
}

}  // namespace tobrins::field
