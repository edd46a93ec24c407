#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <vector>

#include "common/ArrayExtensions.h"
#include "common/EntityType.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// The health of the keys and crowns hidden in a live event's rock, per entity level: element 0 is
// level 1, and levels beyond either end read the nearest element. Everything else takes its health
// from the mode's damage and health config.
class EventDamageAndHealthConfig {
public:
    std::vector<float> KeyInRockHealth;
    std::vector<float> CrownInRockHealth;

    // False, with 0, for a kind other than a key or crown in rock, or an empty list.
    bool TryGetHealth(common::EntityType kind, std::int32_t level, float& health) const {
        health = 0.0f;
        const std::vector<float>* values = nullptr;
        switch (kind) {
            case common::EntityType::KeyInRock:
                values = &KeyInRockHealth;
                break;
            case common::EntityType::CrownInRock:
                values = &CrownInRockHealth;
                break;
            default:
                return false;
        }
        if (values->empty()) {
            return false;
        }
        health = common::ArrayExtensions::GetValueClamped(*values, std::int64_t{level} - 1);
        return true;
    }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<EventDamageAndHealthConfig>& type) {
        type.Name("EventDamageAndHealthConfig")
            .Field("KeyInRockHealth", &EventDamageAndHealthConfig::KeyInRockHealth, "keyInRockHealth")
            .Field("CrownInRockHealth", &EventDamageAndHealthConfig::CrownInRockHealth, "crownInRockHealth");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::EventDamageAndHealthConfig)
