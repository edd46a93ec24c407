#pragma once

#include "platform/reflect/ExternType.h"

#include "field/ChestInRock.h"

namespace tobrins::field {

class SilverChestInRock : public ChestInRock {
public:
    field::EntityType EntityType() const override { return field::EntityType::SilverChestInRock; }
    meta::chests::ChestVisualType VisualType() const override {
        return meta::chests::ChestVisualType::Silver;
    }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<SilverChestInRock>& type) {
        type.Name("SilverChestInRock").Tag("Runtime.Entities.SilverChestInRock, Runtime").Base<ChestInRock>();
    }
};

}  // namespace tobrins::field

#include "field/EntityClasses.h"

TOBRINS_REFLECT_EXTERN(tobrins::field::SilverChestInRock)
