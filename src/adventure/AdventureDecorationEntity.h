/*
 * Adds a scenery piece to the base map entity and describes that one extra field to the reflection
 * system, on top of the base's own.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include "adventure/AdventureDecorationType.h"
#include "adventure/BaseAdventureEntity.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::adventure {

// A piece of scenery of an adventure zone; no rule reads its state.
class AdventureDecorationEntity : public BaseAdventureEntity {
public:
    // Set here so that a default-constructed object already carries the entity type of its class.
    AdventureDecorationEntity() { EntityType = common::EntityType::Decoration; }

    AdventureDecorationType DecorationType = AdventureDecorationType::Deco_1_1_1;

    // As a template, the body is instantiated only where Describe is used.
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<AdventureDecorationEntity>& type) {
        type.Name("AdventureDecorationEntity")
            .Tag("Runtime.Adventure.Data.AdventureDecorationEntity, Runtime")
            .Base<BaseAdventureEntity>()
            .Field("DecorationType", &AdventureDecorationEntity::DecorationType);
    }
};

}  // namespace tobrins::adventure

TOBRINS_REFLECT_EXTERN(tobrins::adventure::AdventureDecorationEntity)
