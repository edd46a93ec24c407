#pragma once

#include <cstdint>
#include <string>

#include "common/ChestVisualType.h"

namespace tobrins::config {

// The names and analytics ids of the chest looks. The amounts of a chest config, which need the
// formula engine, are balance::ChestFormulaExtensions.
struct ChestExtensions {
    // "ChestName" with the look's member name: ChestNameWooden.
    static std::string GetNameToken(common::ChestVisualType type);
    // The look's id in analytics; -1 (logged) for a value that is no look.
    static std::int32_t ChestVisualTypeToAnalytics(common::ChestVisualType type);
};

}  // namespace tobrins::config
