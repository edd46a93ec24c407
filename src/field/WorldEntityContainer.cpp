/*
 * Copies the container with its two node pointers as they are; OnCloned must then pass them
 * through the clone map.
 */
#include "field/WorldEntityContainer.h"

#include "platform/engine/CloneMap.h"

namespace tobrins::field {

std::unique_ptr<platform::engine::Behaviour> WorldEntityContainer::Clone() const {
    return std::make_unique<WorldEntityContainer>(*this);
}

void WorldEntityContainer::OnCloned(const platform::engine::CloneMap& map) {
    wallsContainer_ = map.Map(wallsContainer_);
    commonContainer_ = map.Map(commonContainer_);
}

}  // namespace tobrins::field
