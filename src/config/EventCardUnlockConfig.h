#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "common/ShaftType.h"
#include "common/ShaftTypeReflection.h"
#include "platform/json/OrderedMap.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// The cards of a live event that become available when a zone opens or a shaft is activated.
struct EventCardUnlockConfig {
    platform::json::OrderedMap<std::int32_t, std::vector<std::string>> ZoneUnlockCards;
    platform::json::OrderedMap<common::ShaftType, std::vector<std::string>> ShaftUnlockCards;

    // The card ids of that zone or shaft; empty when it unlocks none.
    const std::vector<std::string>& GetUnlockedCards(std::int32_t zone) const;
    const std::vector<std::string>& GetUnlockedCards(common::ShaftType shaftType) const;

    // The cards of every zone from 0 to `zone`, in zone order; whether there are any. The list is
    // filled also when the answer is false.
    bool TryGetAllUnlockedCards(std::int32_t zone, std::vector<std::string>& cardIds) const;
    // The cards of the shafts in the given order, repeats kept; whether there are any.
    bool TryGetAllUnlockedCards(std::span<const common::ShaftType> activatedShaftsType,
                                std::vector<std::string>& cardIds) const;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<EventCardUnlockConfig>& type) {
        type.Name("EventCardUnlockConfig")
            .Field("ZoneUnlockCards", &EventCardUnlockConfig::ZoneUnlockCards, "zoneUnlockCards")
            .Field("ShaftUnlockCards", &EventCardUnlockConfig::ShaftUnlockCards, "shaftUnlockCards");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::EventCardUnlockConfig)
