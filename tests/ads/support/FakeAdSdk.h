/*
 * Stands in for the mediation and ad-quality SDKs with plain in-memory state. Calls made through
 * the SDK interfaces end up in counters, lists, sets and maps, which a test reads back through
 * const accessors. The other direction runs through setters, completion methods and the stored
 * listener pointers. A start and a consent flow are each held as a single pending callback, so the
 * code under test has to make the call before the test can complete it. Load and show calls change
 * no readiness and fire no callback by themselves.
 */
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdk/AdMediationTypes.h"
#include "platform/sdk/IAdMediationSdk.h"
#include "platform/sdk/IAdQualitySdk.h"
#include "platform/sdk/IAdUnitListeners.h"

namespace tobrins::ads::testing {

// An ad mediation SDK that a test drives by hand. Calls are recorded; nothing answers until the
// test says so: CompleteInitialize and CompleteConsentFlow end the pending start and consent flow,
// and Rewarded(), Interstitial() and Banner() hand out the listener the code under test set, so a
// test calls its callbacks itself, in any order. Readiness is what the test sets.
class FakeAdSdk final : public platform::sdk::IAdMediationSdk {
public:
    // One recorded show call. The defaulted equality lets a test compare a whole list of shows
    // with the expected one.
    struct Show {
        std::string AdUnitId;
        std::string Placement;
        friend bool operator==(const Show&, const Show&) = default;
    };

    // --- scripting ---

    // Answers the pending Initialize (throws when there is none). A success marks the SDK started.
    void CompleteInitialize(bool success, platform::sdk::ConsentFlowUserGeography geography =
                                              platform::sdk::ConsentFlowUserGeography::Other) {
        // Completing a start that was not asked for fails the test here, instead of calling an
        // empty callback.
        if (!onInitialized_) {
            throw std::logic_error("FakeAdSdk: no Initialize is pending");
        }
        // The stored callback is emptied before it runs, so InitializePending is already false
        // inside it, and an Initialize made from within the callback is kept as the next pending
        // one.
        auto callback = std::exchange(onInitialized_, nullptr);
        // The state is set before the callback, so code that asks IsInitialized or
        // ConsentFlowGeography from inside it sees the new result. A failed start stores false.
        initialized_ = success;
        geography_ = geography;
        callback(platform::sdk::AdSdkConfiguration{success, geography});
    }
    bool InitializePending() const { return static_cast<bool>(onInitialized_); }
    // An SDK started earlier in the run (IsInitialized answers true at once).
    void SetInitialized(bool initialized) { initialized_ = initialized; }
    // Holds until the next CompleteInitialize, which writes its own geography over it, Other when
    // the test passes none.
    void SetGeography(platform::sdk::ConsentFlowUserGeography geography) { geography_ = geography; }
    void SetUserConsent(bool consent) { consent_ = consent; }
    // Changes just the answer of IsDoNotSellSet; DoNotSell() stays empty until the code under test
    // calls SetDoNotSell.
    void SetDoNotSellSet(bool set) { doNotSellSet_ = set; }

    // Ends the pending consent flow with an error code, or with the player's answer (nothing).
    void CompleteConsentFlow(std::optional<platform::sdk::ConsentFlowErrorCode> error = std::nullopt) {
        if (!onConsent_) {
            throw std::logic_error("FakeAdSdk: no consent flow is pending");
        }
        // Emptied first, as in CompleteInitialize, so that a consent flow opened from inside the
        // callback is not lost. The consent answer is not touched here: a test that wants
        // HasUserConsent to be true afterwards calls SetUserConsent before this.
        auto callback = std::exchange(onConsent_, nullptr);
        callback(error);
    }
    bool ConsentFlowPending() const { return static_cast<bool>(onConsent_); }

    // One flag for all rewarded units, since IsRewardedAdReady ignores the unit id. A show does
    // not clear it, so a test that models a used-up ad sets it back to false.
    void SetRewardedReady(bool ready) { rewardedReady_ = ready; }
    void SetInterstitialReady(bool ready) { interstitialReady_ = ready; }
    void SetBannerLayout(platform::sdk::BannerLayout layout) { bannerLayout_ = layout; }
    void SetScreenDensity(float density) { density_ = density; }

    // The listeners the code under test set; throws when none is set.
    platform::sdk::IRewardedAdListener& Rewarded() const { return Required(rewarded_, "rewarded"); }
    platform::sdk::IInterstitialAdListener& Interstitial() const {
        return Required(interstitial_, "interstitial");
    }
    platform::sdk::IBannerAdListener& Banner() const { return Required(banner_, "banner"); }
    // Lets a test check that a listener was attached or taken off, without the exception that
    // Rewarded() throws for a missing one.
    bool HasRewardedListener() const { return rewarded_ != nullptr; }
    bool HasInterstitialListener() const { return interstitial_ != nullptr; }
    bool HasBannerListener() const { return banner_ != nullptr; }

