#include "adventure/BaseAdventureEntity.h"

#include "adventure/AdventureUtils.h"
#include "platform/reflect/InstantiateType.h"

namespace tobrins::adventure {

std::string BaseAdventureEntity::LocalId() const {
    return AdventureUtils::GridPositionToId(GridPosition);
}

}  // namespace tobrins::adventure

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::adventure::BaseAdventureEntity)
