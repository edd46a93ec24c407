#pragma once

#include "platform/reflect/ExternType.h"

#include "field/FilledEntity.h"
#include "field/IClickableEntity.h"

namespace tobrins::field {

// The way to the next level: filled like rock, then opened through its activate button.
class Portal : public FilledEntity, public IClickableEntity {
public:
    common::EntityType EntityType() const override { return common::EntityType::Portal; }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<Portal>& type) {
        type.Name("Portal").Tag("Runtime.Entities.Portal, Runtime").Base<FilledEntity>();
    }
};

}  // namespace tobrins::field

#include "field/EntityClasses.h"

TOBRINS_REFLECT_EXTERN(tobrins::field::Portal)
