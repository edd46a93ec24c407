/*
 * Maps a shaft type to its locale token and analytics number through one table. Both look-ups go
 * through Find, which answers null for a value outside the table, and each picks its own fallback.
 */
#include "common/ShaftTypeExtensions.h"

#include <array>

#include "platform/log/Logger.h"

namespace tobrins::common {

namespace {

struct ShaftRow {
    const char* localeToken;
    std::int32_t analyticsId;
};

// Indexed by enum value, so the order must follow ShaftType. The analytics number is not simply
// value plus one: First (0) gives 1, Smithy (12) gives 0 and Thirteenth (13) gives 13.
constexpr std::array<ShaftRow, 18> kShaftRows{{
    {"FirstShaft", 1},
    {"SecondShaft", 2},
    {"ThirdShaft", 3},
    {"FourthShaft", 4},
    {"FifthShaft", 5},
    {"SixthShaft", 6},
    {"SeventhShaft", 7},
    {"EighthShaft", 8},
    {"NinthShaft", 9},
    {"TenthShaft", 10},
    {"EleventhShaft", 11},
    {"TwelfthShaft", 12},
    {"SmithyShaft", 0},
    {"ThirteenthShaft", 13},
    {"FourteenthShaft", 14},
    {"FifteenthShaft", 15},
    {"SixteenthShaft", 16},
    {"SeventeenthShaft", 17},
}};

const ShaftRow* Find(ShaftType shaftType) {
    const auto value = static_cast<std::int32_t>(shaftType);
    if (value < 0 || value >= static_cast<std::int32_t>(kShaftRows.size())) {
        return nullptr;
    }
    return &kShaftRows[static_cast<std::size_t>(value)];
}

}  // namespace

std::string ShaftTypeExtensions::LocaleToken(ShaftType shaftType) {
    if (const ShaftRow* row = Find(shaftType)) {
        return row->localeToken;
    }
    platform::log::Logger::Error("No token found for type {}", static_cast<std::int32_t>(shaftType));
    return {};
}

// Unlike LocaleToken, an unknown value is not logged here.
std::int32_t ShaftTypeExtensions::ToAnalyticsId(ShaftType shaftType) {
    const ShaftRow* row = Find(shaftType);
    return row != nullptr ? row->analyticsId : -1;
}

}  // namespace tobrins::common
