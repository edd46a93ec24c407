#pragma once

#include <string>

#include "ads/AdsData.h"
#include "ads/AdsState.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/task/Task.h"

namespace tobrins::ads {

// The rewarded ads of the game scene: a feature that pays for a watched ad asks with its request
// and pays only on true.
class IRewardedAdService {
public:
    virtual ~IRewardedAdService() = default;

    virtual void Initialize() = 0;
    virtual void Dispose() = 0;

    // Whether the unit has an ad loaded: the current value at subscription, then every change.
    virtual platform::reactive::Observable<bool> IsRewardedAdLoadedStream() const = 0;
    // The unit's state: the current value at subscription, then every change.
    virtual platform::reactive::Observable<AdsState> AdState() const = 0;
    // The last loaded ad's description as JSON (for error reports).
    virtual std::string AdInfo() const = 0;
    // True from just before an ad is requested until its result is known.
    virtual bool IsAdRunning() const = 0;
    // Just before an ad is requested from the network (not when no-ads answers without one).
    virtual platform::reactive::Observable<platform::reactive::Unit> BeforeAdShowed() const = 0;

    // True when the reward is to be paid: the ad was watched, no-ads is active, or no ad could be
    // loaded (the player is not kept from the reward). False while another ad runs, and when the
    // ad failed to display or was closed before its reward.
    virtual platform::task::Task<bool> ShowRewardedVideo(AdsData data) = 0;

protected:
    IRewardedAdService() = default;
    IRewardedAdService(const IRewardedAdService&) = default;
    IRewardedAdService& operator=(const IRewardedAdService&) = default;
};

}  // namespace tobrins::ads
