#pragma once

#include "platform/reflect/ExternType.h"

#include "field/ChestInRock.h"

namespace tobrins::field {

class WoodenChestInRock : public ChestInRock {
public:
    field::EntityType EntityType() const override { return field::EntityType::WoodenChestInRock; }
    meta::chests::ChestVisualType VisualType() const override {
        return meta::chests::ChestVisualType::Wooden;
    }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<WoodenChestInRock>& type) {
        type.Name("WoodenChestInRock").Tag("Runtime.Entities.WoodenChestInRock, Runtime").Base<ChestInRock>();
    }
};

}  // namespace tobrins::field

#include "field/EntityClasses.h"

TOBRINS_REFLECT_EXTERN(tobrins::field::WoodenChestInRock)
