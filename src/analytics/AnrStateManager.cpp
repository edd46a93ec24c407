/*
 * Three streams drive the watchdog's Start and Stop, and nothing is wired before Initialize runs;
 * the handlers capture this, so the object must stay alive until Dispose has cleared them.
 */
#include "analytics/AnrStateManager.h"

#include "ads/ITapJoySdk.h"

namespace tobrins::analytics {

AnrStateManager::AnrStateManager(AnrService& service, std::optional<AnrService::AdFacts> ad,
                                 platform::reactive::Observable<platform::reactive::Unit> rewardedLoadEnd,
                                 ads::ITapJoySdk& tapJoy, AnrManager& manager)
    : service_(service),
      ad_(std::move(ad)),
      rewardedLoadEnd_(std::move(rewardedLoadEnd)),
      tapJoy_(tapJoy),
      manager_(manager) {}

void AnrStateManager::Initialize() {
    // Handed over before any subscription, so the ad facts are in place when the first handler
    // starts the watchdog.
    service_.SetAd(ad_);
    subscriptions_.Add(rewardedLoadEnd_.Subscribe([this] { manager_.Start(); }));
    subscriptions_.Add(tapJoy_.OfferWallShowedStream().Subscribe([this](const auto&) { manager_.Stop(); }));
    subscriptions_.Add(tapJoy_.OfferWallClosedStream().Subscribe([this](const auto&) { manager_.Start(); }));
}

}  // namespace tobrins::analytics
