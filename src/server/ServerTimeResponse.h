#pragma once

#include <cstdint>

namespace tobrins::server {

// How the last time request went.
struct ServerTimeInfo {
    bool IsServerTimeReceived = false;
    // What a request is assumed to take until one has been measured.
    std::int64_t ResponseTimeMilliseconds = 3000;
    // Unix seconds of the device clock when the answer came.
    std::int64_t DeviceTimeUtc = 0;
};

// The last answer of the time request, as the clock keeps it.
struct ServerTimeResponse {
    // Unix seconds of the server ("timestamp"); 0 when none was received.
    std::int64_t Timestamp = 0;
    ServerTimeInfo GetServerTimeInfo;
};

}  // namespace tobrins::server
