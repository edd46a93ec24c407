#pragma once

#include "platform/reflect/ExternType.h"

#include "field/Entity.h"

namespace tobrins::field {

// The level's cannon: barrels are shot onto the floor in front of it.
class Cannon : public Entity {
public:
    common::EntityType EntityType() const override { return common::EntityType::Cannon; }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<Cannon>& type) {
        type.Name("Cannon").Tag("Runtime.Entities.Cannon, Runtime").Base<Entity>();
    }
};

}  // namespace tobrins::field

#include "field/EntityClasses.h"

TOBRINS_REFLECT_EXTERN(tobrins::field::Cannon)
