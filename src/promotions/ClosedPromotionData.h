#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>

#include "platform/reflect/TypeBuilder.h"
#include "promotions/BasePromotionData.h"
#include "promotions/CloseReasonType.h"

namespace tobrins::promotions {

// A closed promotion: why and when it closed.
class ClosedPromotionData : public BasePromotionData {
public:
    ClosedPromotionData() = default;
    // Closed now, by the server clock.
    ClosedPromotionData(std::string id, CloseReasonType reason, std::string version);

    CloseReasonType CloseReason = CloseReasonType::TimerEnded;
    // Unix seconds of the server clock.
    std::int64_t ClosePromotionTimestamp = 0;

    friend bool operator==(const ClosedPromotionData&, const ClosedPromotionData&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ClosedPromotionData>& type) {
        type.Name("ClosedPromotionData")
            .Base<BasePromotionData>()
            .Field("CloseReason", &ClosedPromotionData::CloseReason)
            .Field("ClosePromotionTimestamp", &ClosedPromotionData::ClosePromotionTimestamp);
    }
};

}  // namespace tobrins::promotions

TOBRINS_REFLECT_EXTERN(tobrins::promotions::ClosedPromotionData)
