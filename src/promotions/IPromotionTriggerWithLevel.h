#pragma once

#include "promotions/ILevelTrigger.h"
#include "promotions/IPromotionTrigger.h"

namespace tobrins::promotions {

// The trigger carried on the registration-and-level stream.
class IPromotionTriggerWithLevel : public IPromotionTrigger, public ILevelTrigger {};

}  // namespace tobrins::promotions
