/*
 * Answers from one stored end time whether income is doubled, how long that lasts, how full the
 * bank is and how much another ad may add. OnAdWatched alone writes here: it moves the end and
 * requests a save, and the queries see the new value at once because nothing is cached in the
 * service. Disabled ads count as doubled income in IsActive, but RemainingTime, and with it
 * CanWatchAd, looks at the stored end alone.
 */
#include "balance/MainAdsDoubledIncomeService.h"

#include <algorithm>

#include "ads/INoAdsService.h"
#include "common/ServerTime.h"

namespace tobrins::balance {

namespace {

constexpr double kSecondsPerHour = 3600.0;

}  // namespace

MainAdsDoubledIncomeService::MainAdsDoubledIncomeService(
    userdata::IUserDataProxy<userdata::PersistentData>& persistent, const ads::INoAdsService& noAdsService)
    : persistent_(persistent), noAdsService_(noAdsService) {}

std::int64_t MainAdsDoubledIncomeService::EndTime() const {
    return persistent_.ReadOnly().AdsIncomeEndTimeLocal();
}

bool MainAdsDoubledIncomeService::IsActive(std::int64_t time) const {
    // The end is exclusive: at exactly EndTime() the ad's doubling is already over, and only
    // disabled ads keep the income doubled.
    return time < EndTime() || noAdsService_.AreAdsDisabled();
}

bool MainAdsDoubledIncomeService::IsActiveNow() const {
    return IsActive(common::ServerTime::CurrentUtc());
}

bool MainAdsDoubledIncomeService::IsActiveWithoutNoAds(std::int64_t time) const {
    return time < EndTime() && !noAdsService_.AreAdsDisabled();
}

bool MainAdsDoubledIncomeService::IsActiveNoWithoutNoAds() const {
    return IsActiveWithoutNoAds(common::ServerTime::CurrentUtc());
}

std::chrono::seconds MainAdsDoubledIncomeService::RemainingTime() const {
    return std::chrono::seconds(std::max<std::int64_t>(EndTime() - common::ServerTime::CurrentUtc(), 0));
}

bool MainAdsDoubledIncomeService::CanWatchAd() const {
    const double remainingHours = static_cast<double>(RemainingTime().count()) / kSecondsPerHour;
    const double maxHours = static_cast<double>(MaxBankedTime.count()) / kSecondsPerHour;
    // The comparison is strict: with exactly 11 hours left the room is 1 hour and the answer is
    // no; with 10.5 hours left the room is 1.5 and it is yes.
    return maxHours - remainingHours > 1.0;
}

float MainAdsDoubledIncomeService::FillRatio() const {
    // A permanent no-ads purchase stores an end years away; the bar is full then, not beyond.
    const double ratio =
        static_cast<double>(RemainingTime().count()) / static_cast<double>(MaxBankedTime.count());
    return static_cast<float>(std::min(ratio, 1.0));
}

float MainAdsDoubledIncomeService::FillRationTemporaryNoAds() const {
    // The full bar spans from the last temporary purchase to the stored end. Bought at 1000 with
    // an end at 4600, the span is 3600 seconds; at 1900 there are 2700 left, a ratio of 0.75. An
    // end at or before the purchase leaves nothing to divide by.
    const std::int64_t period = EndTime() - noAdsService_.TemporaryLastBuyTimestamp();
    if (period <= 0) {
        return 0.0F;
    }
    const double ratio = static_cast<double>(RemainingTime().count()) / static_cast<double>(period);
    return static_cast<float>(std::clamp(ratio, 0.0, 1.0));
}

MainAdsDoubledIncomeService::BigInteger MainAdsDoubledIncomeService::CalculateIncomeInCurrentTimePoint(
    const BigInteger& amount) const {
    return CalculateIncomeInTimePoint(amount, common::ServerTime::CurrentUtc());
}

MainAdsDoubledIncomeService::BigInteger MainAdsDoubledIncomeService::CalculateIncomeInTimePoint(
    const BigInteger& amount, std::int64_t time) const {
    return IsActive(time) ? amount * BigInteger(Multiplier) : amount;
}

std::int64_t MainAdsDoubledIncomeService::GetAdsPassedSecondsInDowntime(std::int64_t passedSeconds) const {
    // Counted from the last visit, not from now, so the record must still hold the previous visit
    // when this is called. With the end 7200 seconds after it, 18000 passed seconds yield 7200.
    const std::int64_t left =
        std::max<std::int64_t>(EndTime() - persistent_.ReadOnly().LastVisitTimeUtc(), 0);
    if (left == 0) {
        return 0;
    }
    return std::clamp<std::int64_t>(passedSeconds, 0, left);
}

std::chrono::seconds MainAdsDoubledIncomeService::NextWatchHoursPerAd() const {
    // The stored end may lie more than 12 hours ahead, which would make the room negative without
    // the floor of 0.
    const std::chrono::seconds room = std::max(MaxBankedTime - RemainingTime(), std::chrono::seconds(0));
    return std::min(room, TimePerAd);
}

void MainAdsDoubledIncomeService::OnAdWatched() {
    const std::int64_t now = common::ServerTime::CurrentUtc();
    const std::int64_t end = EndTime();
    std::int64_t newEnd = 0;
    if (IsActive(now)) {
        // Tops the bank up to at most 12 hours from now. With ads switched off the stored end may
        // lie in the past (or, for a permanent purchase, far ahead): the time is added from now
        // in the first case and never taken away in the second.
        const double remainingHours =
            static_cast<double>(std::max<std::int64_t>(end - now, 0)) / kSecondsPerHour;
        const double maxHours = static_cast<double>(MaxBankedTime.count()) / kSecondsPerHour;
        const double perAdHours = static_cast<double>(TimePerAd.count()) / kSecondsPerHour;
        // With 10 hours left, min(2, 3) adds 2 hours; with 30 hours left, min(-18, 3) is raised to
        // 0 and the end stays put.
        const double addedHours = std::max(std::min(maxHours - remainingHours, perAdHours), 0.0);
        newEnd = std::max(end, now) + static_cast<std::int64_t>(addedHours * kSecondsPerHour);
    } else {
        newEnd = now + TimePerAd.count();
    }
    persistent_.ReadWrite().AdsIncomeEndTimeLocal = newEnd;
    persistent_.RequestSave();
}

}  // namespace tobrins::balance
