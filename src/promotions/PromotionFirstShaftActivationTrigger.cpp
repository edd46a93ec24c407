/*
 * Fits every config once at least one activation is counted; a count of 0 fits none.
 */
#include "promotions/PromotionFirstShaftActivationTrigger.h"

namespace tobrins::promotions {

bool PromotionFirstShaftActivationTrigger::IsTriggered(const PromotionParametersConfig& config) const {
    static_cast<void>(config);
    return countOfActivation_ > 0;
}

}  // namespace tobrins::promotions
