/*
 * Starts the third-party SDKs that the caller marks as active, one after another and each at most
 * once per call. Three of the SDK objects are borrowed references, while the Facebook bridge is
 * built and owned here.
 */
#include "analytics/SdkProvider.h"

#include "ads/IBitLabsSdk.h"
#include "ads/ITapJoySdk.h"
#include "analytics/AppsFlyerSdkBridge.h"
#include "analytics/FacebookSdkBridge.h"

namespace tobrins::analytics {

SdkProvider::SdkProvider(AppsFlyerSdkBridge& appsFlyer, IFacebookSdk& facebook, ads::ITapJoySdk& tapJoy,
                         ads::IBitLabsSdk& bitLabs)
    : appsFlyer_(appsFlyer),
      facebook_(std::make_unique<FacebookSdkBridge>(facebook)),
      tapJoy_(tapJoy),
      bitLabs_(bitLabs) {}

// Defined here because the header only forward-declares FacebookSdkBridge, and the unique_ptr
// needs the complete type to delete it.
SdkProvider::~SdkProvider() = default;

void SdkProvider::Initialize(const std::set<SDK>& active, const std::map<SDK, SDKInitializeInfo>& infos,
                             std::int32_t userId) {
    if (active.contains(SDK::AppsFlyer)) {
        // An active SDK without an entry still starts, through the overload without arguments.
        if (const auto info = infos.find(SDK::AppsFlyer); info != infos.end()) {
            appsFlyer_.Initialize(info->second.Id, info->second.IsDebug);
        } else {
            appsFlyer_.Initialize();
        }
    }
    if (active.contains(SDK::Facebook)) {
        facebook_->Initialize();
    }
    if (active.contains(SDK::TapJoy)) {
        tapJoy_.Initialize();
    }
    if (active.contains(SDK::BitLabs)) {
        bitLabs_.Initialize(userId);
    }
}

}  // namespace tobrins::analytics
