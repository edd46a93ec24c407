#pragma once

#include <cstdint>
#include <string>

#include "ads/ITapJoySdk.h"
#include "common/AbsentSdkNotice.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subject.h"

namespace tobrins::ads {

// The Tapjoy offerwall where its SDK does not exist: never connected, content never ready, a show
// request answers at once that nothing was shown, and no reward ever arrives.
class DesktopTapJoySdk final : public ITapJoySdk {
public:
    const platform::reactive::ReadOnlyReactiveProperty<bool>& IsContentReady() const override {
        return isContentReady_;
    }
    platform::reactive::Observable<std::int32_t> OnRewardedStream() const override { return rewarded_; }
    platform::reactive::Observable<TapJoyResultData> OfferWallShowedStream() const override {
        return showed_;
    }
    platform::reactive::Observable<std::string> OfferWallClosedStream() const override { return closed_; }
    const std::string& CurrentPlacementName() const override { return placementName_; }
    bool IsConnected() const override { return false; }

    void Initialize() override;
    void TryShowPlacement() override;
    void UpdatePlacement(const std::string& placementName) override;
    void GetCurrencyBalance() override {}

private:
    common::AbsentSdkNotice notice_{"TapJoy bridge"};
    platform::reactive::ReactiveProperty<bool> isContentReady_{false};
    platform::reactive::Subject<std::int32_t> rewarded_;
    platform::reactive::Subject<TapJoyResultData> showed_;
    platform::reactive::Subject<std::string> closed_;
    std::string placementName_ = TapJoyPlacementNames::PlacementBasic;
};

}  // namespace tobrins::ads
