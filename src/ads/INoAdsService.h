#pragma once

#include <cstdint>

#include "platform/log/Logger.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Observer.h"

namespace tobrins::ads {

// Whether ads are switched off for the player, permanently or for a while, and the grants that
// switch them off. NoAdsService keeps them; the defaults here answer as a player who never had
// no-ads and log a grant, so a stand-in that drops one shows it.
class INoAdsService {
public:
    virtual ~INoAdsService() = default;

    // Permanently or temporarily.
    virtual bool AreAdsDisabled() const { return false; }
    // A temporary period runs and no permanent one does.
    virtual bool AreAdsDisabledTemporary() const { return false; }
    virtual bool AreAdsDisabledPermanent() const { return false; }
    // AreAdsDisabled as a value: each subscriber gets the state at once, then every change.
    virtual platform::reactive::Observable<bool> AreAdsDisabledStream() const {
        return platform::reactive::Observable<bool>::Create(
            [this](platform::reactive::Observer<bool> observer) {
                observer.onNext(AreAdsDisabled());
                return platform::reactive::Disposable{};
            });
    }
    // Unix seconds of the last temporary no-ads purchase; 0 when none.
    virtual std::int64_t TemporaryLastBuyTimestamp() const { return 0; }

    // A reward or purchase that switches ads off, for good or for seconds.
    virtual void DisableAdsPermanent() {
        platform::log::Logger::Error("Ads> no no-ads grant is wired; not kept");
    }
    virtual void DisableAdsTemporary(std::int64_t seconds) {
        platform::log::Logger::Error("Ads> no no-ads grant is wired; {} seconds are not kept", seconds);
    }
    // Ends a temporary period now (the subscription that granted it ended); a permanent one stays.
    virtual void CancelNoAds() {
        platform::log::Logger::Error("Ads> no no-ads grant is wired; nothing to cancel");
    }

protected:
    INoAdsService() = default;
    INoAdsService(const INoAdsService&) = default;
    INoAdsService& operator=(const INoAdsService&) = default;
};

}  // namespace tobrins::ads
