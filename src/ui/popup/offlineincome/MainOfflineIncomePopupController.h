#pragma once

#include <cstdint>
#include <memory>

#include "ads/AdsData.h"
#include "ads/IOfflineIncomePopupController.h"
#include "platform/reactive/Event.h"
#include "platform/reactive/Subject.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/offlineincome/MainOfflineIncomePopupProvider.h"
#include "ui/popup/watchad/VipBannerBlock.h"

namespace tobrins::ads {
class AdRewardCounter;
class IImpressions;
class INoAdsService;
class IRewardedAdService;
}  // namespace tobrins::ads
namespace tobrins::ui::popup {
class PopupController;
}
namespace tobrins::ui::window {
class WindowController;
}

namespace tobrins::ui::popup::offlineincome {

// The main game's offline-income popup, once no window and no popup is open: the coins of the
// absence, claimed as they are or doubled after a watched ad (doubled without an ad while ads are
// off). It pays nothing itself: the claim goes out on ClaimRewardStream. After a long absence its
// close offers the temporary no-ads promotion. One controller per show.
class MainOfflineIncomePopupController final
    : public tobrins::ads::IOfflineIncomePopupController,
      public std::enable_shared_from_this<MainOfflineIncomePopupController> {
public:
    static constexpr const char* CloseCallerName = "OnPopupClosed";

    // Everything outlives the popup.
    struct Services {
        PopupController& Popups;
        window::WindowController& Windows;
        tobrins::ads::IRewardedAdService& RewardedAds;
        tobrins::ads::INoAdsService& NoAds;
        tobrins::ads::IImpressions& Impressions;
        tobrins::ads::AdRewardCounter& AdRewards;
        // An absence at least this long offers the temporary no-ads promotion at the close.
        std::int64_t OfflineTimeToForceTemporaryNoAds = 0;
        // The application's pause and focus events; either may be absent.
        platform::reactive::Event<bool>* ApplicationPause = nullptr;
        platform::reactive::Event<bool>* ApplicationFocus = nullptr;
        watchad::VipBannerBlock::Sources Vip;
    };

    explicit MainOfflineIncomePopupController(Services services);
    ~MainOfflineIncomePopupController() override;
    MainOfflineIncomePopupController(const MainOfflineIncomePopupController&) = delete;
    MainOfflineIncomePopupController& operator=(const MainOfflineIncomePopupController&) = delete;

    platform::task::Task<> Show(const BigInteger& earned, std::int64_t passedSeconds,
                                platform::task::CancellationToken cancellation) override;
    platform::reactive::Observable<bool> ClaimRewardStream() const override { return claimRewardStream_; }
    bool IsOpen() const override { return isOpen_; }

private:
    void UpdateViewState();
    platform::task::Task<> ShowAd();
    void ClaimReward(bool isAdShowed);
    void OnPopupClosed();
    void RemoveApplicationHandlers();

    Services services_;
    tobrins::ads::AdsData adsData_;
    platform::reactive::Subject<bool> claimRewardStream_;
    platform::ui::ComponentRef<MainOfflineIncomePopupProvider> popup_;
    std::int64_t passedTime_ = 0;
    bool isOpen_ = false;
    bool isClaimed_ = false;
    bool adLoaded_ = false;
    platform::reactive::Event<bool>::Token pauseToken_ = platform::reactive::Event<bool>::kNoToken;
    platform::reactive::Event<bool>::Token focusToken_ = platform::reactive::Event<bool>::kNoToken;
};

}  // namespace tobrins::ui::popup::offlineincome
