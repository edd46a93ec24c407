#pragma once

#include "common/TobrinsPlatform.h"

namespace tobrins::common {

struct TobrinsPlatformExtensions {
    // The platform this build runs on: Android on an Android phone, None elsewhere (a desktop
    // build is neither phone, so only rows for Any apply to it).
    static TobrinsPlatform RunningPlatform();

    // Whether a config row for the platform applies to this build.
    static bool IsCurrentPlatform(TobrinsPlatform platform);
    // The same rule for a given running platform.
    static bool IsCurrentPlatform(TobrinsPlatform platform, TobrinsPlatform running);
};

}  // namespace tobrins::common
