#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>

#include "analytics/SDK.h"

namespace tobrins::ads {
class ITapJoySdk;
class IBitLabsSdk;
}  // namespace tobrins::ads

namespace tobrins::analytics {

class AppsFlyerSdkBridge;
class FacebookSdkBridge;
class IFacebookSdk;

// Holds the bridges to the attribution, social and offerwall SDKs and starts the ones asked for.
class SdkProvider {
public:
    // The social SDK's bridge is made here, over the SDK given.
    SdkProvider(AppsFlyerSdkBridge& appsFlyer, IFacebookSdk& facebook, ads::ITapJoySdk& tapJoy,
                ads::IBitLabsSdk& bitLabs);
    ~SdkProvider();

    AppsFlyerSdkBridge& AppsFlyerSdk() const { return appsFlyer_; }
    FacebookSdkBridge& FacebookSdk() const { return *facebook_; }
    ads::ITapJoySdk& TapJoySdk() const { return tapJoy_; }
    ads::IBitLabsSdk& BitLabsSdk() const { return bitLabs_; }

    // Starts the active SDKs in a fixed order: AppsFlyer (with its start data when given),
    // Facebook, Tapjoy, BitLabs (with the player's id). Start-up calls it twice; a bridge started
    // twice registers its SDK's callbacks once.
    void Initialize(const std::set<SDK>& active, const std::map<SDK, SDKInitializeInfo>& infos,
                    std::int32_t userId);

private:
    AppsFlyerSdkBridge& appsFlyer_;
    std::unique_ptr<FacebookSdkBridge> facebook_;
    ads::ITapJoySdk& tapJoy_;
    ads::IBitLabsSdk& bitLabs_;
};

}  // namespace tobrins::analytics
