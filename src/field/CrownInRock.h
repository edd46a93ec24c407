/*
 * Adds only a kind and a reflected name to ResourceInRock, which supplies all other behaviour.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include "field/ResourceInRock.h"

namespace tobrins::field {

// Rock that hides crowns.
class CrownInRock : public ResourceInRock {
public:
    // Needed in each concrete class, since the version in Entity throws.
    common::EntityType EntityType() const override { return common::EntityType::CrownInRock; }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<CrownInRock>& type) {
        type.Name("CrownInRock").Tag("Runtime.Entities.CrownInRock, Runtime").Base<ResourceInRock>();
    }
};

}  // namespace tobrins::field

#include "field/EntityClasses.h"

TOBRINS_REFLECT_EXTERN(tobrins::field::CrownInRock)
