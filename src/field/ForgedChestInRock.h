#pragma once

#include "platform/reflect/ExternType.h"

#include "field/ChestInRock.h"

namespace tobrins::field {

class ForgedChestInRock : public ChestInRock {
public:
    field::EntityType EntityType() const override { return field::EntityType::ForgedChestInRock; }
    meta::chests::ChestVisualType VisualType() const override {
        return meta::chests::ChestVisualType::Forged;
    }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ForgedChestInRock>& type) {
        type.Name("ForgedChestInRock").Tag("Runtime.Entities.ForgedChestInRock, Runtime").Base<ChestInRock>();
    }
};

}  // namespace tobrins::field

#include "field/EntityClasses.h"

TOBRINS_REFLECT_EXTERN(tobrins::field::ForgedChestInRock)
