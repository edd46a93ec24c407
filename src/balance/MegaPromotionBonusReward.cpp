#include "balance/MegaPromotionBonusReward.h"

#include <algorithm>

#include "common/ServerTime.h"

namespace tobrins::balance {

std::int64_t MegaPromotionBonusReward::TimeToOpen() const {
    return std::max<std::int64_t>(0, openEndTime_ - common::ServerTime::CurrentUtc());
}

}  // namespace tobrins::balance
