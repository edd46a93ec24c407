#pragma once

#include <cstdint>
#include <memory>

namespace tobrins::ads {
class ITapJoySdk;
class ITapJoyNativeSdk;
class TapJoySdkBridge;
class IBitLabsSdk;
class IOfferwallRewardVerifier;
}  // namespace tobrins::ads
namespace tobrins::analytics {
class AppsFlyerSdkBridge;
class IAppsFlyerSdk;
class IFacebookSdk;
class IHelpDesk;
class SdkProvider;
}  // namespace tobrins::analytics
namespace tobrins::platform::reactive {
template <typename... Args>
class Event;
}  // namespace tobrins::platform::reactive

namespace tobrins::startup {

// The global root's bridges to the third-party SDKs, which live for the whole run: this
// platform's stand-ins for the attribution, social and offerwall SDKs, the provider that starts
// them, and the help desk.
class GlobalSdkBridges {
public:
    GlobalSdkBridges();
    ~GlobalSdkBridges();
    GlobalSdkBridges(const GlobalSdkBridges&) = delete;
    GlobalSdkBridges& operator=(const GlobalSdkBridges&) = delete;

    analytics::SdkProvider& SdkProvider() const { return *sdkProvider_; }
    analytics::IHelpDesk& HelpDesk() const { return *helpDesk_; }
    ads::ITapJoySdk& TapJoySdk() const;
    ads::IBitLabsSdk& BitLabsSdk() const { return *bitLabs_; }
    // The attribution SDK's bridge; none before it is made.
    const analytics::AppsFlyerSdkBridge* FindAppsFlyer() const { return appsFlyer_.get(); }

    // Early in the start-up, before any analytics: the attribution and social SDKs when the
    // analytics configuration names their back ends (none does while it is not built), and the
    // Tapjoy wall always. The attribution SDK's customer id is the device id.
    void InitializeEarly(std::int32_t userId);
    // After the configs: the offerwalls the player's mechanics allow.
    void InitializeLate(std::int32_t userId, bool tapJoyAllowed, bool bitLabsAllowed);
    // The offerwall asks for the balance when the application comes back from the background.
    // The event's owner is built after the bridges and goes before them, so the handler is never
    // removed; it does nothing once the bridges are gone.
    void FollowApplication(platform::reactive::Event<bool>& applicationPause);

private:
    std::unique_ptr<analytics::IAppsFlyerSdk> appsFlyerSdk_;
    std::unique_ptr<analytics::AppsFlyerSdkBridge> appsFlyer_;
    std::unique_ptr<analytics::IFacebookSdk> facebook_;
    std::unique_ptr<ads::ITapJoyNativeSdk> tapJoySdk_;
    std::unique_ptr<ads::IOfferwallRewardVerifier> offerwallRewardVerifier_;
    std::unique_ptr<ads::TapJoySdkBridge> tapJoy_;
    std::unique_ptr<ads::IBitLabsSdk> bitLabs_;
    std::unique_ptr<analytics::SdkProvider> sdkProvider_;
    std::unique_ptr<analytics::IHelpDesk> helpDesk_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tobrins::startup
