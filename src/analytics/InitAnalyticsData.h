#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "analytics/AppMetricaProfileIdType.h"

namespace tobrins::analytics {

// The content of "initAnalytics.json": member names as keys, the kind as its number.
struct InitAnalyticsData {
    // The application version of the last start.
    std::optional<std::string> PreviousVersion;
    // Earlier starts with the same version.
    std::int32_t InitializationCount = 0;
    analytics::AppMetricaProfileIdType AppMetricaIdType = AppMetricaProfileIdType::UseDeviceId;

    // Throws platform::json::JsonError for text that is no such record.
    static InitAnalyticsData Parse(const std::string& text);
    std::string ToJson() const;
};

}  // namespace tobrins::analytics
