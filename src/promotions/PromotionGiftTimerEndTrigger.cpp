/*
 * Fits a config whose GiftId equals the ended gift's id in full; partial matches do not count.
 */
#include "promotions/PromotionGiftTimerEndTrigger.h"

#include "promotions/PromotionParametersConfig.h"

namespace tobrins::promotions {

bool PromotionGiftTimerEndTrigger::IsTriggered(const PromotionParametersConfig& config) const {
    return config.GiftId == endedGift_;
}

}  // namespace tobrins::promotions
