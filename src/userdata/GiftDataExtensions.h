#pragma once

#include "config/GiftConfig.h"
#include "userdata/GiftData.h"

namespace tobrins::userdata {

struct GiftDataExtensions {
    // True when the gift's config is gone, or when the gift's end lies before now (server clock).
    // A gift without an end (0) has so ended at once.
    static bool IsTimeEnded(const GiftData& gift, const config::GiftConfigs& configs);
};

}  // namespace tobrins::userdata
