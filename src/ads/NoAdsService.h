#pragma once

#include <cstdint>

#include "ads/INoAdsService.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/PersistentData.h"

namespace tobrins::common {
class SecondTickerService;
}

namespace tobrins::userdata {
class INoAdsDataProvider;
}

namespace tobrins::ads {

// The player's no-ads periods, kept in the cross-mode record "noAds.json": a permanent one (bought
// or rewarded for good) and a temporary one (rewards, chests, mail, events, the VIP subscription).
// While ads are off the mode's doubled income runs too, so every grant also moves its end
// (AdsIncomeEndTimeLocal of the mode's persistent record). Times are Unix seconds of the game clock.
//
// One per game scene: Initialize starts the once-a-second check that lets the flag follow a period
// that ends by itself; Dispose stops it.
class NoAdsService final : public INoAdsService {
public:
    // The end time a permanent grant stores: 1 January 2040, 00:00 on the device's clock. A stored
    // end at or beyond it means for good.
    static std::int64_t PermanentNoAdsEndTime();

    // persistent: the mode's progress record (the doubled-income end); noAdsData: the global
    // records, which hold "noAds.json"; ticker: the one-second ticker. All outlive the service.
    NoAdsService(userdata::IUserDataProxy<userdata::PersistentData>& persistent,
                 userdata::INoAdsDataProvider& noAdsData, common::SecondTickerService& ticker);
    ~NoAdsService() override;
    NoAdsService(const NoAdsService&) = delete;
    NoAdsService& operator=(const NoAdsService&) = delete;

    void Initialize();
    void Dispose();

    bool AreAdsDisabled() const override;
    bool AreAdsDisabledTemporary() const override;
    bool AreAdsDisabledPermanent() const override;
    std::int64_t TemporaryLastBuyTimestamp() const override;
    // The current state at subscription, then every change; a grant notifies even when the state
    // stays the same. The end of a period reaches it within a second once initialised.
    platform::reactive::Observable<bool> AreAdsDisabledStream() const override;

    void DisableAdsPermanent() override;
    // Periods add up: a grant while a temporary period runs extends it from its end. A duration
    // that is not above 0 is logged and dropped.
    void DisableAdsTemporary(std::int64_t duration) override;
    void CancelNoAds() override;

private:
    void OnSecondPassed();

    userdata::IUserDataProxy<userdata::PersistentData>& persistent_;
    userdata::INoAdsDataProvider& noAdsDataProvider_;
    common::SecondTickerService& secondTickerService_;
    platform::reactive::CompositeDisposable compositeDisposable_;
    platform::reactive::ReactiveProperty<bool> areAdsDisabled_{false};
};

}  // namespace tobrins::ads
