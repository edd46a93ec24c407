/*
 * Tallies session uploads by outcome and stamps when each outcome was first and last seen. Each
 * completed upload goes through one method, which picks the success or failure set, counts it and
 * writes the current time as text. A placeholder time marks an outcome not yet seen and decides
 * whether the first time is still open.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/reflect/TypeBuilder.h"
#include "platform/time/WallClock.h"

namespace tobrins::userdata {

// How the session uploads have gone: counts, and the first and last time of each outcome as
// ISO 8601 text of the device's UTC clock.
struct SessionDebugData {
    // The time of an outcome that never happened.
    static constexpr std::string_view ZeroTime = "0001-01-01T00:00:00";

    // All four times start at the placeholder, which has no trailing Z. IsoText always adds one,
    // so a real stamp is never mistaken for it.
    std::string FirstSuccessfulUploadTimeUtc{ZeroTime};
    std::string LastSuccessfulUploadTimeUtc{ZeroTime};
    std::string FirstFailedUploadTimeUtc{ZeroTime};
    std::string LastFailedUploadTimeUtc{ZeroTime};
    std::int32_t SuccessfulUploadTotal = 0;
    std::int32_t FailedUploadTotal = 0;

    // With a failure at A, a success at B and a failure at C, the failed set ends as first A, last
    // C, total 2, and the success set as first and last B, total 1.
    void RegisterSessionUploadCompletion(bool success) {
        const std::string now = IsoText(platform::time::WallClock::Current().UnixSeconds());
        // References, so the writes below land in the members of the chosen outcome.
        std::string& first = success ? FirstSuccessfulUploadTimeUtc : FirstFailedUploadTimeUtc;
        std::string& last = success ? LastSuccessfulUploadTimeUtc : LastFailedUploadTimeUtc;
        ++(success ? SuccessfulUploadTotal : FailedUploadTotal);
        // Written once and then kept. The device clock can be set back between uploads, so the
        // last time may read earlier than the first.
        if (first == ZeroTime) {
            first = now;
        }
        last = now;
    }

    // "2024-03-05T07:08:09Z".
    static std::string IsoText(std::int64_t unixSeconds) {
        using namespace std::chrono;
        const sys_seconds instant{seconds{unixSeconds}};
        // floor rounds towards the past, so the time of day is never negative: -1 gives
        // 1969-12-31T23:59:59Z. For 1709622489 it gives day 19787 and leaves 25689 seconds, which
        // is 07:08:09 on 2024-03-05.
        const sys_days day = floor<days>(instant);
        const year_month_day date{day};
        const hh_mm_ss time{instant - day};
        char text[40];
        // A four-digit year gives 20 characters, well within the buffer, and snprintf cuts off
        // rather than overruns.
        std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(date.year()),
                      static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                      static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                      static_cast<int>(time.seconds().count()));
        return text;
    }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<SessionDebugData>& type) {
        type.Name("SessionDebugData")
            .Field("FirstSuccessfulUploadTimeUtc", &SessionDebugData::FirstSuccessfulUploadTimeUtc)
            .Field("LastSuccessfulUploadTimeUtc", &SessionDebugData::LastSuccessfulUploadTimeUtc)
            .Field("FirstFailedUploadTimeUtc", &SessionDebugData::FirstFailedUploadTimeUtc)
            .Field("LastFailedUploadTimeUtc", &SessionDebugData::LastFailedUploadTimeUtc)
            .Field("SuccessfulUploadTotal", &SessionDebugData::SuccessfulUploadTotal)
            .Field("FailedUploadTotal", &SessionDebugData::FailedUploadTotal);
    }
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::SessionDebugData)
