/*
 * Decides whether a platform-specific row applies, by comparing its platform with the one chosen
 * at compile time. The overload taking both platforms holds the rule, so it can be evaluated for a
 * platform other than the build's own.
 */
#include "common/TobrinsPlatformExtensions.h"

namespace tobrins::common {

TobrinsPlatform TobrinsPlatformExtensions::RunningPlatform() {
#if defined(__ANDROID__)
    return TobrinsPlatform::Android;
#else
    return TobrinsPlatform::None;
#endif
}

bool TobrinsPlatformExtensions::IsCurrentPlatform(TobrinsPlatform platform) {
    return IsCurrentPlatform(platform, RunningPlatform());
}

bool TobrinsPlatformExtensions::IsCurrentPlatform(TobrinsPlatform platform, TobrinsPlatform running) {
    switch (platform) {
        case TobrinsPlatform::Any:
            return true;
        case TobrinsPlatform::Android:
        case TobrinsPlatform::iOs:
            return running == platform;
        // None matches nothing, not even a running platform of None.
        case TobrinsPlatform::None:
            break;
    }
    return false;
}

}  // namespace tobrins::common
