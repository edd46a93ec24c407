#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "field/Entity.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"

namespace tobrins::field {

// The field's hub for changed entities (filled, level, activation, automation, boost) and for two
// game events: a merge of tobrins and a spent dynamite.
class EntityStateChanged {
public:
    using TimedChange = std::pair<std::shared_ptr<Entity>, std::int64_t>;

    EntityStateChanged() = default;
    EntityStateChanged(const EntityStateChanged&) = delete;
    EntityStateChanged& operator=(const EntityStateChanged&) = delete;

    // The plain stream first, then the timed one with the game clock's now.
    void Dispatch(const std::shared_ptr<Entity>& entity);
    // The same with the moment of the change, which lies in the past while the mining catches up the
    // time the game was closed.
    void Dispatch(const std::shared_ptr<Entity>& entity, std::int64_t changeTime);
    // The tobrin whose level rose.
    void OnWorkerMerged(const std::shared_ptr<Entity>& worker);
    void OnDynamiteUsed();

    platform::reactive::Observable<std::shared_ptr<Entity>> EntityChangeStream() const { return changes_; }
    platform::reactive::Observable<TimedChange> EntityChangeWithTimeStream() const { return timedChanges_; }
    platform::reactive::Observable<std::shared_ptr<Entity>> WorkerMergedStream() const { return merges_; }
    platform::reactive::Observable<platform::reactive::Unit> DynamiteUsedStream() const { return dynamites_; }

private:
    platform::reactive::Subject<std::shared_ptr<Entity>> changes_;
    platform::reactive::Subject<TimedChange> timedChanges_;
    platform::reactive::Subject<std::shared_ptr<Entity>> merges_;
    platform::reactive::Subject<platform::reactive::Unit> dynamites_;
};

}  // namespace tobrins::field
