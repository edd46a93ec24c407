#pragma once

#include <chrono>
#include <cstdint>

#include "ads/IAdsDoubleIncomeService.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/PersistentData.h"

namespace tobrins::ads {
class INoAdsService;
}

namespace tobrins::balance {

// The main game's doubled income: each watched ad adds up to 3 hours, at most 12 hours can be
// banked, and while ads are switched off income is always doubled. The end of the doubled time is
// kept in the persistent record as AdsIncomeEndTimeLocal (server-clock seconds, despite the name).
class MainAdsDoubledIncomeService final : public ads::IAdsDoubleIncomeService {
public:
    static constexpr std::chrono::seconds MaxBankedTime = std::chrono::hours(12);
    static constexpr std::chrono::seconds TimePerAd = std::chrono::hours(3);
    static constexpr std::int32_t Multiplier = 2;

    // persistent: the mode's progress record, which keeps the end of the doubled income.
    MainAdsDoubledIncomeService(userdata::IUserDataProxy<userdata::PersistentData>& persistent,
                                const ads::INoAdsService& noAdsService);
    MainAdsDoubledIncomeService(const MainAdsDoubledIncomeService&) = delete;
    MainAdsDoubledIncomeService& operator=(const MainAdsDoubledIncomeService&) = delete;

    bool IsActive(std::int64_t time) const override;
    bool IsActiveNow() const override;
    // Doubled by an ad at `time`, ads not switched off.
    bool IsActiveWithoutNoAds(std::int64_t time) const;
    bool IsActiveNoWithoutNoAds() const override;
    // While less than 11 hours remain.
    bool CanWatchAd() const override;
    float FillRatio() const override;
    float FillRationTemporaryNoAds() const override;
    BigInteger CalculateIncomeInCurrentTimePoint(const BigInteger& amount) const override;
    BigInteger CalculateIncomeInTimePoint(const BigInteger& amount, std::int64_t time) const override;
    std::int64_t GetAdsPassedSecondsInDowntime(std::int64_t passedSeconds) const override;
    std::chrono::seconds NextWatchHoursPerAd() const override;
    void OnAdWatched() override;
    std::int32_t AdsIncomeMultiplier() const override { return Multiplier; }
    std::chrono::seconds RemainingTime() const override;

private:
    std::int64_t EndTime() const;

    userdata::IUserDataProxy<userdata::PersistentData>& persistent_;
    const ads::INoAdsService& noAdsService_;
};

}  // namespace tobrins::balance
