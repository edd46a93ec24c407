#pragma once

#include <string>

#include "promotions/ILevelTrigger.h"
#include "promotions/ITrigger.h"

namespace tobrins::promotions {

class MegaPromotionConfig;

// The trigger carried on the mega promotions' stream.
class IMegaPromotionTrigger : public ITrigger<MegaPromotionConfig>, public ILevelTrigger {
public:
    // For the activation log.
    virtual std::string ToString() const = 0;
};

}  // namespace tobrins::promotions
