#pragma once

#include <cstdint>
#include <map>
#include <set>

#include "analytics/SDK.h"

namespace tobrins::ads {
class ITapJoySdk;
class IBitLabsSdk;
}  // namespace tobrins::ads

namespace tobrins::analytics {

class IAppsFlyerSdk;
class IFacebookSdk;

// Holds the bridges to the attribution, social and offerwall SDKs and starts the ones asked for.
class SdkProvider {
public:
    SdkProvider(IAppsFlyerSdk& appsFlyer, IFacebookSdk& facebook, ads::ITapJoySdk& tapJoy,
                ads::IBitLabsSdk& bitLabs);

    IAppsFlyerSdk& AppsFlyerSdk() const { return appsFlyer_; }
    IFacebookSdk& FacebookSdk() const { return facebook_; }
    ads::ITapJoySdk& TapJoySdk() const { return tapJoy_; }
    ads::IBitLabsSdk& BitLabsSdk() const { return bitLabs_; }

    // Starts the active SDKs in a fixed order: AppsFlyer (with its start data when given),
    // Facebook, Tapjoy, BitLabs (with the player's id). Start-up calls it twice; a bridge started
    // twice registers its SDK's callbacks once.
    void Initialize(const std::set<SDK>& active, const std::map<SDK, SDKInitializeInfo>& infos,
                    std::int32_t userId);

private:
    IAppsFlyerSdk& appsFlyer_;
    IFacebookSdk& facebook_;
    ads::ITapJoySdk& tapJoy_;
    ads::IBitLabsSdk& bitLabs_;
};

}  // namespace tobrins::analytics
