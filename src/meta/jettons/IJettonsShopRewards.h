#pragma once

#include "meta/rewards/UniversalRewardConfig.h"

namespace tobrins::meta::jettons {

// Pays a jettons shop reward and shows its reward popup.
class IJettonsShopRewards {
public:
    virtual ~IJettonsShopRewards() = default;

    // Pays now (the popup may follow later); false when nothing could be paid.
    virtual bool Give(const rewards::UniversalRewardConfig& reward, bool useTimePotionNow) = 0;
};

}  // namespace tobrins::meta::jettons
