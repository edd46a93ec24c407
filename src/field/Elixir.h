/*
 * Adds only its kind and its reflected name to Resource, which holds the rest.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include "field/Resource.h"

namespace tobrins::field {

// Elixir on the floor.
class Elixir : public Resource {
public:
    // Lets code holding a plain Entity tell elixir apart without a cast.
    common::EntityType EntityType() const override { return common::EntityType::Elixir; }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<Elixir>& type) {
        type.Name("Elixir").Tag("Runtime.Entities.Elixir, Runtime").Base<Resource>();
    }
};

}  // namespace tobrins::field

#include "field/EntityClasses.h"

TOBRINS_REFLECT_EXTERN(tobrins::field::Elixir)
