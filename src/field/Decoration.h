#pragma once

#include "platform/reflect/ExternType.h"

#include "field/DecorationType.h"
#include "field/Entity.h"

namespace tobrins::field {

// Scenery; it blocks the cells it stands on, and may stand on the wall ring.
class Decoration : public Entity {
public:
    common::EntityType EntityType() const override { return common::EntityType::Decoration; }

    DecorationType Type() const { return type_; }
    void SetType(DecorationType type) { type_ = type; }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<Decoration>& type) {
        type.Name("Decoration")
            .Tag("Runtime.Entities.Decoration, Runtime")
            .Base<Entity>()
            .Field("Type", &Decoration::type_);
    }

private:
    DecorationType type_ = DecorationType::Undefined;
};

}  // namespace tobrins::field

#include "field/EntityClasses.h"

TOBRINS_REFLECT_EXTERN(tobrins::field::Decoration)
