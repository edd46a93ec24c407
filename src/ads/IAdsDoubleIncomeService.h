#pragma once

#include <chrono>
#include <cstdint>

#include "platform/numeric/BigInteger.h"

namespace tobrins::ads {

// The doubled income that a watched ad buys for a while: whether income is doubled at a moment,
// the doubling of amounts, how much of an absence was doubled, and the extension after an ad.
// Times are Unix seconds of the server clock.
//
// The main game answers through MainAdsDoubledIncomeService, a live event through
// EventAdsDoubledIncomeService. Every member but GetAdsPassedSecondsInDowntime answers here as a
// live event does, nothing doubled, so a stand-in needs to say only what it changes.
class IAdsDoubleIncomeService {
public:
    using BigInteger = platform::numeric::BigInteger;

    virtual ~IAdsDoubleIncomeService() = default;

    // One activation offered without an ad (set by the tutorial, cleared when it is used).
    virtual bool IsFree() const { return isFree_; }
    virtual void SetIsFree(bool isFree) { isFree_ = isFree; }

    // Income is doubled at `time`: doubled time remains then, or ads are switched off.
    virtual bool IsActive(std::int64_t /*time*/) const { return false; }
    virtual bool IsActiveNow() const { return false; }
    // Doubled by an ad now, ads not switched off.
    virtual bool IsActiveNoWithoutNoAds() const { return false; }
    virtual bool CanWatchAd() const { return false; }
    // The banked doubled time as a part of the most that can be banked.
    virtual float FillRatio() const { return 0.0F; }
    // The remaining time as a part of the temporary no-ads period that runs.
    virtual float FillRationTemporaryNoAds() const { return 0.0F; }
    virtual BigInteger CalculateIncomeInCurrentTimePoint(const BigInteger& amount) const { return amount; }
    virtual BigInteger CalculateIncomeInTimePoint(const BigInteger& amount, std::int64_t /*time*/) const {
        return amount;
    }

    // The part of `seconds` of an absence that falls into the doubled-income window: in the main
    // game, with w = max(AdsIncomeEndTimeLocal - LastVisitTimeUtc, 0), 0 when w < 1, else
    // min(seconds, w); in event mode always 0.
    virtual std::int64_t GetAdsPassedSecondsInDowntime(std::int64_t seconds) const = 0;

    // What the next ad would add.
    virtual std::chrono::seconds NextWatchHoursPerAd() const { return std::chrono::seconds(0); }
    // After a watched ad or a free activation: extends the doubled time.
    virtual void OnAdWatched() {}
    virtual std::int32_t AdsIncomeMultiplier() const { return 1; }
    virtual std::chrono::seconds RemainingTime() const { return std::chrono::seconds(0); }

protected:
    IAdsDoubleIncomeService() = default;
    IAdsDoubleIncomeService(const IAdsDoubleIncomeService&) = default;
    IAdsDoubleIncomeService& operator=(const IAdsDoubleIncomeService&) = default;

private:
    bool isFree_ = false;
};

}  // namespace tobrins::ads
