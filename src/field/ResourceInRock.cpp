#include "field/ResourceInRock.h"

#include "field/EntityClasses.h"

#include "platform/reflect/InstantiateType.h"

namespace tobrins::field {

void ResourceInRock::Describe(platform::reflect::TypeBuilder<ResourceInRock>& type) {
    type.Name("ResourceInRock").Base<FilledEntity>().Field("Value", &ResourceInRock::value_);
}

}  // namespace tobrins::field

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::field::ResourceInRock)
