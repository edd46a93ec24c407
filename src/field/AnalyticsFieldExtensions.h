#pragma once

#include <cstdint>
#include <map>

namespace tobrins::field {

class Field;

// What the analytics tell of the shafts on the field.
struct ShaftsAnalyticsInfo {
    // The smithy's level; 0 without a smithy.
    std::int32_t ForgeLevel = 0;
    // Every activated shaft but the smithy: its analytics id to its level (a second shaft of one
    // type overwrites the first).
    std::map<std::int32_t, std::int32_t> MinesLevel;
    // How many of those are automated.
    std::int32_t AutomatedMines = 0;
};

// Summaries of the mine field for the analytics events.
struct AnalyticsFieldExtensions {
    static ShaftsAnalyticsInfo GetShaftsAnalyticsInfo(const Field& field);
    // The lowest level among the filled entities but portals, shafts and gates; 0 when none is.
    static std::int32_t GetMinObjectLevelForAnalytics(const Field& field);
};

}  // namespace tobrins::field
