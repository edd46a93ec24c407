#pragma once

#include <cstdint>
#include <string>

#include "platform/reactive/Observable.h"
#include "platform/reactive/ReadOnlyReactiveProperty.h"

namespace tobrins::ads {

// What the offerwall shows when asked: whether it did, for which placement. The balance is never
// known at that moment and stays 0; rewards come on their own stream.
struct TapJoyResultData {
    bool Success = false;
    std::int32_t CurrencyBalance = 0;
    std::string PlacementName;

    bool operator==(const TapJoyResultData&) const = default;
};

struct TapJoyPlacementNames {
    static constexpr const char* PlacementBasic = "tobrins_content_x1";
    static constexpr const char* PlacementBonus50Percent = "tobrins_content_x1.5";
    static constexpr const char* PlacementBonusX3 = "tobrins_content_x3";
};

// The Tapjoy offerwall as the offerwall service and the ANR watchdog see it: placements, whether
// content is ready, and the shown, closed and rewarded streams. Rewards are whole currency units.
class ITapJoySdk {
public:
    virtual ~ITapJoySdk() = default;

    virtual const platform::reactive::ReadOnlyReactiveProperty<bool>& IsContentReady() const = 0;
    virtual platform::reactive::Observable<std::int32_t> OnRewardedStream() const = 0;
    virtual platform::reactive::Observable<TapJoyResultData> OfferWallShowedStream() const = 0;
    virtual platform::reactive::Observable<std::string> OfferWallClosedStream() const = 0;
    virtual const std::string& CurrentPlacementName() const = 0;
    virtual bool IsConnected() const = 0;
    // Safe to call more than once: start-up starts the offerwalls twice.
    virtual void Initialize() = 0;
    virtual void TryShowPlacement() = 0;
    virtual void UpdatePlacement(const std::string& placementName) = 0;
    virtual void GetCurrencyBalance() = 0;
};

}  // namespace tobrins::ads
