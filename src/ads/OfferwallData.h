#pragma once

#include <cstdint>

#include "ads/OfferwallType.h"

namespace tobrins::ads {

// The offerwall on offer now: its kind, whether it can be opened, and when its bonus ends (Unix
// seconds of the server clock).
struct OfferwallData {
    OfferwallType Type = OfferwallType::NoOfferwall;
    bool IsReady = false;
    std::int64_t EndTime = 0;

    friend bool operator==(const OfferwallData&, const OfferwallData&) = default;
};

}  // namespace tobrins::ads
