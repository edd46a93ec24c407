#pragma once

#include "platform/reflect/ExternType.h"

#include "field/Resource.h"

namespace tobrins::field {

// A key of a live event on the floor.
class Key : public Resource {
public:
    common::EntityType EntityType() const override { return common::EntityType::Key; }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<Key>& type) {
        type.Name("Key").Tag("Runtime.Entities.Key, Runtime").Base<Resource>();
    }
};

}  // namespace tobrins::field

#include "field/EntityClasses.h"

TOBRINS_REFLECT_EXTERN(tobrins::field::Key)
