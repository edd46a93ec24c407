#include "field/EntityClasses.h"

#include "platform/reflect/InstantiateType.h"

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::field::Entity)
TOBRINS_REFLECT_INSTANTIATE(tobrins::field::LevelEntity)
TOBRINS_REFLECT_INSTANTIATE(tobrins::field::FilledEntity)
TOBRINS_REFLECT_INSTANTIATE(tobrins::field::ResourceInRock)
TOBRINS_REFLECT_INSTANTIATE(tobrins::field::ChestInRock)
TOBRINS_REFLECT_INSTANTIATE(tobrins::field::Resource)
