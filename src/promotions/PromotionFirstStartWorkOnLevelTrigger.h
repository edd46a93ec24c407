#pragma once

#include <cstdint>
#include <string>

#include "promotions/IPromotionTrigger.h"

namespace tobrins::promotions {

// Matches the promotions of a level once a tobrin first starts work on it.
class PromotionFirstStartWorkOnLevelTrigger final : public IPromotionTrigger {
public:
    // The 1-based level number.
    explicit PromotionFirstStartWorkOnLevelTrigger(std::int32_t levelOfFirstWork)
        : levelOfFirstWork_(levelOfFirstWork) {}

    bool IsTriggered(const PromotionParametersConfig& config) const override;
    std::string ToString() const override { return "PromotionFirstStartWorkOnLevelTrigger { }"; }

private:
    std::int32_t levelOfFirstWork_;
};

}  // namespace tobrins::promotions
