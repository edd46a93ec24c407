/*
 * A chest in rock that differs from its base only in the entity type and the visual type it
 * reports. Its description adds no fields of its own and takes the rest from ChestInRock through
 * Base.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include "field/ChestInRock.h"

namespace tobrins::field {

class ForgedChestInRock : public ChestInRock {
public:
    common::EntityType EntityType() const override { return common::EntityType::ForgedChestInRock; }
    common::ChestVisualType VisualType() const override { return common::ChestVisualType::Forged; }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ForgedChestInRock>& type) {
        type.Name("ForgedChestInRock").Tag("Runtime.Entities.ForgedChestInRock, Runtime").Base<ChestInRock>();
    }
};

}  // namespace tobrins::field

#include "field/EntityClasses.h"

TOBRINS_REFLECT_EXTERN(tobrins::field::ForgedChestInRock)
