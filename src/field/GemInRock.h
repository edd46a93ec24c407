/*
 * A resource-bearing rock kind that adds only its entity type and reflection entry; everything
 * else comes from the base.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include "field/ResourceInRock.h"

namespace tobrins::field {

// Rock that hides gems.
class GemInRock : public ResourceInRock {
public:
    common::EntityType EntityType() const override { return common::EntityType::GemInRock; }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<GemInRock>& type) {
        // The base is stated here separately from the class declaration, so a change to one needs
        // the other.
        type.Name("GemInRock").Tag("Runtime.Entities.GemInRock, Runtime").Base<ResourceInRock>();
    }
};

}  // namespace tobrins::field

#include "field/EntityClasses.h"

TOBRINS_REFLECT_EXTERN(tobrins::field::GemInRock)
