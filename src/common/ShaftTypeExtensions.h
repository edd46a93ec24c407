#pragma once

#include <cstdint>
#include <string>

#include "common/ShaftType.h"

namespace tobrins::common {

struct ShaftTypeExtensions {
    // "FirstShaft" ... "SeventeenthShaft"; empty (and an error logged) for an unknown value.
    static std::string LocaleToken(ShaftType shaftType);
    // The number analytics knows the shaft by (the smithy is 0); -1 for an unknown value.
    static std::int32_t ToAnalyticsId(ShaftType shaftType);
};

}  // namespace tobrins::common
