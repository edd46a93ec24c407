#pragma once

#include <string>

#include "promotions/ITrigger.h"

namespace tobrins::promotions {

struct PromotionParametersConfig;

// The trigger object of a standard trigger pair.
class IPromotionTrigger : public ITrigger<PromotionParametersConfig> {
public:
    // The text form used in logs: the class name and its braces.
    virtual std::string ToString() const = 0;
};

}  // namespace tobrins::promotions
