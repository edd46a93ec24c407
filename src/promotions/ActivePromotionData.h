#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>

#include "platform/reflect/TypeBuilder.h"
#include "promotions/BasePromotionData.h"

namespace tobrins::promotions {

// A running promotion: when it started, until when its timer runs, and when its next day mark is due.
// The HUD's offer buttons read the id and the end.
class ActivePromotionData : public BasePromotionData {
public:
    // Unix seconds of the server clock.
    std::int64_t StartPromotionTimestamp = 0;
    // Unix seconds; 0 or less when it never ends by time.
    std::int64_t EndPromotionTimestamp = 0;
    // Unix seconds at which the next day of the promotion is counted; 0 until the first count.
    std::int64_t DaysElapsedNextUpdateTimestamp = 0;

    const std::string& OfferId() const { return Id; }
    std::int64_t EndTimestamp() const { return EndPromotionTimestamp; }
    // Whether its time ran out before `now`; an entry without an end never runs out.
    bool HasExpiredBy(std::int64_t now) const {
        return EndPromotionTimestamp >= 1 && EndPromotionTimestamp < now;
    }

    friend bool operator==(const ActivePromotionData&, const ActivePromotionData&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ActivePromotionData>& type) {
        type.Name("ActivePromotionData")
            .Base<BasePromotionData>()
            .Field("StartPromotionTimestamp", &ActivePromotionData::StartPromotionTimestamp)
            .Field("EndPromotionTimestamp", &ActivePromotionData::EndPromotionTimestamp)
            .Field("DaysElapsedNextUpdateTimestamp", &ActivePromotionData::DaysElapsedNextUpdateTimestamp);
    }
};

}  // namespace tobrins::promotions

TOBRINS_REFLECT_EXTERN(tobrins::promotions::ActivePromotionData)
