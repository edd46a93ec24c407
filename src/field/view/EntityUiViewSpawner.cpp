#include "field/view/EntityUiViewSpawner.h"

#include "field/Entity.h"

namespace tobrins::field::view {

void EntityUiViewSpawner::Add(const std::shared_ptr<Entity>& entity,
                              const std::shared_ptr<IEntityUiView>& view) {
    if (entity == nullptr || view == nullptr) {
        return;
    }
    Remove(*entity);
    ViewPair pair{entity, view};
    views_.insert_or_assign(entity.get(), pair);
    viewAdd_.OnNext(pair);
}

void EntityUiViewSpawner::Remove(const Entity& entity) {
    const auto found = views_.find(&entity);
    if (found == views_.end()) {
        return;
    }
    // Forgotten before the announcement, so a handler that looks it up finds none.
    const ViewPair pair = std::move(found->second);
    views_.erase(found);
    viewRemove_.OnNext(pair);
}

}  // namespace tobrins::field::view