    // An ad description for the unit, with the revenue given.
    static platform::sdk::AdInfo Info(const std::string& adUnitId, double revenue = 0.01) {
        // Apart from the unit and the revenue the values are fixed, so a test can expect these
        // exact texts in whatever is built from the description.
        platform::sdk::AdInfo info;
        info.AdUnitIdentifier = adUnitId;
        info.AdFormat = "TEST";
        info.NetworkName = "TestNetwork";
        info.NetworkPlacement = "test-placement";
        info.CreativeIdentifier = "creative-1";
        info.Placement = "placement";
        info.Revenue = revenue;
        info.RevenuePrecision = "exact";
        info.DspName = "TestDsp";
        return info;
    }

    // --- what was called ---

    int InitializeCalls() const { return initializeCalls_; }
    int ConsentFlowCalls() const { return consentCalls_; }
    const std::string& SdkKey() const { return sdkKey_; }
    const std::string& UserId() const { return userId_; }
    const std::map<std::string, std::string>& ExtraParameters() const { return extra_; }
    // Empty means that SetDoNotSell was not called, which a plain bool could not tell from a call
    // with false.
    std::optional<bool> DoNotSell() const { return doNotSell_; }
    std::optional<bool> MediatedNetworkAdvertiserTracking() const { return advertiserTracking_; }
    const std::vector<std::string>& RewardedLoads() const { return rewardedLoads_; }
    const std::vector<Show>& RewardedShows() const { return rewardedShows_; }
    const std::vector<std::string>& InterstitialLoads() const { return interstitialLoads_; }
    const std::vector<Show>& InterstitialShows() const { return interstitialShows_; }
    // Banners created and not destroyed.
    const std::set<std::string>& Banners() const { return banners_; }
    // ShowBanner does not check that the banner exists, so a show without a create is reported
    // here too, while Banners() stays without the unit.
    bool BannerShown(const std::string& adUnitId) const { return bannersShown_.contains(adUnitId); }
    // Counts calls, while Banners() is a set: creating the same unit twice gives 2 here and one
    // entry there.
    int BannerCreateCalls() const { return bannerCreates_; }
    int BannerDestroyCalls() const { return bannerDestroys_; }
    // The colour and the placement outlive DestroyBanner, so these two accessors give the last
    // value set for the unit even when its banner is gone. They are empty for a unit that was
    // given none.
    std::optional<platform::sdk::AdColor> BannerBackground(const std::string& adUnitId) const {
        const auto found = bannerColors_.find(adUnitId);
        return found == bannerColors_.end() ? std::nullopt : std::optional(found->second);
    }
    std::optional<std::string> BannerPlacement(const std::string& adUnitId) const {
        const auto found = bannerPlacements_.find(adUnitId);
        return found == bannerPlacements_.end() ? std::nullopt : std::optional(found->second);
    }

    // --- IAdMediationSdk ---

    bool IsInitialized() const override { return initialized_; }
    void SetSdkKey(const std::string& sdkKey) override { sdkKey_ = sdkKey; }
    void SetUserId(const std::string& userId) override { userId_ = userId; }
    // A repeated key keeps the last value.
    void SetExtraParameter(const std::string& key, const std::string& value) override { extra_[key] = value; }
    bool IsDoNotSellSet() const override { return doNotSellSet_; }
    void SetDoNotSell(bool doNotSell) override {
        // Either choice counts as set, so after SetDoNotSell(false) IsDoNotSellSet still answers
        // true.
        doNotSellSet_ = true;
        doNotSell_ = doNotSell;
    }
    void SetMediatedNetworkAdvertiserTracking(bool enabled) override { advertiserTracking_ = enabled; }
    void Initialize(InitializedCallback onInitialized) override {
        // A second call before the first is completed replaces the pending callback, and the first
        // one is then not answered. The count is what shows that there were two.
        ++initializeCalls_;
        onInitialized_ = std::move(onInitialized);
    }

    platform::sdk::ConsentFlowUserGeography ConsentFlowGeography() const override { return geography_; }
    bool HasUserConsent() const override { return consent_; }
    void ShowConsentFlowForExistingUser(ConsentFlowCallback onFinished) override {
        ++consentCalls_;
        onConsent_ = std::move(onFinished);
    }

    // The pointer is borrowed, so the listener has to live until it is replaced or the test stops
    // using it. Passing null detaches it, and Rewarded() throws from then on.
    void SetRewardedListener(platform::sdk::IRewardedAdListener* listener) override { rewarded_ = listener; }
    void LoadRewardedAd(const std::string& adUnitId) override { rewardedLoads_.push_back(adUnitId); }
    bool IsRewardedAdReady(const std::string& /*adUnitId*/) const override { return rewardedReady_; }
    // Recorded whether or not the ad was set ready, so a show without a readiness check is visible
    // to the test. The listener hears nothing until the test calls it.
    void ShowRewardedAd(const std::string& adUnitId, const std::string& placement) override {
        rewardedShows_.push_back(Show{adUnitId, placement});
    }

