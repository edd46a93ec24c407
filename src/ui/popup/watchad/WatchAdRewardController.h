#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "ads/AdsData.h"
#include "common/SoundType.h"
#include "config/UniversalRewardType.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/task/Task.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/watchad/VipBannerBlock.h"
#include "ui/popup/watchad/WatchAdRewardContainerParams.h"
#include "ui/popup/watchad/WatchAdRewardProvider.h"

namespace tobrins::ads {
class AdRewardCounter;
class AdSkipSignal;
class IImpressions;
class INoAdsService;
class IRewardedAdService;
}  // namespace tobrins::ads
namespace tobrins::common {
class ISpriteProvider;
}
namespace tobrins::field {
class Entity;
}
namespace tobrins::ui {
class UIBlackoutService;
}
namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::watchad {

// The mystery-barrel popup: shows the barrel's content with a rewarded-ad button, and the claim
// button once the ad was watched or while ads are off. Each close answers on AdShowedStream
// whether the reward is earned; the caller places the content only then. One controller per show.
class WatchAdRewardController : public std::enable_shared_from_this<WatchAdRewardController> {
public:
    // Everything outlives the popup.
    struct Services {
        PopupController& Popups;
        tobrins::ads::IRewardedAdService& RewardedAds;
        tobrins::ads::IImpressions& Impressions;
        tobrins::ads::INoAdsService& NoAds;
        UIBlackoutService& Blackout;
        tobrins::ads::AdRewardCounter& AdRewards;
        tobrins::ads::AdSkipSignal& AdSkip;
        // The icons of the reward picture.
        std::shared_ptr<const tobrins::common::ISpriteProvider> Sprites;
        WatchAdRewardContainerParams Picture;
        // Whether the main game runs (the no-ads decoration is the main game's).
        std::function<bool()> IsMainGame;
        // Plays a sound; restart stops it first when it plays.
        std::function<void(tobrins::common::SoundType sound, bool restart)> PlaySound;
        VipBannerBlock::Sources Vip;
    };

    explicit WatchAdRewardController(Services services);
    virtual ~WatchAdRewardController();
    WatchAdRewardController(const WatchAdRewardController&) = delete;
    WatchAdRewardController& operator=(const WatchAdRewardController&) = delete;

    // The caller starts it without waiting.
    virtual platform::task::Task<> Show(std::shared_ptr<field::Entity> content,
                                        config::UniversalRewardType rewardType);
    // One value when the popup closes: true when the ad was watched or ads are off, else false.
    virtual platform::reactive::Observable<bool> AdShowedStream() const { return adShowedSubject_; }

protected:
    // For stand-ins that show nothing of their own.
    WatchAdRewardController() = default;

private:
    bool IsWithNoAdsState() const;
    void UpdateView();
    platform::task::Task<> ShowAd();
    void OnPopupClosed();

    std::optional<Services> services_;
    tobrins::ads::AdsData adsData_;
    bool isAdShowed_ = false;
    bool adLoaded_ = false;
    platform::ui::ComponentRef<WatchAdRewardProvider> popup_;
    platform::reactive::Subject<bool> adShowedSubject_;
};

}  // namespace tobrins::ui::popup::watchad
