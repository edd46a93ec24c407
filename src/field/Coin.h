/*
 * Defines a Resource that adds no data of its own, only its entity type and the name and tag that
 * reflection uses for it.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include "field/Resource.h"

namespace tobrins::field {

// Coins on the floor.
class Coin : public Resource {
public:
    common::EntityType EntityType() const override { return common::EntityType::Coin; }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<Coin>& type) {
        type.Name("Coin").Tag("Runtime.Entities.Coin, Runtime").Base<Resource>();
    }
};

}  // namespace tobrins::field

#include "field/EntityClasses.h"

TOBRINS_REFLECT_EXTERN(tobrins::field::Coin)
