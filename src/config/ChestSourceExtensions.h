#pragma once

#include <cstdint>
#include <string_view>

#include "common/ChestSource.h"

namespace tobrins::config {

struct ChestSourceExtensions {
    // The chest source of a reward's source text; Unknown for any text that names none. Exact,
    // case-sensitive comparisons.
    static common::ChestSource GetSource(std::string_view value);
    // The source's id in analytics; -1 (logged) for a source analytics has no id for.
    static std::int32_t ToAnalytics(common::ChestSource source);
};

}  // namespace tobrins::config
