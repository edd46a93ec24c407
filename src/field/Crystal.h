/*
 * Adds only its kind and its reflected name; everything else comes from Resource.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include "field/Resource.h"

namespace tobrins::field {

// Crystals on the floor.
class Crystal : public Resource {
public:
    common::EntityType EntityType() const override { return common::EntityType::Crystal; }

    // Being a template, the body is instantiated only where something uses it.
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<Crystal>& type) {
        type.Name("Crystal").Tag("Runtime.Entities.Crystal, Runtime").Base<Resource>();
    }
};

}  // namespace tobrins::field

#include "field/EntityClasses.h"

TOBRINS_REFLECT_EXTERN(tobrins::field::Crystal)
