/*
 * Drives one rewarded ad unit and decides for each ad shown whether its reward was earned.
 * Initialize waits for the SDK to run; InitializeRewardedAds then hooks the listener, the
 * one-second tick and the first load. The reward and hidden callbacks meet in adsRewardState_,
 * which reports success when it has both, or a cancel from a tick once the grace is over. Revenue
 * takes its own path: it is held in lastAdRevenue_ while an ad is in progress and released when
 * the ad is hidden. The hidden and display-failed callbacks both finish by asking for the next
 * load.
 */
#include "ads/MaxSdkRewardedAdsService.h"

#include <exception>
#include <utility>

#include <fmt/format.h>

#include "ads/AdsLogger.h"
#include "ads/IAdInputBlocker.h"
#include "common/SecondTickerService.h"
#include "common/ServerTime.h"
#include "common/StringExtensions.h"
#include "config/ParametersConfig.h"
#include "platform/json/Json.h"
#include "platform/json/Value.h"
#include "platform/log/Logger.h"
#include "platform/reactive/Unit.h"
#include "platform/sdk/IAdMediationSdk.h"
#include "platform/time/WallClock.h"

namespace tobrins::ads {

namespace {

using platform::log::Logger;

// The ad's description kept in AdInfo, with the keys named as its fields.
std::string AdInfoJson(const platform::sdk::AdInfo& info) {
    using platform::json::Value;
    // Revenue goes in as formatted text, so a reader of this JSON finds a string under that key,
    // not a number.
    const Value json(Value::Object{
        {"AdUnitIdentifier", info.AdUnitIdentifier},
        {"AdFormat", info.AdFormat},
        {"NetworkName", info.NetworkName},
        {"NetworkPlacement", info.NetworkPlacement},
        {"CreativeIdentifier", info.CreativeIdentifier},
        {"Placement", info.Placement},
        {"Revenue", fmt::format("{}", info.Revenue)},
        {"RevenuePrecision", info.RevenuePrecision},
        {"DspName", info.DspName},
    });
    return platform::json::Dump(json);
}

}  // namespace

// adsRewardState_ receives a reference to this object while it is still being built. That holds
// because its constructor only stores the reference and calls nothing through it.
MaxSdkRewardedAdsService::MaxSdkRewardedAdsService(platform::sdk::IAdMediationSdk& sdk,
                                                   common::SecondTickerService& ticker,
                                                   IAdInputBlocker& inputBlocker, const AdsLogger& logger,
                                                   const config::ParametersConfig& parameters,
                                                   platform::reactive::Observable<bool> sdkInitialized)
    : BaseRewardedAdsService(logger),
      maxSdk_(sdk),
      ticker_(ticker),
      sdkInitialized_(std::move(sdkInitialized)),
      parameters_(parameters),
      adsRewardState_(*this, inputBlocker) {}

MaxSdkRewardedAdsService::~MaxSdkRewardedAdsService() {
    // Dispose sets the initialized flag back to false, so after it the listener is not cleared a
    // second time.
    if (IsInitialized()) {
        maxSdk_.SetRewardedListener(nullptr);
    }
}

platform::task::Task<> MaxSdkRewardedAdsService::Initialize() {
    // The run's root is built before the configs load: the unit's id is read once they are.
    adUnitId_ = common::StringExtensions::ValidateParameter(
        parameters_.AndroidRewardedAdUnitIdentifier.value_or(std::string()), "AdUnitId");
    // Clearing first leaves a repeated Initialize with one subscription instead of two.
    // Subscribing comes after adUnitId_ is set because the stream gives its current value first:
    // if the SDK already runs, InitializeRewardedAds is called from inside Subscribe, and
    // LoadContent needs the id.
    sdkStateSubscription_.Clear();
    sdkStateSubscription_.Add(sdkInitialized_.Subscribe([this](bool initialized) {
        if (initialized) {
            InitializeRewardedAds();
        }
    }));
    co_return;
}

void MaxSdkRewardedAdsService::InitializeRewardedAds() {
    // The stream may report true again. Without this check each repeat would add another tick
    // subscription.
    if (IsInitialized()) {
        return;
    }
    SetInitialized(true);
    maxSdk_.SetRewardedListener(this);
    disposable_.Add(ticker_.SecondPassedStream().Subscribe(
        [this](const platform::reactive::Unit&) { adsRewardState_.OnSecondsTick(); }));
    // Comes last, so the listener is already set when the result of this load arrives.
    LoadContentIfRequired(100);
}

void MaxSdkRewardedAdsService::Dispose() {
    maxSdk_.SetRewardedListener(nullptr);
    // Releases an input held by a running grace. Once the tick subscription is cleared below, no
    // tick could end that grace and undo the hold.
    adsRewardState_.Reset();
    // No callback will end a running ad any more; its caller is answered rather than left waiting.
    if (State().Value() == AdsState::InProgress) {
        OnRewardedVideoCanceled();
    }
    disposable_.Clear();
    sdkStateSubscription_.Clear();
    SetInitialized(false);
    ContentLoader::Dispose();
}

bool MaxSdkRewardedAdsService::IsContentReady() const {
    return maxSdk_.IsRewardedAdReady(adUnitId_);
}

void MaxSdkRewardedAdsService::LoadContent() {
    logger_.Log(fmt::format("Load rewarded ad. AdUnitIdentifier:{}", adUnitId_));
    maxSdk_.LoadRewardedAd(adUnitId_);
}

void MaxSdkRewardedAdsService::ShowRewardedVideoInternal(const std::string& placement) {
    // What the previous ad left behind must go before the new one starts. A reward that came after
    // its grace had ended, for example, leaves isRewardReceived_ set, and the next hidden callback
    // would then count as a success without a reward of its own.
    lastAdRevenue_.reset();
    adsRewardState_.Reset();
    maxSdk_.ShowRewardedAd(adUnitId_, placement);
}

void MaxSdkRewardedAdsService::OnRewardedAdLoaded(const std::string& adUnitId,
                                                  const platform::sdk::AdInfo& info) {
    logger_.Log(fmt::format("Rewarded ad loaded. adUnitId:{} {}", adUnitId, ToString(info)));
    // Stored before the state update, so whatever reacts to that update already finds the
    // description of this ad.
    SetAdInfo(AdInfoJson(info));
    OnContentStateUpdated();
}

void MaxSdkRewardedAdsService::OnRewardedAdLoadFailed(const std::string& adUnitId,
                                                      const platform::sdk::AdErrorInfo& error) {
    logger_.Log(fmt::format("Rewarded ad load failed. AdUnitId:{} {} {}", adUnitId,
                            platform::sdk::ToString(error.Code), error.Message));
    OnContentStateUpdated();
}

void MaxSdkRewardedAdsService::OnRewardedAdDisplayed(const std::string& adUnitId,
                                                     const platform::sdk::AdInfo& info) {
    logger_.Log(fmt::format("Rewarded ad displayed. adUnitId:{} {}", adUnitId, ToString(info)));
}

void MaxSdkRewardedAdsService::OnRewardedAdClicked(const std::string& adUnitId,
                                                   const platform::sdk::AdInfo& info) {
    logger_.Log(fmt::format("Rewarded ad clicked. adUnitId:{} {}", adUnitId, ToString(info)));
}

void MaxSdkRewardedAdsService::OnRewardedAdDisplayFailed(const std::string& adUnitId,
                                                         const platform::sdk::AdErrorInfo& error,
                                                         const platform::sdk::AdInfo& info) {
    // An exception thrown while the failure is reported is logged here, so the next load is still
    // requested and the exception does not travel up into the SDK's callback.
    try {
        logger_.Log(fmt::format("Ad failed to display. AdUnitId:{} {} {} {}", adUnitId,
                                platform::sdk::ToString(error.Code), error.Message, ToString(info)));
        // An ad that failed to display gets its outcome at once; the reset makes sure no flag or
        // deadline is left for a later tick.
        adsRewardState_.Reset();
        OnRewardedVideoFailed();
    } catch (const std::exception& exception) {
        Logger::Exception(exception, "Ads> rewarded ad display failure");
    }
    LoadContentIfRequired(0);
}

void MaxSdkRewardedAdsService::OnRewardedAdReceivedReward(const std::string& adUnitId,
                                                          const platform::sdk::AdReward& reward,
                                                          const platform::sdk::AdInfo& info) {
    logger_.Log(fmt::format("Rewarded ad received reward. AdUnitId:{} {} {} {}", adUnitId, reward.Label,
                            reward.Amount, ToString(info)));
    // Only notes the reward. Success is reported here if the ad is already hidden, otherwise by
    // the hidden callback.
    adsRewardState_.OnRewardReceived();
}

void MaxSdkRewardedAdsService::OnRewardedAdHidden(const std::string& adUnitId,
                                                  const platform::sdk::AdInfo& info) {
    try {
        logger_.Log(fmt::format("Rewarded ad hidden. AdUnitId:{} {}", adUnitId, ToString(info)));
        adsRewardState_.OnAdHidden();
        // Sends the revenue held during the ad. It goes out even when OnAdHidden has only started
        // the grace, because payment for the impression does not depend on the reward.
        SendAdRevenuePaidEventIfRequired();
    } catch (const std::exception& exception) {
        Logger::Exception(exception, "Ads> rewarded ad hidden");
    }
    LoadContentIfRequired(0);
}

void MaxSdkRewardedAdsService::OnRewardedAdRevenuePaid(const std::string& adUnitId,
                                                       const platform::sdk::AdInfo& info) {
    // Networks may report one impression more than once; one revenue per second of the device clock.
    const std::int64_t second = platform::time::WallClock::Current().UnixSeconds();
    // Two reports in second 1000 give one revenue: the first stores 1000, the second matches it
    // and is dropped, and one in second 1001 passes. Only equality counts, so a device clock set
    // back does not block later reports.
    if (second == lastAdRevenueUtc_) {
        return;
    }
    lastAdRevenueUtc_ = second;
    logger_.Log(fmt::format("Rewarded ad revenue paid. AdUnitId:{} {}", adUnitId, ToString(info)));
    lastAdRevenue_ = info;
    // During an ad the revenue waits for the ad to be hidden.
    if (State().Value() != AdsState::InProgress) {
        SendAdRevenuePaidEventIfRequired();
    }
}

void MaxSdkRewardedAdsService::SendAdRevenuePaidEventIfRequired() {
    // With nothing held this does nothing, as when an ad is hidden without a revenue report. The
    // slot is emptied after publishing so that the next hidden callback does not send the same
    // revenue again.
    if (lastAdRevenue_.has_value()) {
        revenuePublisher_.Publish(*lastAdRevenue_);
    }
    lastAdRevenue_.reset();
}

void MaxSdkRewardedAdsService::AdsRewardState::OnRewardReceived() {
    isRewardReceived_ = true;
    Refresh();
}

void MaxSdkRewardedAdsService::AdsRewardState::OnAdHidden() {
    isAdHidden_ = true;
    Refresh();
}

// Runs after either callback and settles the ad when both are in. Reward first: that call returns
// at the hidden check, and the hidden callback then succeeds. Hidden first: that call starts the
// grace, and a reward within it succeeds, with Reset releasing the input.
void MaxSdkRewardedAdsService::AdsRewardState::Refresh() {
    if (!isAdHidden_) {
        return;
    }
    if (isRewardReceived_) {
        rewardedAd_.OnRewardedVideoSucceeded();
        Reset();
        return;
    }
    // A deadline of 0 means no grace runs yet. A repeated hidden callback therefore neither moves
    // the deadline nor registers the blocker twice, which matters because Reset unregisters it
    // once.
    if (time_ == 0) {
        // The reward may still be on its way: hold the input until it comes or the grace ends.
        isInputBlocked_ = true;
        time_ = common::ServerTime::CurrentUtc() + RewardGraceSeconds;
        uiBlocker_.Register();
    }
}

void MaxSdkRewardedAdsService::AdsRewardState::OnSecondsTick() {
    // An ad hidden at 1000 gets the deadline 1003: the tick at 1002 passes over it, and the one at
    // 1003 cancels. The test for a value above 0 keeps ticks outside a grace from cancelling
    // anything.
    if (time_ > 0 && common::ServerTime::CurrentUtc() >= time_) {
        rewardedAd_.OnRewardedVideoCanceled();
        Reset();
    }
}

void MaxSdkRewardedAdsService::AdsRewardState::Reset() {
    // Reset is also called when no grace ran, such as before each show. The flag pairs each
    // Unregister with an earlier Register, so a hold this object never took is not released.
    if (isInputBlocked_) {
        isInputBlocked_ = false;
        uiBlocker_.Unregister();
    }
    isRewardReceived_ = false;
    isAdHidden_ = false;
    time_ = 0;
}

}  // namespace tobrins::ads
