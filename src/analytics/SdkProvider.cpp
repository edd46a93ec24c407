#include "analytics/SdkProvider.h"

#include "ads/IBitLabsSdk.h"
#include "ads/ITapJoySdk.h"
#include "analytics/IAppsFlyerSdk.h"
#include "analytics/IFacebookSdk.h"

namespace tobrins::analytics {

SdkProvider::SdkProvider(IAppsFlyerSdk& appsFlyer, IFacebookSdk& facebook, ads::ITapJoySdk& tapJoy,
                         ads::IBitLabsSdk& bitLabs)
    : appsFlyer_(appsFlyer), facebook_(facebook), tapJoy_(tapJoy), bitLabs_(bitLabs) {}

void SdkProvider::Initialize(const std::set<SDK>& active, const std::map<SDK, SDKInitializeInfo>& infos,
                             std::int32_t userId) {
    if (active.contains(SDK::AppsFlyer)) {
        if (const auto info = infos.find(SDK::AppsFlyer); info != infos.end()) {
            appsFlyer_.Initialize(info->second.Id, info->second.IsDebug);
        } else {
            appsFlyer_.Initialize();
        }
    }
    if (active.contains(SDK::Facebook)) {
        facebook_.Initialize();
    }
    if (active.contains(SDK::TapJoy)) {
        tapJoy_.Initialize();
    }
    if (active.contains(SDK::BitLabs)) {
        bitLabs_.Initialize(userId);
    }
}

}  // namespace tobrins::analytics
