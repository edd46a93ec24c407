#pragma once

#include <cstdint>

#include "ads/IAdsDoubleIncomeService.h"

namespace tobrins::balance {

// A live event has no doubled income: nothing is active, amounts stay as they are, no part of an
// absence counts as doubled and the multiplier is 1. Only the free-activation flag is kept.
class EventAdsDoubledIncomeService final : public ads::IAdsDoubleIncomeService {
public:
    EventAdsDoubledIncomeService() = default;

    std::int64_t GetAdsPassedSecondsInDowntime(std::int64_t /*passedSeconds*/) const override { return 0; }
};

}  // namespace tobrins::balance
