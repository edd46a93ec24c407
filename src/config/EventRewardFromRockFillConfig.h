#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// The keys and crowns that rock gives in a live event.
struct EventRewardFromRockFillConfig {
    // The keys in a key rock.
    std::int32_t KeyInRock = 0;
    // The crowns in a crown rock.
    std::string CrownInRockFormula;
    // The crowns of a random drop from plain rock, and that drop's chance.
    std::string RandomDropCrownFormula;
    float RandomCrownDropChance = 0.0f;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<EventRewardFromRockFillConfig>& type) {
        using C = EventRewardFromRockFillConfig;
        type.Name("EventRewardFromRockFillConfig")
            .Field("KeyInRock", &C::KeyInRock, "concreteKeyInRock")
            .Field("CrownInRockFormula", &C::CrownInRockFormula, "crownInRockFormula")
            .Field("RandomDropCrownFormula", &C::RandomDropCrownFormula, "randomDropCrownFormula")
            .Field("RandomCrownDropChance", &C::RandomCrownDropChance, "randomCrownDropChance");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::EventRewardFromRockFillConfig)