    void SetInterstitialListener(platform::sdk::IInterstitialAdListener* listener) override {
        interstitial_ = listener;
    }
    void LoadInterstitial(const std::string& adUnitId) override { interstitialLoads_.push_back(adUnitId); }
    bool IsInterstitialReady(const std::string& /*adUnitId*/) const override { return interstitialReady_; }
    void ShowInterstitial(const std::string& adUnitId, const std::string& placement) override {
        interstitialShows_.push_back(Show{adUnitId, placement});
    }

    void SetBannerListener(platform::sdk::IBannerAdListener* listener) override { banner_ = listener; }
    // The position is dropped, so a test can check the unit and the number of calls but not where
    // the banner was put.
    void CreateBanner(const std::string& adUnitId, platform::sdk::BannerPosition /*position*/) override {
        ++bannerCreates_;
        banners_.insert(adUnitId);
    }
    void SetBannerBackgroundColor(const std::string& adUnitId, platform::sdk::AdColor color) override {
        bannerColors_[adUnitId] = color;
    }
    void SetBannerPlacement(const std::string& adUnitId, const std::string& placement) override {
        bannerPlacements_[adUnitId] = placement;
    }
    void ShowBanner(const std::string& adUnitId) override { bannersShown_.insert(adUnitId); }
    void HideBanner(const std::string& adUnitId) override { bannersShown_.erase(adUnitId); }
    void DestroyBanner(const std::string& adUnitId) override {
        // The count goes up even for a unit that has no banner, which makes a superfluous destroy
        // visible. A destroyed banner also stops counting as shown, without a HideBanner call.
        ++bannerDestroys_;
        banners_.erase(adUnitId);
        bannersShown_.erase(adUnitId);
    }
    // The layout set by the test is visible between CreateBanner and DestroyBanner; outside that
    // span the unit gets a default one.
    platform::sdk::BannerLayout GetBannerLayout(const std::string& adUnitId) const override {
        return banners_.contains(adUnitId) ? bannerLayout_ : platform::sdk::BannerLayout{};
    }
    float ScreenDensity() const override { return density_; }

private:
    // Turns a missing listener into an exception that names its kind, so a test that fires a
    // callback too early fails with a message instead of dereferencing null.
    template <typename Listener>
    static Listener& Required(Listener* listener, const char* what) {
        if (listener == nullptr) {
            throw std::logic_error(std::string("FakeAdSdk: no ") + what + " listener is set");
        }
        return *listener;
    }

    bool initialized_ = false;
    platform::sdk::ConsentFlowUserGeography geography_ = platform::sdk::ConsentFlowUserGeography::Unknown;
    bool consent_ = false;
    bool doNotSellSet_ = false;
    std::optional<bool> doNotSell_;
    std::optional<bool> advertiserTracking_;
    std::string sdkKey_;
    std::string userId_;
    std::map<std::string, std::string> extra_;
    InitializedCallback onInitialized_;
    ConsentFlowCallback onConsent_;
    int initializeCalls_ = 0;
    int consentCalls_ = 0;

    platform::sdk::IRewardedAdListener* rewarded_ = nullptr;
    bool rewardedReady_ = false;
    std::vector<std::string> rewardedLoads_;
    std::vector<Show> rewardedShows_;

    platform::sdk::IInterstitialAdListener* interstitial_ = nullptr;
    bool interstitialReady_ = false;
    std::vector<std::string> interstitialLoads_;
    std::vector<Show> interstitialShows_;

    platform::sdk::IBannerAdListener* banner_ = nullptr;
    std::set<std::string> banners_;
    std::set<std::string> bannersShown_;
    std::map<std::string, platform::sdk::AdColor> bannerColors_;
    std::map<std::string, std::string> bannerPlacements_;
    platform::sdk::BannerLayout bannerLayout_;
    float density_ = 1.0F;
    int bannerCreates_ = 0;
    int bannerDestroys_ = 0;
};

// An ad-quality SDK whose start a test ends by hand.
class FakeAdQualitySdk final : public platform::sdk::IAdQualitySdk {
public:
    // The configuration is kept whole because Succeed and Fail call the callbacks stored in it. A
    // second call replaces those of the first.
    void Initialize(const std::string& appKey, platform::sdk::AdQualityConfiguration configuration) override {
        ++initializeCalls_;
        appKey_ = appKey;
        configuration_ = std::move(configuration);
    }

    int InitializeCalls() const { return initializeCalls_; }
    const std::string& AppKey() const { return appKey_; }
    const std::string& UserId() const { return configuration_.UserId; }
    // Does nothing when the configuration carries no callback. The callback stays stored, so,
    // unlike the completions of FakeAdSdk, it can be fired more than once.
    void Succeed() const {
        if (configuration_.OnInitialized) {
            configuration_.OnInitialized();
        }
    }
    void Fail(platform::sdk::AdQualityErrorKind kind, const std::string& message) const {
        if (configuration_.OnInitializationFailed) {
            configuration_.OnInitializationFailed(kind, message);
        }
    }

private:
    int initializeCalls_ = 0;
    std::string appKey_;
    platform::sdk::AdQualityConfiguration configuration_;
};

}  // namespace tobrins::ads::testing
