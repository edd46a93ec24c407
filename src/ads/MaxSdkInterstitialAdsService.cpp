/*
 * Takes one interstitial ad unit through load, show and reload, and turns the SDK's listener
 * callbacks into the result that the caller of Show awaits. Initialize subscribes to the SDK's
 * running state, and a true value hooks this object as the listener and starts loading. The loaded
 * and load-failed callbacks feed ContentLoader, whose readiness flag gates Show. Show parks a
 * completion source in showing_; the hidden or display-failed callback settles it through EndShow
 * and then asks for the next load.
 */
#include "ads/MaxSdkInterstitialAdsService.h"

#include <utility>

#include <fmt/format.h>

#include "platform/log/Logger.h"

namespace tobrins::ads {

namespace {

std::string DescribeInterstitialError(const platform::sdk::AdErrorInfo& error) {
    return fmt::format("{} {}", platform::sdk::ToString(error.Code), error.Message);
}

}  // namespace

MaxSdkInterstitialAdsService::MaxSdkInterstitialAdsService(MaxSdkInitializer& maxSdk, const AdsLogger& logger,
                                                           std::string interstitialAdUnitId)
    : adUnitId_(std::move(interstitialAdUnitId)), maxSdk_(maxSdk), logger_(logger) {}

MaxSdkInterstitialAdsService::~MaxSdkInterstitialAdsService() {
    // The SDK was given a plain pointer to this object, so it is taken back before the object
    // goes. hooked_ is false if the listener was never set or Dispose already removed it, and then
    // the SDK is left alone.
    if (hooked_) {
        maxSdk_.Sdk().SetInterstitialListener(nullptr);
    }
}

platform::task::Task<> MaxSdkInterstitialAdsService::Initialize() {
    // False values are filtered out, so nothing is hooked or loaded until the SDK reports that it
    // runs. The callback captures this; Dispose ends the subscription by clearing disposable_.
    disposable_.Add(
        maxSdk_.IsMaxSdkInitialized().Where([](bool running) { return running; }).Subscribe([this](bool) {
            InitializeInterstitialAds();
        }));
    return platform::task::Task<>::FromResult();
}

void MaxSdkInterstitialAdsService::InitializeInterstitialAds() {
    // The listener is in place before the load is requested, so the outcome of that first load has
    // a receiver. Setting hooked_ also opens IsContentReady, which answers false until then.
    maxSdk_.Sdk().SetInterstitialListener(this);
    hooked_ = true;
    LoadContentIfRequired(0);
}

void MaxSdkInterstitialAdsService::Dispose() {
    if (hooked_) {
        maxSdk_.Sdk().SetInterstitialListener(nullptr);
        hooked_ = false;
    }
    disposable_.Clear();
    // With the listener gone, neither closing callback can settle a pending show, so it is settled
    // here.
    EndShow(false);
    ContentLoader::Dispose();
}

bool MaxSdkInterstitialAdsService::IsContentReady() const {
    // hooked_ is tested first, so the SDK is not queried before it runs or after Dispose.
    return hooked_ && maxSdk_.Sdk().IsInterstitialReady(adUnitId_);
}

void MaxSdkInterstitialAdsService::LoadContent() {
    logger_.Log("Load interstitial ad. AdUnitIdentifier:" + adUnitId_);
    maxSdk_.Sdk().LoadInterstitial(adUnitId_);
}

// placement is taken by value because this is a coroutine: its frame keeps its own copy while the
// caller's string may go.
platform::task::Task<bool> MaxSdkInterstitialAdsService::Show(std::string placement) {
    if (!IsReady().Value()) {
        platform::log::Logger::Error("{}Interstitial ad display failed: ad is not loaded.",
                                     AdsLogger::Prefix);
        co_return false;
    }
    // emplace on an occupied optional would destroy the completion source the first caller still
    // waits on, so a second call is turned away.
    if (showing_.has_value()) {
        logger_.Log("Interstitial ad display skipped: another one is on screen.");
        co_return false;
    }
    // The completion is shared with the callbacks; the wait holds its own task.
    auto& showing = showing_.emplace();
    // The task is taken before the SDK call: a callback fired inside ShowInterstitial would run
    // EndShow, which empties showing_ and leaves the reference above dangling.
    auto shown = showing.Task();
    maxSdk_.Sdk().ShowInterstitial(adUnitId_, placement);
    co_return co_await std::move(shown);
}

void MaxSdkInterstitialAdsService::EndShow(bool shown) {
    if (!showing_.has_value()) {
        return;
    }
    // The source is moved out and the slot emptied before the result is set. Setting it may resume
    // the waiting caller at once, and a new Show from there must find showing_ free.
    auto showing = std::move(*showing_);
    showing_.reset();
    showing.TrySetResult(shown);
}

void MaxSdkInterstitialAdsService::OnInterstitialLoaded(const std::string& adUnitId,
                                                        const platform::sdk::AdInfo& info) {
    logger_.Log(fmt::format("Interstitial ad loaded. AdUnitId:{} {}", adUnitId, ToString(info)));
    OnContentLoaded();
}

void MaxSdkInterstitialAdsService::OnInterstitialLoadFailed(const std::string& adUnitId,
                                                            const platform::sdk::AdErrorInfo& error) {
    logger_.Log(fmt::format("Interstitial ad load failed. AdUnitId:{} {}", adUnitId,
                            DescribeInterstitialError(error)));
    OnContentFailed();
}

void MaxSdkInterstitialAdsService::OnInterstitialDisplayed(const std::string& adUnitId,
                                                           const platform::sdk::AdInfo& info) {
    logger_.Log(fmt::format("Interstitial ad displayed. AdUnitId:{} {}", adUnitId, ToString(info)));
}

void MaxSdkInterstitialAdsService::OnInterstitialClicked(const std::string& adUnitId,
                                                         const platform::sdk::AdInfo& info) {
    logger_.Log(fmt::format("Interstitial ad clicked. AdUnitId:{} {}", adUnitId, ToString(info)));
}

void MaxSdkInterstitialAdsService::OnInterstitialHidden(const std::string& adUnitId,
                                                        const platform::sdk::AdInfo& info) {
    logger_.Log(fmt::format("Interstitial ad hidden. AdUnitId:{} {}", adUnitId, ToString(info)));
    EndShow(true);
    LoadContentIfRequired(0);
}

void MaxSdkInterstitialAdsService::OnInterstitialDisplayFailed(const std::string& adUnitId,
                                                               const platform::sdk::AdErrorInfo& error,
                                                               const platform::sdk::AdInfo& info) {
    logger_.Log(fmt::format("Interstitial ad failed to display. AdUnitId:{} {} {}", adUnitId,
                            DescribeInterstitialError(error), ToString(info)));
    EndShow(false);
    LoadContentIfRequired(0);
}

void MaxSdkInterstitialAdsService::OnInterstitialRevenuePaid(const std::string& adUnitId,
                                                             const platform::sdk::AdInfo& info) {
    logger_.Log(
        fmt::format("OnInterstitialAdRevenuePaidEvent adUnitId: {} adInfo: {}", adUnitId, ToString(info)));
    // Published without a look at showing_, so it does not matter whether revenue is reported
    // before or after the ad is hidden.
    revenue_.Publish(info);
}

}  // namespace tobrins::ads
