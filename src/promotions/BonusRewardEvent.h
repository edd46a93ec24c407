#pragma once

#include <cstdint>
#include <string>

#include "promotions/MegaPromotionBonusRewardConfig.h"

namespace tobrins::promotions {

// One bonus reward of a mega promotion handed out for paying: the mega promotion, the reward's
// index and its config line, which the payer converts (the reward objects are the balance's).
struct BonusRewardEvent {
    std::string PromoId;
    std::int32_t Index = 0;
    MegaPromotionBonusRewardConfig Reward;

    friend bool operator==(const BonusRewardEvent&, const BonusRewardEvent&) = default;
};

}  // namespace tobrins::promotions
