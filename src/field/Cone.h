/*
 * Gives cones their own entity type and reflection name on top of Resource, which lets the field
 * look them up by class; their behaviour is inherited.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include "field/Resource.h"

namespace tobrins::field {

// A cone on the floor.
class Cone : public Resource {
public:
    common::EntityType EntityType() const override { return common::EntityType::Cone; }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<Cone>& type) {
        type.Name("Cone").Tag("Runtime.Entities.Cone, Runtime").Base<Resource>();
    }
};

}  // namespace tobrins::field

#include "field/EntityClasses.h"

TOBRINS_REFLECT_EXTERN(tobrins::field::Cone)
