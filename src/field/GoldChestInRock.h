#pragma once

#include "platform/reflect/ExternType.h"

#include "field/ChestInRock.h"

namespace tobrins::field {

class GoldChestInRock : public ChestInRock {
public:
    field::EntityType EntityType() const override { return field::EntityType::GoldChestInRock; }
    meta::chests::ChestVisualType VisualType() const override {
        return meta::chests::ChestVisualType::Golden;
    }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<GoldChestInRock>& type) {
        type.Name("GoldChestInRock").Tag("Runtime.Entities.GoldChestInRock, Runtime").Base<ChestInRock>();
    }
};

}  // namespace tobrins::field

#include "field/EntityClasses.h"

TOBRINS_REFLECT_EXTERN(tobrins::field::GoldChestInRock)
