/*
 * Runs one rewarded show as a coroutine: preconditions are read into the result, the concrete unit
 * is asked to present, and the coroutine waits on state_ until EndAd moves it off InProgress.
 */
#include "ads/BaseRewardedAdsService.h"

#include <utility>

#include <fmt/format.h>

#include "ads/AdsLogger.h"
#include "platform/task/Waits.h"

namespace tobrins::ads {

BaseRewardedAdsService::~BaseRewardedAdsService() {
    showCancel_.Cancel();
}

platform::task::Task<AdsResult> BaseRewardedAdsService::ShowRewardedVideo(std::string placement) {
    AdsResult result{state_.Value(), isInitialized_, IsReady().Value()};
    if (!result.IsInitialized) {
        logger_.Log("Not Initialized");
        co_return result;
    }
    if (result.State == AdsState::InProgress) {
        logger_.Log("Is In Progress");
        co_return result;
    }
    if (!result.IsRewardedAdLoaded) {
        logger_.Log("Not Loaded");
        co_return result;
    }
    state_.SetValue(AdsState::InProgress);
    logger_.Log("ShowRewardedVideo Placement:" + placement);
    try {
        ShowRewardedVideoInternal(placement);
    } catch (...) {
        // Without this reset a throwing unit would leave the state at InProgress, and every later
        // show would be turned away as already running.
        state_.SetValue(AdsState::Idle);
        throw;
    }
    co_await platform::task::WaitUntil([this] { return state_.Value() != AdsState::InProgress; },
                                       showCancel_.Token());
    // The ending must be copied out before the state returns to Idle, or the caller would get Idle
    // instead of, say, Succeeded.
    result.State = state_.Value();
    state_.SetValue(AdsState::Idle);
    co_return result;
}

void BaseRewardedAdsService::EndAd(AdsState state) {
    if (state_.Value() != AdsState::InProgress) {
        logger_.Log(fmt::format("rewarded ad ended as {} while none runs; ignored", ToString(state)));
        return;
    }
    state_.SetValue(state);
}

}  // namespace tobrins::ads
