/*
 * Keeps the SDK's banner in step with a few flags. The SDK's start, ShowBanner, HideBanner and the
 * load callbacks each lead to UpdateBannerState, which compares what is wanted with what exists
 * and calls the SDK only for the difference. A show asked for before the SDK runs is remembered in
 * isActive_ and carried out by the subscription made in Initialize. Revenue bypasses this state
 * and goes straight to the publisher.
 */
#include "ads/MaxSdkBannerService.h"

#include <utility>

#include <fmt/format.h>

namespace tobrins::ads {

namespace {

std::string DescribeBannerError(const platform::sdk::AdErrorInfo& error) {
    return fmt::format("{} {}", platform::sdk::ToString(error.Code), error.Message);
}

}  // namespace

// bannerRect_ is built from the member bannerAdUnitId_, because the parameter has been moved from
// by then. The member must therefore stay declared before bannerRect_.
MaxSdkBannerService::MaxSdkBannerService(MaxSdkInitializer& maxSdk, const AdsLogger& logger,
                                         std::string bannerAdUnitId,
                                         MaxSdkBannerRectProvider::ScreenHeight screenHeight)
    : bannerAdUnitId_(std::move(bannerAdUnitId)),
      bannerRect_(maxSdk.Sdk(), bannerAdUnitId_, std::move(screenHeight)),
      maxSdk_(maxSdk),
      logger_(logger) {}

MaxSdkBannerService::~MaxSdkBannerService() {
    // The SDK must not keep a pointer to this object. After Dispose the flag is already false and
    // nothing is left to do.
    if (isInitialized_.Value()) {
        maxSdk_.Sdk().SetBannerListener(nullptr);
    }
}

platform::task::Task<> MaxSdkBannerService::Initialize() {
    disposable_.Add(maxSdk_.IsMaxSdkInitialized()
                        .AsObservable()
                        .Where([](bool running) { return running; })
                        .Subscribe([this](bool) { UpdateBannerState(); }));
    return platform::task::Task<>::FromResult();
}

void MaxSdkBannerService::Dispose() {
    // The subscription ends first, so a late SDK start can't bring about another update after the
    // banner is gone.
    disposable_.Clear();
    HideBanner();
}

platform::device::ScreenRect MaxSdkBannerService::BannerRectScreenSpace() const {
    return isInitialized_.Value() ? bannerRect_.BannerRectScreenSpace() : platform::device::ScreenRect{};
}

void MaxSdkBannerService::ShowBanner() {
    isActive_.SetValue(true);
    UpdateBannerState();
}

void MaxSdkBannerService::HideBanner() {
    isActive_.SetValue(false);
    UpdateBannerState();
}

// A usual run: ShowBanner creates the banner but keeps it hidden, OnBannerLoaded makes it visible,
// and HideBanner hides and destroys it in a single pass.
void MaxSdkBannerService::UpdateBannerState() {
    platform::sdk::IAdMediationSdk& sdk = maxSdk_.Sdk();
    const bool wanted = maxSdk_.IsMaxSdkInitialized().Value() && isActive_.Value();
    if (wanted && !isInitialized_.Value()) {
        // The listener is set before the banner is created, so that its first load result is
        // heard.
        sdk.SetBannerListener(this);
        sdk.CreateBanner(bannerAdUnitId_, platform::sdk::BannerPosition::BottomCenter);
        sdk.SetBannerBackgroundColor(bannerAdUnitId_, Background);
        sdk.SetBannerPlacement(bannerAdUnitId_, Placement);
    }
    // isShowing_ counts here so that a failed refresh, which clears isReady_, doesn't take a
    // banner already on screen away.
    const bool visible = wanted && (isReady_.Value() || isShowing_.Value());
    if (visible != isShowing_.Value()) {
        if (visible) {
            sdk.ShowBanner(bannerAdUnitId_);
        } else {
            sdk.HideBanner(bannerAdUnitId_);
        }
        isShowing_.SetValue(visible);
    }
    if (!wanted && isInitialized_.Value()) {
        // Detached before the destruction, so the outgoing banner no longer reports to this
        // service.
        sdk.SetBannerListener(nullptr);
        sdk.DestroyBanner(bannerAdUnitId_);
        // A destroyed banner has no ad; the next one reports its own load.
        isReady_.SetValue(false);
    }
    // Written last, because the create and destroy branches above compare `wanted` with the
    // earlier value.
    isInitialized_.SetValue(wanted);
}

void MaxSdkBannerService::OnBannerLoaded(const std::string& adUnitId, const platform::sdk::AdInfo& info) {
    logger_.Log(fmt::format("OnBannerAdLoadedEvent adUnitId: {} adInfo: {}", adUnitId, ToString(info)));
    // Results for another unit are logged but must not change this banner's readiness.
    if (adUnitId != bannerAdUnitId_) {
        return;
    }
    isReady_.SetValue(true);
    UpdateBannerState();
}

void MaxSdkBannerService::OnBannerLoadFailed(const std::string& adUnitId,
                                             const platform::sdk::AdErrorInfo& error) {
    logger_.Log(fmt::format("OnBannerAdLoadFailedEvent adUnitId: {} errorInfo: {}", adUnitId,
                            DescribeBannerError(error)));
    if (adUnitId != bannerAdUnitId_) {
        return;
    }
    // After a failed first load the banner stays hidden but still exists, so a later successful
    // load can show it.
    isReady_.SetValue(false);
    UpdateBannerState();
}

void MaxSdkBannerService::OnBannerClicked(const std::string& adUnitId, const platform::sdk::AdInfo& info) {
    logger_.Log(fmt::format("OnBannerAdClickedEvent adUnitId: {} adInfo: {}", adUnitId, ToString(info)));
}

void MaxSdkBannerService::OnBannerExpanded(const std::string& adUnitId, const platform::sdk::AdInfo& info) {
    logger_.Log(fmt::format("OnBannerAdExpandedEvent adUnitId: {} adInfo: {}", adUnitId, ToString(info)));
}

void MaxSdkBannerService::OnBannerCollapsed(const std::string& adUnitId, const platform::sdk::AdInfo& info) {
    logger_.Log(fmt::format("OnBannerAdCollapsedEvent adUnitId: {} adInfo: {}", adUnitId, ToString(info)));
}

void MaxSdkBannerService::OnBannerRevenuePaid(const std::string& adUnitId,
                                              const platform::sdk::AdInfo& info) {
    logger_.Log(fmt::format("OnBannerAdRevenuePaidEvent adUnitId: {} adInfo: {}", adUnitId, ToString(info)));
    revenue_.Publish(info);
}

}  // namespace tobrins::ads
