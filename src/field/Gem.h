/*
 * A floor resource that adds to its base only the entity type it reports and its own reflection
 * entry.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include "field/Resource.h"

namespace tobrins::field {

// Gems on the floor.
class Gem : public Resource {
public:
    common::EntityType EntityType() const override { return common::EntityType::Gem; }

    // Being a template, the body is instantiated only when something uses it.
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<Gem>& type) {
        type.Name("Gem").Tag("Runtime.Entities.Gem, Runtime").Base<Resource>();
    }
};

}  // namespace tobrins::field

#include "field/EntityClasses.h"

TOBRINS_REFLECT_EXTERN(tobrins::field::Gem)
