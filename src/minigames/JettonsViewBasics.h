#pragma once

#include <functional>
#include <string>

#include "ads/AdSource.h"
#include "ads/AdsData.h"
#include "analytics/MiniGameCoinSource.h"
#include "balance/DailyJettonsFeature.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/task/CancellationRegistration.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace tobrins::ads {
class IImpressions;
class INoAdsService;
class IRewardedAdService;
}  // namespace tobrins::ads
namespace tobrins::balance {
class DailyJettonsInfoService;
}
namespace tobrins::common {
class SecondTickerService;
}
namespace tobrins::meta::rewards {
class ResourceGiver;
}
namespace tobrins::userdata {
class IJettonsResourceProvider;
}

namespace tobrins::minigames {

class IMiniGameJettonsSection;

// What a jettons section is built with; everything outlives it.
struct JettonsViewServices {
    userdata::IJettonsResourceProvider* Jettons = nullptr;
    balance::DailyJettonsInfoService* DailyJettons = nullptr;
    ads::IRewardedAdService* RewardedAds = nullptr;
    ads::IImpressions* Impressions = nullptr;
    ads::INoAdsService* NoAds = nullptr;
    common::SecondTickerService* SecondTicker = nullptr;
    meta::rewards::ResourceGiver* ResourceGiver = nullptr;
    // Asks every record to be saved, with the caller's reason.
    std::function<void(const std::string& reason)> SaveAll;
    // An ad reward taken under no-ads: the global ad-reward history and the live event's ad count.
    std::function<void()> RegisterAdRewardWithoutAd;
};

// The behaviour every jettons section shares (the mini-game window's, the jettons shop's): the
// counter, the free reward that refills daily and the ad rewards that refill on a timer.
class JettonsViewBasics {
public:
    explicit JettonsViewBasics(JettonsViewServices services);
    virtual ~JettonsViewBasics();
    JettonsViewBasics(const JettonsViewBasics&) = delete;
    JettonsViewBasics& operator=(const JettonsViewBasics&) = delete;

    // Binds to a view: draws it and follows the clicks, the ad state, the second tick, the jettons
    // and the refills for as long as the view lives (its DestroyToken).
    void Initialize(IMiniGameJettonsSection& view);
    void UpdateSection();
    void UpdateTimers();
    // The section's window closed: the ad impression ends.
    void OnSectionHide();
    // Takes a free (Free) or ad reward and grants it with its flight; the counts change and are
    // saved before anything is awaited.
    platform::task::Task<> GiveReward(analytics::MiniGameCoinSource source);
    // A rewarded ad, and the ad reward when it was watched.
    platform::task::Task<> ShowAd();

    ads::AdsData AdsData() const;

protected:
    virtual ads::AdSource AdSource() const = 0;
    virtual balance::DailyJettonsFeature DailyJettonsFeature() const = 0;
    virtual platform::task::CancellationToken GetCancellationToken() const = 0;
    virtual analytics::MiniGameCoinSource AdjustSource(analytics::MiniGameCoinSource source) const {
        return source;
    }
    virtual void UpdateJettonsCounter(IMiniGameJettonsSection& view);
    virtual void OnBeforeJettonsAnimation() {}
    virtual void OnAfterJettonsAnimation() {}

    IMiniGameJettonsSection* View() const { return view_; }
    const JettonsViewServices& Services() const { return services_; }
    // Follows the view's lifetime.
    platform::reactive::CompositeDisposable& ViewSubscriptions() { return viewSubscriptions_; }

private:
    void OnAdsJettonsClicked();
    void OnFreeJettonsClicked();

    JettonsViewServices services_;
    IMiniGameJettonsSection* view_ = nullptr;
    bool isAdLoaded_ = false;
    platform::reactive::CompositeDisposable viewSubscriptions_;
    platform::task::CancellationRegistration registration_;
};

}  // namespace tobrins::minigames
