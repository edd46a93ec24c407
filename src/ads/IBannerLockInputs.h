#pragma once

#include <cstdint>
#include <string>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"

namespace tobrins::config {
class BannerRemoteConfig;
}  // namespace tobrins::config

namespace tobrins::ads {

struct BannerConfig;

// What the banner and interstitial lock reads of the game outside the ads: the configs, the
// player's level and device, the VIP subscription and the store. The game scene's root answers
// from its services.
class IBannerLockInputs {
public:
    virtual ~IBannerLockInputs() = default;

    // The global configs' current banner settings (minimum levels per install campaign).
    virtual const ads::BannerConfig& BannerConfig() const = 0;
    // The remote configuration's current banner visibility.
    virtual const config::BannerRemoteConfig& BannerRemoteConfig() const = 0;
    // The player's main-game level number, 1-based, also while a live event runs.
    virtual std::int32_t MainLevelNumber() const = 0;
    virtual std::string DeviceId() const = 0;
    virtual bool IsVipSubscriptionActive() const = 0;

    // Emit on each change of the VIP subscription, before each purchase is processed, on each
    // level load and after each activation of the remote configuration.
    virtual platform::reactive::Observable<platform::reactive::Unit> VipSubscriptionChanged() const = 0;
    virtual platform::reactive::Observable<platform::reactive::Unit> BeforePurchase() const = 0;
    virtual platform::reactive::Observable<platform::reactive::Unit> LevelLoaded() const = 0;
    virtual platform::reactive::Observable<platform::reactive::Unit> RemoteConfigsUpdated() const = 0;

protected:
    IBannerLockInputs() = default;
    IBannerLockInputs(const IBannerLockInputs&) = default;
    IBannerLockInputs& operator=(const IBannerLockInputs&) = default;
};

}  // namespace tobrins::ads
