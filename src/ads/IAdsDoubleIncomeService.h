#pragma once

#include <cstdint>

namespace tobrins::ads {

// The doubled income that a watched ad buys for a while.
//
// Declared here with what the field's offline mining reads; the service itself comes with the ads.
// Without it no part of an absence is doubled (0).
class IAdsDoubleIncomeService {
public:
    virtual ~IAdsDoubleIncomeService() = default;

    // The part of `seconds` of an absence that falls into the doubled-income window: in the main
    // game, with w = max(AdsIncomeEndTimeLocal - LastVisitTimeUtc, 0), 0 when w < 1, else
    // min(seconds, w); in event mode always 0.
    virtual std::int64_t GetAdsPassedSecondsInDowntime(std::int64_t seconds) const = 0;

protected:
    IAdsDoubleIncomeService() = default;
    IAdsDoubleIncomeService(const IAdsDoubleIncomeService&) = default;
    IAdsDoubleIncomeService& operator=(const IAdsDoubleIncomeService&) = default;
};

}  // namespace tobrins::ads
