#pragma once

#include <cstdint>

#include "platform/log/Logger.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Observer.h"

namespace tobrins::ads {

// Whether ads are switched off for the player, permanently or for a while.
//
// Declared here with what the doubled income reads; the purchases that switch ads off come with
// the ads. Until then ads are never switched off.
class INoAdsService {
public:
    virtual ~INoAdsService() = default;

    // Permanently or temporarily.
    virtual bool AreAdsDisabled() const { return false; }
    virtual bool AreAdsDisabledTemporary() const { return false; }
    // AreAdsDisabled as a value: each subscriber gets the state at once, then every change. Until
    // the ads keep their grants the state never changes.
    virtual platform::reactive::Observable<bool> AreAdsDisabledStream() const {
        return platform::reactive::Observable<bool>::Create(
            [this](platform::reactive::Observer<bool> observer) {
                observer.onNext(AreAdsDisabled());
                return platform::reactive::Disposable{};
            });
    }
    // Unix seconds of the last temporary no-ads purchase; 0 when none.
    virtual std::int64_t TemporaryLastBuyTimestamp() const { return 0; }

    // A reward or purchase that switches ads off, for good or for seconds. Logged until the ads
    // keep it, so a lost grant shows.
    virtual void DisableAdsPermanent() {
        platform::log::Logger::Error("Ads> no no-ads grant is wired; not kept");
    }
    virtual void DisableAdsTemporary(std::int64_t seconds) {
        platform::log::Logger::Error("Ads> no no-ads grant is wired; {} seconds are not kept", seconds);
    }

protected:
    INoAdsService() = default;
    INoAdsService(const INoAdsService&) = default;
    INoAdsService& operator=(const INoAdsService&) = default;
};

}  // namespace tobrins::ads
