#pragma once

#include <string>

#include "ads/AdsResult.h"
#include "ads/AdsState.h"
#include "ads/ContentLoader.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/ReadOnlyReactiveProperty.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/Task.h"

namespace tobrins::ads {

class AdsLogger;

// A rewarded-ad unit of the whole run: one ad at a time, its state, and whether an ad is loaded.
// A show asks the concrete unit to put the ad on screen and waits, frame by frame, until the unit
// reports how it ended.
class BaseRewardedAdsService : public ContentLoader {
public:
    ~BaseRewardedAdsService() override;

    const platform::reactive::ReadOnlyReactiveProperty<AdsState>& State() const { return state_; }
    // The last loaded ad's description as JSON; empty before the first.
    const std::string& AdInfo() const { return adInfo_; }
    bool IsInitialized() const { return isInitialized_; }

    // Starts the unit once the mediation SDK runs; completes at once.
    virtual platform::task::Task<> Initialize() = 0;

    // Shows an ad for the placement and completes with how the attempt ended. Not initialised, an
    // ad already in progress or none loaded: nothing is shown and the attempt ends at once.
    platform::task::Task<AdsResult> ShowRewardedVideo(std::string placement);

protected:
    explicit BaseRewardedAdsService(const AdsLogger& logger) : logger_(logger) {}

    virtual void ShowRewardedVideoInternal(const std::string& placement) = 0;

    // How the running ad ended; ignored (and logged) when none runs, so a late callback cannot
    // end the next ad.
    void OnRewardedVideoSucceeded() { EndAd(AdsState::Succeeded); }
    void OnRewardedVideoFailed() { EndAd(AdsState::Failed); }
    void OnRewardedVideoCanceled() { EndAd(AdsState::Canceled); }

    void SetAdInfo(std::string adInfo) { adInfo_ = std::move(adInfo); }
    void SetInitialized(bool initialized) { isInitialized_ = initialized; }

    const AdsLogger& logger_;

private:
    void EndAd(AdsState state);

    bool isInitialized_ = false;
    platform::reactive::ReactiveProperty<AdsState> state_{AdsState::Idle};
    std::string adInfo_;
    // Ends a show that still waits when the unit goes away.
    platform::task::CancellationTokenSource showCancel_;
};

}  // namespace tobrins::ads
