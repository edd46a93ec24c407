#pragma once

#include <cstdint>
#include <string>

#include "common/IntegersFormatter.h"

namespace tobrins::common {

struct IntExtensions {
    // The same short text as for a big amount of that value (see IntegersFormatter).
    static std::string ToReadable(std::int32_t value) { return IntegersFormatter::ToString(value); }
};

}  // namespace tobrins::common
