/*
 * Builds the offerwall and analytics bridges in dependency order and hands them by reference to
 * one provider. Both start-up calls go through that provider, each naming the set of SDKs to
 * start, while pause events reach the Tapjoy bridge directly. The two offerwall bridges share one
 * reward verifier.
 */
#include "startup/roots/GlobalSdkBridges.h"

#include <map>
#include <set>
#include <string>

#include "ads/BitLabsSdkBridge.h"
#include "ads/DesktopTapJoySdk.h"
#include "ads/TapJoySdkBridge.h"
#include "ads/UnconfirmedOfferwallRewards.h"
#include "analytics/AppsFlyerSdkBridge.h"
#include "analytics/DesktopAppsFlyerSdk.h"
#include "analytics/DesktopFacebookSdk.h"
#include "analytics/HelpshiftSdkBridge.h"
#include "analytics/SdkProvider.h"
#include "platform/reactive/Event.h"

namespace tobrins::startup {
namespace {

// Settings of the build; the desktop has no attribution SDK to give them to.
constexpr const char* kAppsFlyerDevKey = "";
constexpr const char* kAppsFlyerStoreAppId = "";
// Nor an offerwall SDK.
constexpr const char* kTapJoySdkKey = "";

}  // namespace

// Members are initialized in the order the header declares them, not the order of this list. A
// bridge takes references to objects made before it, so moving a field in the header could
// dereference a pointer that is still null.
GlobalSdkBridges::GlobalSdkBridges()
    : appsFlyerSdk_(std::make_unique<analytics::DesktopAppsFlyerSdk>()),
      appsFlyer_(std::make_unique<analytics::AppsFlyerSdkBridge>(
          *appsFlyerSdk_, std::string(kAppsFlyerDevKey), std::string(kAppsFlyerStoreAppId))),
      facebook_(std::make_unique<analytics::DesktopFacebookSdk>()),
      tapJoySdk_(std::make_unique<ads::DesktopTapJoySdk>()),
      offerwallRewardVerifier_(std::make_unique<ads::UnconfirmedOfferwallRewards>()),
      tapJoy_(std::make_unique<ads::TapJoySdkBridge>(*tapJoySdk_, *offerwallRewardVerifier_,
                                                     std::string(kTapJoySdkKey))),
      bitLabs_(std::make_unique<ads::BitLabsSdkBridge>(*offerwallRewardVerifier_)),
      sdkProvider_(std::make_unique<analytics::SdkProvider>(*appsFlyer_, *facebook_, *tapJoy_, *bitLabs_)),
      helpDesk_(std::make_unique<analytics::HelpshiftSdkBridge>()) {}

// Defined here because the unique_ptr members need the complete types to delete them, and the
// header only forward-declares those.
GlobalSdkBridges::~GlobalSdkBridges() = default;

// The conversion to the interface needs the full bridge class, which the header lacks.
ads::ITapJoySdk& GlobalSdkBridges::TapJoySdk() const {
    return *tapJoy_;
}

void GlobalSdkBridges::InitializeEarly(std::int32_t userId) {
    // The analytics configuration that would add AppsFlyer and Facebook with the device id as the
    // attribution's customer id is not built; until then only the offerwall starts early.
    sdkProvider_->Initialize({analytics::SDK::TapJoy}, {}, userId);
}

// With both flags false the provider is still called, with an empty set; with only bitLabsAllowed
// true the set is {BitLabs}.
void GlobalSdkBridges::InitializeLate(std::int32_t userId, bool tapJoyAllowed, bool bitLabsAllowed) {
    std::set<analytics::SDK> active;
    if (tapJoyAllowed) {
        active.insert(analytics::SDK::TapJoy);
    }
    if (bitLabsAllowed) {
        active.insert(analytics::SDK::BitLabs);
    }
    sdkProvider_->Initialize(active, {}, userId);
}

void GlobalSdkBridges::FollowApplication(platform::reactive::Event<bool>& applicationPause) {
    // The weak_ptr is tested before this is touched. alive_ is the last field declared and so the
    // first destroyed, which makes the handler inert before tapJoy_ goes.
    applicationPause.Add([this, alive = std::weak_ptr<bool>(alive_)](bool paused) {
        if (!alive.expired()) {
            tapJoy_->OnApplicationPause(paused);
        }
    });
}

}  // namespace tobrins::startup
