/*
 * A chest rock told apart by two constant answers, its entity type and its visual type, and
 * registered for reflection under its own name.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include "field/ChestInRock.h"

namespace tobrins::field {

class GoldChestInRock : public ChestInRock {
public:
    common::EntityType EntityType() const override { return common::EntityType::GoldChestInRock; }
    // IConcreteRewardFromRockFillProvider draws the chest id from those configured for this visual
    // kind.
    common::ChestVisualType VisualType() const override { return common::ChestVisualType::Golden; }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<GoldChestInRock>& type) {
        type.Name("GoldChestInRock").Tag("Runtime.Entities.GoldChestInRock, Runtime").Base<ChestInRock>();
    }
};

}  // namespace tobrins::field

#include "field/EntityClasses.h"

TOBRINS_REFLECT_EXTERN(tobrins::field::GoldChestInRock)
