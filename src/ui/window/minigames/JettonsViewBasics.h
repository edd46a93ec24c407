#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ads/AdSource.h"
#include "ads/AdsData.h"
#include "analytics/MiniGameCoinSource.h"
#include "balance/DailyJettonsFeature.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"
#include "platform/ui/ComponentRef.h"
#include "userdata/IUserDataProxy.h"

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
namespace tobrins::events {
class EventsHistoryUtil;
}
namespace tobrins::meta::rewards {
class ResourceGiver;
}
namespace tobrins::userdata {
class IJettonsResourceProvider;
class StatisticsData;
}  // namespace tobrins::userdata
namespace tobrins::ui::common {
class EmitterController;
}

namespace tobrins::ui::window::minigames {

class MiniGameJettonsSection;

// What every jettons strip does (the mini-game window's, the jettons shop's): it shows the
// jettons and the free and ad rewards, counts their countdowns down every second, and grants a
// reward with its flight of jettons. A grant takes and saves the reward before anything is shown,
// so a strip closed during the flight loses nothing.
class JettonsViewBasics {
public:
    struct Services {
        userdata::IJettonsResourceProvider& Jettons;
        balance::DailyJettonsInfoService& DailyJettons;
        ads::IRewardedAdService& RewardedAds;
        ads::IImpressions& Impressions;
        const ads::INoAdsService& NoAds;
        // nullptr: no flights (the icons are not drawn), the counter still counts.
        ui::common::EmitterController* Emitters;
        tobrins::common::SecondTickerService& SecondTicker;
        // The saver's request to write every record, with its reason.
        std::function<void(const std::string& reason)> RequestSaveAll;
        // The global statistics, whose ad-reward history counts a no-ads claim.
        userdata::IUserDataProxy<userdata::StatisticsData>& Statistics;
        // nullptr outside a live event's scene.
        events::EventsHistoryUtil* EventsHistory;
        meta::rewards::ResourceGiver& Giver;
    };

    explicit JettonsViewBasics(Services services);
    virtual ~JettonsViewBasics();
    JettonsViewBasics(const JettonsViewBasics&) = delete;
    JettonsViewBasics& operator=(const JettonsViewBasics&) = delete;

    // Binds to a strip: redraws it and its timers, then follows its buttons, the ad's loaded
    // state, the second ticks, the jettons' redraws and the refills, while the strip lives.
    void Initialize(MiniGameJettonsSection& view);
    void UpdateSection();
    void UpdateTimers();
    // The strip's window closes: the ad offer's impression ends.
    void OnSectionHide();
    // Grants a free or an ad reward; the flight and count end quietly when the strip goes.
    platform::task::Task<> GiveReward(analytics::MiniGameCoinSource source);
    // Shows a rewarded ad and grants on a watched one.
    platform::task::Task<> ShowAd();

    ads::AdsData AdsData() const;
    MiniGameJettonsSection* View() const;

protected:
    virtual ads::AdSource AdSource() const = 0;
    virtual balance::DailyJettonsFeature DailyJettonsFeature() const = 0;
    // Cancelled when the bound strip goes.
    virtual platform::task::CancellationToken GetCancellationToken() const = 0;
    virtual analytics::MiniGameCoinSource AdjustSource(analytics::MiniGameCoinSource source) const {
        return source;
    }
    // The base writes the jettons amount.
    virtual void UpdateJettonsCounter(MiniGameJettonsSection& view);
    virtual void OnBeforeJettonsAnimation() {}
    virtual void OnAfterJettonsAnimation() {}

    Services& Dependencies() { return services_; }
    const Services& Dependencies() const { return services_; }

private:
    void OnAdsJettonsClicked();
    void OnFreeJettonsClicked();

    Services services_;
    platform::ui::ComponentRef<MiniGameJettonsSection> view_;
    bool isAdLoaded_ = false;
};

}  // namespace tobrins::ui::window::minigames
