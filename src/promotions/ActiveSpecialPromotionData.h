/*
 * Extends a running promotion with one counter and makes the whole comparable and reflected.
 * Describe takes the inherited fields from the base, so a field added here must also be listed
 * there to be reflected, while the defaulted comparison picks it up by itself.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>

#include "platform/reflect/TypeBuilder.h"
#include "promotions/ActivePromotionData.h"

namespace tobrins::promotions {

// A running special promotion, which also counts the level entries made while it runs.
class ActiveSpecialPromotionData : public ActivePromotionData {
public:
    std::int32_t CountEnteringOnLevelWithThisPromo = 0;

    // The base part is compared too, so equal counters alone are not enough.
    friend bool operator==(const ActiveSpecialPromotionData&, const ActiveSpecialPromotionData&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ActiveSpecialPromotionData>& type) {
        type.Name("ActiveSpecialPromotionData")
            .Base<ActivePromotionData>()
            .Field("CountEnteringOnLevelWithThisPromo",
                   &ActiveSpecialPromotionData::CountEnteringOnLevelWithThisPromo);
    }
};

}  // namespace tobrins::promotions

TOBRINS_REFLECT_EXTERN(tobrins::promotions::ActiveSpecialPromotionData)
