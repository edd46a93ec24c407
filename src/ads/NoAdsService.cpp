/*
 * Tells whether ads are off for the player, and grants or cancels the periods that turn them off.
 * The queries read the stored no-ads record, while areAdsDisabled_ is a copy of the answer kept
 * for subscribers. A grant updates that record and the income end in the persistent record,
 * requests a save of both, then refreshes the copy. Between grants, the check that Initialize
 * starts brings the copy back in line when a period runs out.
 */
#include "ads/NoAdsService.h"

#include <limits>

#include "common/SecondTickerService.h"
#include "common/ServerTime.h"
#include "platform/log/Logger.h"
#include "userdata/INoAdsDataProvider.h"
#include "userdata/NoAdsData.h"

namespace tobrins::ads {

namespace {

// An end time far in the future must not wrap around into the past.
std::int64_t SaturatingAdd(std::int64_t base, std::int64_t duration) {
    // Compares before adding, since signed overflow is undefined in C++. With base 10 below the
    // maximum and a duration of 20, 20 is above the 10 left and the maximum is returned. base must
    // not be negative, or the subtraction itself would overflow.
    if (duration > std::numeric_limits<std::int64_t>::max() - base) {
        return std::numeric_limits<std::int64_t>::max();
    }
    return base + duration;
}

}  // namespace

std::int64_t NoAdsService::PermanentNoAdsEndTime() {
    return userdata::NoAdsData::PermanentEndTime();
}

NoAdsService::NoAdsService(userdata::IUserDataProxy<userdata::PersistentData>& persistent,
                           userdata::INoAdsDataProvider& noAdsData, common::SecondTickerService& ticker)
    : persistent_(persistent),
      noAdsDataProvider_(noAdsData),
      secondTickerService_(ticker),
      // Subscribers before Initialize already hear the stored state.
      areAdsDisabled_(noAdsData.NoAdsData().ReadOnly().AreAdsDisabled()) {}

NoAdsService::~NoAdsService() = default;

void NoAdsService::Initialize() {
    // Dropping the earlier subscription lets Initialize run again without doubling the check. The
    // flag is then read anew, as the record may have changed since construction.
    compositeDisposable_.Clear();
    areAdsDisabled_.SetValue(AreAdsDisabled());
    compositeDisposable_.Add(secondTickerService_.SecondPassedStream().Subscribe(
        [this](const platform::reactive::Unit&) { OnSecondPassed(); }));
}

void NoAdsService::Dispose() {
    // Stops only the check; the queries go on reading the record.
    compositeDisposable_.Clear();
}

bool NoAdsService::AreAdsDisabled() const {
    return noAdsDataProvider_.NoAdsData().ReadOnly().AreAdsDisabled();
}

bool NoAdsService::AreAdsDisabledTemporary() const {
    return noAdsDataProvider_.NoAdsData().ReadOnly().AreAdsDisabledTemporaryOnly();
}

bool NoAdsService::AreAdsDisabledPermanent() const {
    return noAdsDataProvider_.NoAdsData().ReadOnly().AreAdsDisabledPermanent();
}

std::int64_t NoAdsService::TemporaryLastBuyTimestamp() const {
    return noAdsDataProvider_.NoAdsData().ReadOnly().TemporaryLastBuyTimestamp;
}

platform::reactive::Observable<bool> NoAdsService::AreAdsDisabledStream() const {
    return areAdsDisabled_;
}

void NoAdsService::DisableAdsPermanent() {
    const std::int64_t end = PermanentNoAdsEndTime();
    auto& proxy = noAdsDataProvider_.NoAdsData();
    // An end stored later (bought on a clock of another zone) already means for good; keep it.
    if (proxy.ReadOnly().AdsDisabledEndTimeLocal < end) {
        proxy.ReadWrite().AdsDisabledEndTimeLocal = end;
    }
    // Tested apart from the no-ads end, as the two records can differ; here too a later end is
    // kept.
    if (persistent_.ReadOnly().AdsIncomeEndTimeLocal() < end) {
        persistent_.ReadWrite().AdsIncomeEndTimeLocal = end;
    }
    proxy.RequestSave();
    persistent_.RequestSave();
    platform::log::Logger::Log("Ads> no-ads granted for good");
    areAdsDisabled_.SetValueAndForceNotify(AreAdsDisabled());
}

void NoAdsService::DisableAdsTemporary(std::int64_t duration) {
    if (duration <= 0) {
        platform::log::Logger::Error("Ads> a temporary no-ads grant of {} seconds is not a period; not kept",
                                     duration);
        return;
    }
    const std::int64_t now = common::ServerTime::CurrentUtc();
    auto& proxy = noAdsDataProvider_.NoAdsData();
    // Read before the record is changed below. At now 1000 with a period running until 1600, a
    // grant of 300 ends at 1900; with none running it ends at 1300.
    const std::int64_t base = AreAdsDisabledTemporary() ? proxy.ReadOnly().TemporaryAdsDisableEndTime : now;
    const std::int64_t end = SaturatingAdd(base, duration);
    const bool permanent = AreAdsDisabledPermanent();
    userdata::NoAdsData& record = proxy.ReadWrite();
    record.TemporaryAdsDisableEndTime = end;
    record.TemporaryLastBuyTimestamp = now;
    // While a permanent period is in force the income end follows it, so a short temporary grant
    // does not cut the income short.
    persistent_.ReadWrite().AdsIncomeEndTimeLocal = permanent ? record.AdsDisabledEndTimeLocal : end;
    proxy.RequestSave();
    persistent_.RequestSave();
    platform::log::Logger::Log("Ads> no-ads granted for {} seconds, until {}", duration, end);
    areAdsDisabled_.SetValueAndForceNotify(AreAdsDisabled());
}

void NoAdsService::CancelNoAds() {
    const std::int64_t now = common::ServerTime::CurrentUtc();
    auto& proxy = noAdsDataProvider_.NoAdsData();
    // Ends the temporary period by moving its end to the present; the permanent end stays as
    // stored.
    proxy.ReadWrite().TemporaryAdsDisableEndTime = now;
    persistent_.ReadWrite().AdsIncomeEndTimeLocal = now;
    proxy.RequestSave();
    persistent_.RequestSave();
    platform::log::Logger::Log("Ads> temporary no-ads cancelled");
    // A permanent period still runs; the next second's check turns the flag back on.
    areAdsDisabled_.SetValue(false);
}

void NoAdsService::OnSecondPassed() {
    const bool disabled = AreAdsDisabled();
    // Runs each second, so the flag is written only when the answer has changed.
    if (areAdsDisabled_.Value() != disabled) {
        areAdsDisabled_.SetValue(disabled);
    }
}

}  // namespace tobrins::ads
