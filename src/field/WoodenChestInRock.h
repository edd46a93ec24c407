/*
 * The wooden variant of a chest in rock: it answers with its own entity type and visual type and
 * takes everything else from ChestInRock. It has no state of its own and describes no further
 * fields.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include "field/ChestInRock.h"

namespace tobrins::field {

class WoodenChestInRock : public ChestInRock {
public:
    common::EntityType EntityType() const override { return common::EntityType::WoodenChestInRock; }
    common::ChestVisualType VisualType() const override { return common::ChestVisualType::Wooden; }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<WoodenChestInRock>& type) {
        type.Name("WoodenChestInRock").Tag("Runtime.Entities.WoodenChestInRock, Runtime").Base<ChestInRock>();
    }
};

}  // namespace tobrins::field

#include "field/EntityClasses.h"

TOBRINS_REFLECT_EXTERN(tobrins::field::WoodenChestInRock)
