#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ads/BannerCheats.h"
#include "ads/BannerUpdateSource.h"
#include "common/ReadableData.h"
#include "common/Subscriber.h"
#include "config/BannerVisibilityType.h"
#include "platform/json/OrderedMap.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/ReadOnlyReactiveProperty.h"

namespace tobrins::config {
struct ParametersConfig;
}  // namespace tobrins::config
namespace tobrins::userdata {
class IStatisticsDataProvider;
}  // namespace tobrins::userdata

namespace tobrins::ads {

class CampaignsService;
class IBannerLockInputs;
class INoAdsService;

// The lock over the bottom banner and the interstitial ads: both stay shut for players likely to
// pay (no-ads, VIP, a purchase in the last 30 days), below a minimum level that the install
// campaign may set, while the remote configuration keeps the banner off, and during the first
// loading of the run.
//
// The two flags are process-wide and start every run locked. Only the end of the first loading
// can open them; every later change of the inputs can only close them, so an opened lock that a
// purchase closes stays closed until the next run.
class BannerAndInterstitialStateService final : public common::Subscriber {
public:
    // One evaluation's inputs.
    struct Context {
        // Campaign or campaign-group name → minimum level, in the config's order.
        platform::json::OrderedMap<std::string, std::int32_t> Campaigns;
        // Never logged: the dump says only whether one is known.
        std::string SourceCampaign;
        bool NoAds = false;
        bool Vip = false;
        bool PurchasesLast30Days = false;
        std::int32_t Level = 0;
        bool IsLoadingInProgress = false;
        BannerCheats::CheatState Cheat = BannerCheats::CheatState::NoCheat;
        std::int32_t MinLevelWithoutPurchasesFor30Days = 0;
        // Never logged: the dump says only whether the remote configuration lists it.
        std::string DeviceId;
        config::BannerVisibilityType Visibility = config::BannerVisibilityType::None;
        std::vector<std::string> DeviceIds;

        bool IsDeviceListed() const;
        // What the log may carry: no device id, no campaign name.
        common::ReadableData::Value ToLogValue() const;
    };

    BannerAndInterstitialStateService(IBannerLockInputs& inputs,
                                      userdata::IStatisticsDataProvider& statistics, INoAdsService& noAds,
                                      const config::ParametersConfig& parameters, CampaignsService& campaigns,
                                      platform::reactive::ReadOnlyReactiveProperty<bool> isFirstLoad);
    ~BannerAndInterstitialStateService() override;

    static const platform::reactive::ReadOnlyReactiveProperty<bool>& IsBannerLocked();
    static const platform::reactive::ReadOnlyReactiveProperty<bool>& IsInterstitialLocked();
    // Both flags locked again, as at the start of a run.
    static void ResetLocksForTests();

    // Whether the rules open the lock for this context; throws std::out_of_range for a cheat
    // state it does not know.
    bool GetBannerAndInterstitialUnlocked(const Context& context);

protected:
    void Subscribe(platform::reactive::CompositeDisposable& disposable) override;
    void Unsubscribe() override;

private:
    static platform::reactive::ReactiveProperty<bool>& BannerLockedFlag();
    static platform::reactive::ReactiveProperty<bool>& InterstitialLockedFlag();

    void UpdateLockingState(BannerUpdateSource source);
    void FillContext(Context& context) const;

    BannerCheats cheats_;
    IBannerLockInputs& inputs_;
    userdata::IStatisticsDataProvider& statistics_;
    INoAdsService& noAds_;
    const config::ParametersConfig& parameters_;
    CampaignsService& campaigns_;
    platform::reactive::ReadOnlyReactiveProperty<bool> isFirstLoad_;
};

}  // namespace tobrins::ads
