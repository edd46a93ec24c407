#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>

#include "platform/reflect/TypeBuilder.h"
#include "promotions/MegaPromotionRewardState.h"

namespace tobrins::promotions {

// One saved bonus reward slot of a running mega promotion.
struct MegaPromotionRewardData {
    MegaPromotionRewardState State = MegaPromotionRewardState::Closed;
    // Unix seconds: when an Opening slot opens, when an Open or Claimed one opened; 0 for a slot
    // that never started.
    std::int64_t OpenEndTime = 0;

    // Whether the timer of an Opening slot ran out before `now`.
    bool IsOpen(std::int64_t now) const {
        return State == MegaPromotionRewardState::Opening && OpenEndTime != 0 && OpenEndTime < now;
    }

    friend bool operator==(const MegaPromotionRewardData&, const MegaPromotionRewardData&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<MegaPromotionRewardData>& type) {
        type.Name("MegaPromotionRewardData")
            .Field("State", &MegaPromotionRewardData::State)
            .Field("OpenEndTime", &MegaPromotionRewardData::OpenEndTime);
    }
};

}  // namespace tobrins::promotions

TOBRINS_REFLECT_EXTERN(tobrins::promotions::MegaPromotionRewardData)
