/*
 * Defines the silver variant of ChestInRock, which differs from its base only in the entity type,
 * the visual type and the reflected name and tag.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include "field/ChestInRock.h"

namespace tobrins::field {

class SilverChestInRock : public ChestInRock {
public:
    common::EntityType EntityType() const override { return common::EntityType::SilverChestInRock; }
    common::ChestVisualType VisualType() const override { return common::ChestVisualType::Silver; }

    // Being a template, the body is instantiated only where it is used.
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<SilverChestInRock>& type) {
        type.Name("SilverChestInRock").Tag("Runtime.Entities.SilverChestInRock, Runtime").Base<ChestInRock>();
    }
};

}  // namespace tobrins::field

#include "field/EntityClasses.h"

TOBRINS_REFLECT_EXTERN(tobrins::field::SilverChestInRock)
