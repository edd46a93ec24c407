#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <map>
#include <string>

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::promotions {

// How many auto-promotions started on each level and zone, and the card chosen for each offer that
// gives a specific card. Reading a count never changes the record.
struct AutoPromoData {
    // Level -> zone -> count.
    std::map<std::int32_t, std::map<std::int32_t, std::int32_t>> ReceivedAutoPromoData;
    // Promotion id -> card id.
    std::map<std::string, std::string> RequiredSpecificCardData;

    // The counts of every zone of the level added up.
    std::int32_t GetCountAutoPromoOnLevel(std::int32_t level) const;
    // 0 for a level or zone without a count.
    std::int32_t GetCountAutoPromoOnZone(std::int32_t level, std::int32_t zone) const;
    void SetNewAutoPromo(std::int32_t level, std::int32_t zone);

    friend bool operator==(const AutoPromoData&, const AutoPromoData&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<AutoPromoData>& type) {
        type.Name("AutoPromoData")
            .Field("ReceivedAutoPromoData", &AutoPromoData::ReceivedAutoPromoData)
            .Field("RequiredSpecificCardData", &AutoPromoData::RequiredSpecificCardData);
    }
};

}  // namespace tobrins::promotions

TOBRINS_REFLECT_EXTERN(tobrins::promotions::AutoPromoData)
