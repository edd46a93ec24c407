#pragma once

#include <cstdint>

namespace tobrins::common {

// The events that can start a promotion. Stored in configs by value: never renumber.
// Only the automatic trigger is declared so far; the promotion engine adds the others.
enum class PromotionTriggerType : std::int32_t {
    ShaftAutomateInability = 6,
};

}  // namespace tobrins::common
