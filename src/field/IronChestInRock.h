/*
 * A chest rock that reports fixed entity and visual types, with the rest inherited from its base
 * and a reflection entry of its own.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include "field/ChestInRock.h"

namespace tobrins::field {

class IronChestInRock : public ChestInRock {
public:
    common::EntityType EntityType() const override { return common::EntityType::IronChestInRock; }
    common::ChestVisualType VisualType() const override { return common::ChestVisualType::Iron; }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<IronChestInRock>& type) {
        // Both strings are literals, so renaming the C++ class leaves them unchanged.
        type.Name("IronChestInRock").Tag("Runtime.Entities.IronChestInRock, Runtime").Base<ChestInRock>();
    }
};

}  // namespace tobrins::field

#include "field/EntityClasses.h"

TOBRINS_REFLECT_EXTERN(tobrins::field::IronChestInRock)
