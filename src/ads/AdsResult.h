#pragma once

#include "ads/AdsState.h"

namespace tobrins::ads {

// The outcome of one rewarded show attempt.
struct AdsResult {
    // The unit's state at the end of the attempt.
    AdsState State = AdsState::Idle;
    // Whether the unit was initialised when the attempt began.
    bool IsInitialized = false;
    // Whether an ad was loaded when the attempt began.
    bool IsRewardedAdLoaded = false;

    bool IsFailed() const {
        return State == AdsState::InProgress || State == AdsState::Failed || State == AdsState::Canceled ||
               !IsInitialized || !IsRewardedAdLoaded;
    }
};

}  // namespace tobrins::ads
