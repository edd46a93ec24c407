/*
 * Derives the non-paying flag from the registration date, the purchase list and the ads state, and
 * writes it to the statistics record. One function does the whole computation; the subscriptions
 * made in Initialize only decide when it runs. A member copy of the age flag gates the level
 * starts, and the countdown on the ticker refreshes that copy from the record.
 */
#include "promotions/UserPaymentCriteriaCalculateService.h"

#include <algorithm>
#include <utility>

#include "common/ServerTime.h"
#include "platform/log/Logger.h"
#include "userdata/GlobalRecords.h"

namespace tobrins::promotions {

UserPaymentCriteriaCalculateService::UserPaymentCriteriaCalculateService(
    userdata::GlobalRecords& globalData, std::function<std::int64_t()> daysAfterPayment, Streams streams)
    : globalData_(globalData), daysAfterPayment_(std::move(daysAfterPayment)), streams_(std::move(streams)) {}

void UserPaymentCriteriaCalculateService::Initialize() {
    SetFlag();
    disposables_.Add(streams_.SuccessTransactionAdded.Subscribe([this] { SetFlag(); }));
    // The countdown starts at 60, so the 60th tick runs the registration check and starts the next
    // round.
    disposables_.Add(streams_.SecondPassed.Subscribe([this] {
        if (--secondsToRegistrationCheck_ <= 0) {
            secondsToRegistrationCheck_ = SecondsPerRegistrationCheck;
            CheckRegistration();
        }
    }));
    // While the registration still lies inside the payment window, so does any payment made after
    // it, and a level start could not find one that has aged out.
    disposables_.Add(streams_.LevelStarted.Subscribe([this](std::int32_t) {
        if (alreadyRegisteredMoreThanTargetDay_) {
            SetFlag();
        }
    }));
}

void UserPaymentCriteriaCalculateService::Dispose() {
    disposables_.Clear();
}

void UserPaymentCriteriaCalculateService::Unsubscribe() {
    Dispose();
}

// The start of the payment window, in seconds: with 7 days and a clock at 1,000,000 it is
// 1,000,000 - 604,800 = 395,200. An unset function counts as zero days, which puts the start at
// the current time.
std::int64_t UserPaymentCriteriaCalculateService::Since() const {
    const std::int64_t days = daysAfterPayment_ ? daysAfterPayment_() : 0;
    return common::ServerTime::CurrentUtc() - days * SecondsPerDay;
}

void UserPaymentCriteriaCalculateService::SetFlag() {
    const std::int64_t since = Since();
    const std::int64_t registration = globalData_.FirstEnterData().ReadOnly().RegistrationDate();
    alreadyRegisteredMoreThanTargetDay_ = registration < since;
    // Every purchase counts here, the piggy banks' too.
    const auto& payments = globalData_.IAPData().ReadOnly().SuccessTransactionsDetails();
    // The comparison is strict, so a payment stamped exactly at the window's start no longer
    // counts. An empty list gives false, which leaves the decision to the ads state.
    const bool paidSince = std::any_of(payments.begin(), payments.end(), [since](const auto& payment) {
        return payment.second.Timestamp > since;
    });
    const bool nonPaying = !globalData_.NoAdsData().ReadOnly().AreAdsDisabled() && !paidSince;

    auto& statistics = globalData_.Statistics();
    userdata::StatisticsData& data = statistics.ReadWrite();
    data.AlreadyRegisteredMoreThanTargetDay = alreadyRegisteredMoreThanTargetDay_;
    data.IsNonpayingUser = nonPaying ? 1 : 0;
    statistics.ForceSave();
    platform::log::Logger::Log("IsNonpayingUser[FLAG FOR MYSTERY BARREL] SET TO: {}", data.IsNonpayingUser);
}

// The stored flag is read first, so the recompute happens once at the crossing: it stores true,
// and later checks stop at the first condition.
void UserPaymentCriteriaCalculateService::CheckRegistration() {
    alreadyRegisteredMoreThanTargetDay_ =
        globalData_.Statistics().ReadOnly().AlreadyRegisteredMoreThanTargetDay;
    if (!alreadyRegisteredMoreThanTargetDay_ &&
        globalData_.FirstEnterData().ReadOnly().RegistrationDate() < Since()) {
        SetFlag();
    }
}

}  // namespace tobrins::promotions
