/*
 * Differs from its base ResourceInRock only in the kind it reports and its reflected name.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include "field/ResourceInRock.h"

namespace tobrins::field {

// Rock that hides elixir.
class ElixirInRock : public ResourceInRock {
public:
    common::EntityType EntityType() const override { return common::EntityType::ElixirInRock; }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ElixirInRock>& type) {
        // The fields come from the base alone, as this class has none.
        type.Name("ElixirInRock").Tag("Runtime.Entities.ElixirInRock, Runtime").Base<ResourceInRock>();
    }
};

}  // namespace tobrins::field

#include "field/EntityClasses.h"

TOBRINS_REFLECT_EXTERN(tobrins::field::ElixirInRock)
