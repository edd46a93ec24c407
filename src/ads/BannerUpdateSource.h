#pragma once

#include <cstdint>

namespace tobrins::ads {

// What asked the banner and interstitial lock to look at its rules again.
enum class BannerUpdateSource : std::int32_t {
    Undefined = 0,
    // The first loading of the run has ended: the one moment that may open the lock.
    LoadingComplete = 1,
    Cheats = 2,
    Other = 3,
};

}  // namespace tobrins::ads
