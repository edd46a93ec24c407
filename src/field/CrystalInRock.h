/*
 * A concrete rock class that differs from ResourceInRock only in the kind it reports and the name
 * it is described by.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include "field/ResourceInRock.h"

namespace tobrins::field {

// Rock that hides crystals.
class CrystalInRock : public ResourceInRock {
public:
    common::EntityType EntityType() const override { return common::EntityType::CrystalInRock; }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<CrystalInRock>& type) {
        // Base ties in the fields described by ResourceInRock; none are added here.
        type.Name("CrystalInRock").Tag("Runtime.Entities.CrystalInRock, Runtime").Base<ResourceInRock>();
    }
};

}  // namespace tobrins::field

#include "field/EntityClasses.h"

TOBRINS_REFLECT_EXTERN(tobrins::field::CrystalInRock)
