#pragma once

#include "platform/reflect/ExternType.h"

#include "adventure/BaseAdventureEntity.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::adventure {

// One cell of the adventure map, with the reward its type names hidden in stone.
class AdventureEntity : public BaseAdventureEntity {
public:
    // Its reward waits for the zone's premium pass.
    bool IsPremium = false;

    // A premium cell whose pass is bought is opened; every other state stays as it is.
    void OnClick() {
        if (State == AdventureEntityState::PremiumUnlocked) {
            State = AdventureEntityState::Excavated;
        }
    }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<AdventureEntity>& type) {
        type.Name("AdventureEntity")
            .Tag("Runtime.Adventure.Data.AdventureEntity, Runtime")
            .Base<BaseAdventureEntity>()
            .Field("IsPremium", &AdventureEntity::IsPremium);
    }
};

}  // namespace tobrins::adventure

TOBRINS_REFLECT_EXTERN(tobrins::adventure::AdventureEntity)
