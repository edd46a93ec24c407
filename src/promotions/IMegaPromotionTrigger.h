#pragma once

#include "promotions/ILevelTrigger.h"
#include "promotions/ITrigger.h"

namespace tobrins::promotions {

class MegaPromotionConfig;

// The trigger carried on the mega promotions' stream.
class IMegaPromotionTrigger : public ITrigger<MegaPromotionConfig>, public ILevelTrigger {};

}  // namespace tobrins::promotions
