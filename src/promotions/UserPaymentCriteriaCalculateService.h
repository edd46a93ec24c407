#pragma once

#include <cstdint>
#include <functional>

#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"

namespace tobrins::userdata {
class GlobalRecords;
}  // namespace tobrins::userdata

namespace tobrins::promotions {

// Keeps the statistics' non-paying flag, which the mystery barrel's formulas read, up to date: a
// player is non-paying while he has no ads purchase and paid nothing in the last days of the
// mode's "daysAfterPayment". Recomputed at the start, after every purchase, on level starts once
// the player is older than that, and once when he crosses that age.
class UserPaymentCriteriaCalculateService {
public:
    static constexpr std::int64_t SecondsPerDay = 86400;
    static constexpr std::int32_t SecondsPerRegistrationCheck = 60;

    struct Streams {
        // One signal per successful purchase recorded by the purchase manager.
        platform::reactive::Observable<platform::reactive::Unit> SuccessTransactionAdded;
        // The level manager's level starts.
        platform::reactive::Observable<std::int32_t> LevelStarted;
        // The game's one-second ticker.
        platform::reactive::Observable<platform::reactive::Unit> SecondPassed;
    };

    // `daysAfterPayment` answers the mode's current parameter.
    UserPaymentCriteriaCalculateService(userdata::GlobalRecords& globalData,
                                        std::function<std::int64_t()> daysAfterPayment, Streams streams);
    UserPaymentCriteriaCalculateService(const UserPaymentCriteriaCalculateService&) = delete;
    UserPaymentCriteriaCalculateService& operator=(const UserPaymentCriteriaCalculateService&) = delete;

    void Initialize();
    void Dispose();
    // The same as Dispose.
    void Unsubscribe();

private:
    void SetFlag();
    void CheckRegistration();
    std::int64_t Since() const;

    userdata::GlobalRecords& globalData_;
    std::function<std::int64_t()> daysAfterPayment_;
    Streams streams_;
    platform::reactive::CompositeDisposable disposables_;
    bool alreadyRegisteredMoreThanTargetDay_ = false;
    std::int32_t secondsToRegistrationCheck_ = SecondsPerRegistrationCheck;
};

}  // namespace tobrins::promotions
