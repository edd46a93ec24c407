#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "ads/AdsData.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/task/Task.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/ads/AdsDoubledIncomePopupProvider.h"
#include "ui/popup/ads/IAdsDoubledIncomePopupController.h"
#include "ui/popup/watchad/VipBannerBlock.h"

namespace tobrins::ads {
class AdSkipSignal;
class IAdsDoubleIncomeService;
class IImpressions;
class INoAdsService;
class IRewardedAdService;
}  // namespace tobrins::ads

namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::ads {

// The HUD's doubled-income popup: shows the boost that remains, and buys more of it for a watched
// ad, or once for free when the tutorial offers it. An offer left without a boost counts as a
// skipped ad. One controller per show.
class AdsDoubledIncomePopupController final
    : public IAdsDoubledIncomePopupController,
      public std::enable_shared_from_this<AdsDoubledIncomePopupController> {
public:
    // Only forward within one show.
    enum class AdsShowState : std::int32_t { NotOffered = 0, Offered = 1, Watched = 2 };

    // Everything outlives the popup.
    struct Services {
        PopupController& Popups;
        tobrins::ads::IAdsDoubleIncomeService& DoubleIncome;
        tobrins::ads::IRewardedAdService& RewardedAds;
        tobrins::ads::INoAdsService& NoAds;
        // The game's one-second ticker.
        platform::reactive::Observable<platform::reactive::Unit> SecondPassed;
        tobrins::ads::IImpressions& Impressions;
        tobrins::ads::AdSkipSignal& AdSkip;
        watchad::VipBannerBlock::Sources Vip;
    };

    explicit AdsDoubledIncomePopupController(Services services);

    platform::task::Task<> Show() override;

    // True when obj is there; otherwise the message as an error line, and false.
    static bool HasReference(const void* obj, std::string_view errorMessage);

    AdsShowState ShowState() const { return adsShowState_; }

private:
    void UpdateView();
    platform::task::Task<> ShowAd();
    void AddDoubleIncomeFree();
    void OnPopupClosed();

    Services services_;
    tobrins::ads::AdsData adsData_;
    bool boostStateOnOpen_ = false;
    bool freeBoostOnOpen_ = false;
    bool adLoaded_ = false;
    bool isViewWired_ = false;
    AdsShowState adsShowState_ = AdsShowState::NotOffered;
    platform::ui::ComponentRef<AdsDoubledIncomePopupProvider> popup_;
};

}  // namespace tobrins::ui::popup::ads
