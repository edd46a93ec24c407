#include "field/ChestInRock.h"

#include "field/EntityClasses.h"

#include "platform/reflect/InstantiateType.h"

namespace tobrins::field {

void ChestInRock::Describe(platform::reflect::TypeBuilder<ChestInRock>& type) {
    type.Name("ChestInRock").Base<FilledEntity>();
}

}  // namespace tobrins::field

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::field::ChestInRock)
