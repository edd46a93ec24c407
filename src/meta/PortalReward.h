/*
 * Holds the ids of the chests and cards of one portal's payout and maps them to their config keys.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <string>
#include <vector>

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::meta {

// What the portal of a level pays when it is opened.
struct PortalReward {
    std::vector<std::string> ChestIds;
    std::vector<std::string> CardIds;

    // Order and repeats count, as the vectors compare element by element: card ids {a, b} and {b,
    // a} are unequal.
    friend bool operator==(const PortalReward&, const PortalReward&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<PortalReward>& type) {
        type.Name("PortalReward")
            .Field("ChestIds", &PortalReward::ChestIds, "chestIds")
            .Field("CardIds", &PortalReward::CardIds, "cardIds");
    }
};

}  // namespace tobrins::meta

TOBRINS_REFLECT_EXTERN(tobrins::meta::PortalReward)
