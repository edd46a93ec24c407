/*
 * A resource-bearing rock kind identified by a constant entity type and described to reflection as
 * derived from its C++ base.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include "field/ResourceInRock.h"

namespace tobrins::field {

// Rock that hides a key of a live event.
class KeyInRock : public ResourceInRock {
public:
    common::EntityType EntityType() const override { return common::EntityType::KeyInRock; }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<KeyInRock>& type) {
        type.Name("KeyInRock").Tag("Runtime.Entities.KeyInRock, Runtime").Base<ResourceInRock>();
    }
};

}  // namespace tobrins::field

#include "field/EntityClasses.h"

// Stands outside the namespace, hence the fully qualified class name.
TOBRINS_REFLECT_EXTERN(tobrins::field::KeyInRock)
