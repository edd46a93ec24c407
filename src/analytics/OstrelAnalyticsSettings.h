#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace tobrins::analytics {

// The own analytics client's fixed settings: its session time-out, upload pacing and retries.
struct OstrelAnalyticsSettings {
    static constexpr std::string_view StoragePath = "{persistent_path}/OstrelAnalytics/";
    static constexpr std::string_view EventTimestampFormat = "yyyy-MM-dd HH:mm:ss.fff";

    std::int32_t SessionTimeoutSeconds = 300;
    std::int32_t BackgroundEventUploadStartDelaySeconds = 0;
    std::int32_t BackgroundEventUploadRepeatRateSeconds = 60;
    std::int32_t HttpRequestMaxRetries = 3;
    std::int32_t HttpRequestRetryDelaySeconds = 2;

    // The path with every "{persistent_path}" replaced by the persistent data directory.
    static std::filesystem::path ProcessPath(std::string_view path,
                                             const std::filesystem::path& persistentDirectory);
};

}  // namespace tobrins::analytics
