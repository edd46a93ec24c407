#include "field/Resource.h"

#include "field/EntityClasses.h"

#include "platform/reflect/InstantiateType.h"

namespace tobrins::field {

void Resource::Describe(platform::reflect::TypeBuilder<Resource>& type) {
    type.Name("Resource").Base<Entity>().Field("Value", &Resource::value_);
}

}  // namespace tobrins::field

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::field::Resource)
