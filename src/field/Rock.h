#pragma once

#include "platform/reflect/ExternType.h"

#include "field/FilledEntity.h"

namespace tobrins::field {

// Plain rock: mined until filled, then replaced by a reward.
class Rock : public FilledEntity {
public:
    common::EntityType EntityType() const override { return common::EntityType::Rock; }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<Rock>& type) {
        type.Name("Rock").Tag("Runtime.Entities.Rock, Runtime").Base<FilledEntity>();
    }
};

}  // namespace tobrins::field

#include "field/EntityClasses.h"

TOBRINS_REFLECT_EXTERN(tobrins::field::Rock)
