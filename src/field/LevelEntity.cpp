#include "field/LevelEntity.h"

#include "field/EntityClasses.h"

#include "platform/reflect/InstantiateType.h"

namespace tobrins::field {

void LevelEntity::Describe(platform::reflect::TypeBuilder<LevelEntity>& type) {
    type.Name("LevelEntity").Base<Entity>().Field("Level", &LevelEntity::level_);
}

}  // namespace tobrins::field

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::field::LevelEntity)
