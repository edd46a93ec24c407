/*
 * Holds the switch and the millisecond timings that AnrManager passes to its supervisor, with
 * defaults used until a configuration is set.
 */
#pragma once

#include <cstdint>
#include <string>

namespace tobrins::analytics {

// The watchdog's timings ("anr_manager_config" of remote configuration).
struct AnrManagerConfig {
    // While false, AnrManager's Start, Tick, pause and resume return at once.
    bool IsEnabled = true;
    std::int32_t TimeoutCheckDurationMilliseconds = 2000;
    std::int32_t CheckIntervalMilliseconds = 2000;
    std::int32_t FalsePositiveCheckDelayMilliseconds = 250;
    std::int32_t MaxReportSendWaitDurationMilliseconds = 1000;

    std::string ToJson() const;
};

}  // namespace tobrins::analytics
