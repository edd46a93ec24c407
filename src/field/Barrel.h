#pragma once

#include "platform/reflect/ExternType.h"

#include <memory>
#include <utility>

#include "field/Entity.h"
#include "field/IClickableEntity.h"

namespace tobrins::field {

// A barrel on the floor; opening it puts the entity inside (a tobrin or a dynamite) in its place.
// The barrel owns its content until then.
class Barrel : public field::Entity, public IClickableEntity {
public:
    common::EntityType EntityType() const override { return common::EntityType::Barrel; }

    const std::shared_ptr<field::Entity>& Entity() const { return entity_; }
    void SetEntity(std::shared_ptr<field::Entity> entity) { entity_ = std::move(entity); }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<Barrel>& type) {
        type.Name("Barrel")
            .Tag("Runtime.Entities.Barrel, Runtime")
            .Base<field::Entity>()
            .Field("Entity", &Barrel::entity_);
    }

private:
    std::shared_ptr<field::Entity> entity_;
};

}  // namespace tobrins::field

#include "field/EntityClasses.h"

TOBRINS_REFLECT_EXTERN(tobrins::field::Barrel)
