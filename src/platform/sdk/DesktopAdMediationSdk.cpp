/*
 * Answers ad requests without any network: loads, shows and created banners end in a failure call
 * to the matching listener. Those answers go through Later, which posts them to the main loop and
 * drops them once this object is destroyed. The listener pointers are read when the queued action
 * runs, not when the request is made, so a listener set or cleared in between decides who hears
 * the answer. Listeners are not owned here and must stay alive while they are set.
 */
#include "platform/sdk/DesktopAdMediationSdk.h"

#include <utility>

#include "platform/log/Logger.h"
#include "platform/sdk/IAdUnitListeners.h"
#include "platform/task/MainLoopScheduler.h"

namespace tobrins::platform::sdk {

DesktopAdMediationSdk::DesktopAdMediationSdk() : alive_(std::make_shared<bool>(true)) {}

DesktopAdMediationSdk::~DesktopAdMediationSdk() {
    *alive_ = false;
}

// The queued lambda holds the flag weakly, so it does not prolong its life. After the destructor
// the lock fails or the flag reads false, and the action, which may use a captured this, is not
// run.
void DesktopAdMediationSdk::Later(std::function<void()> action) {
    task::MainLoopScheduler::Current().Post(
        [alive = std::weak_ptr<bool>(alive_), action = std::move(action)] {
            const auto flag = alive.lock();
            if (flag && *flag) {
                action();
            }
        });
}

AdErrorInfo DesktopAdMediationSdk::NoFill() {
    return AdErrorInfo{AdErrorCode::NoFill, "The desktop build has no ad network."};
}

// Key, user id and extra parameters mean nothing without a network; they are not logged either,
// since the user id identifies the player.
void DesktopAdMediationSdk::SetSdkKey(const std::string& /*sdkKey*/) {}

void DesktopAdMediationSdk::SetUserId(const std::string& /*userId*/) {}

void DesktopAdMediationSdk::SetExtraParameter(const std::string& /*key*/, const std::string& /*value*/) {}

// The argument is dropped: the flag records that a choice was made, not which one, so passing
// false also makes IsDoNotSellSet return true.
void DesktopAdMediationSdk::SetDoNotSell(bool /*doNotSell*/) {
    doNotSellSet_ = true;
}

void DesktopAdMediationSdk::SetMediatedNetworkAdvertiserTracking(bool /*enabled*/) {}

// The state changes inside the queued action, so IsInitialized stays false and the geography
// Unknown until that turn. Both are set before the callback, which can therefore already query
// them.
void DesktopAdMediationSdk::Initialize(InitializedCallback onInitialized) {
    Later([this, onInitialized = std::move(onInitialized)] {
        initialized_ = true;
        geography_ = ConsentFlowUserGeography::Other;
        log::Logger::Log("Desktop ad mediation started without an ad network.");
        if (onInitialized) {
            onInitialized(AdSdkConfiguration{true, geography_});
        }
    });
}

void DesktopAdMediationSdk::ShowConsentFlowForExistingUser(ConsentFlowCallback onFinished) {
    Later([onFinished = std::move(onFinished)] {
        if (onFinished) {
            onFinished(ConsentFlowErrorCode::NotAvailable);
        }
    });
}

// The id is captured by copy, because the caller's string may be gone when the action runs.
void DesktopAdMediationSdk::LoadRewardedAd(const std::string& adUnitId) {
    Later([this, adUnitId] {
        if (rewarded_ != nullptr) {
            rewarded_->OnRewardedAdLoadFailed(adUnitId, NoFill());
        }
    });
}

bool DesktopAdMediationSdk::IsRewardedAdReady(const std::string& /*adUnitId*/) const {
    return false;
}

// No load can succeed, so a show ends as a display failure with NotReady. The AdInfo carries just
// the unit and the placement; its other fields keep their defaults.
void DesktopAdMediationSdk::ShowRewardedAd(const std::string& adUnitId, const std::string& placement) {
    Later([this, adUnitId, placement] {
        if (rewarded_ != nullptr) {
            AdInfo info;
            info.AdUnitIdentifier = adUnitId;
            info.Placement = placement;
            rewarded_->OnRewardedAdDisplayFailed(adUnitId, {AdErrorCode::NotReady, "No ad is loaded."}, info);
        }
    });
}

void DesktopAdMediationSdk::LoadInterstitial(const std::string& adUnitId) {
    Later([this, adUnitId] {
        if (interstitial_ != nullptr) {
            interstitial_->OnInterstitialLoadFailed(adUnitId, NoFill());
        }
    });
}

bool DesktopAdMediationSdk::IsInterstitialReady(const std::string& /*adUnitId*/) const {
    return false;
}

void DesktopAdMediationSdk::ShowInterstitial(const std::string& adUnitId, const std::string& placement) {
    Later([this, adUnitId, placement] {
        if (interstitial_ != nullptr) {
            AdInfo info;
            info.AdUnitIdentifier = adUnitId;
            info.Placement = placement;
            interstitial_->OnInterstitialDisplayFailed(adUnitId, {AdErrorCode::NotReady, "No ad is loaded."},
                                                       info);
        }
    });
}

// The unit is recorded at once but the failure comes later, and the action checks the set again.
// Creating "a" and destroying it before the next turn thus yields no callback. Creating "a" twice
// stores it once but reports two failures.
void DesktopAdMediationSdk::CreateBanner(const std::string& adUnitId, BannerPosition /*position*/) {
    banners_.insert(adUnitId);
    Later([this, adUnitId] {
        if (banner_ != nullptr && banners_.contains(adUnitId)) {
            banner_->OnBannerLoadFailed(adUnitId, NoFill());
        }
    });
}

void DesktopAdMediationSdk::SetBannerBackgroundColor(const std::string& /*adUnitId*/, AdColor /*color*/) {}

void DesktopAdMediationSdk::SetBannerPlacement(const std::string& /*adUnitId*/,
                                               const std::string& /*placement*/) {}

void DesktopAdMediationSdk::ShowBanner(const std::string& /*adUnitId*/) {}

void DesktopAdMediationSdk::HideBanner(const std::string& /*adUnitId*/) {}

void DesktopAdMediationSdk::DestroyBanner(const std::string& adUnitId) {
    banners_.erase(adUnitId);
}

// Gives a zero position and size, as no banner takes up screen space.
BannerLayout DesktopAdMediationSdk::GetBannerLayout(const std::string& /*adUnitId*/) const {
    return {};
}

}  // namespace tobrins::platform::sdk
