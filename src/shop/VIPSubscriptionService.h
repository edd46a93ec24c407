#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Event.h"
#include "platform/reactive/IDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/sdk/StoreTypes.h"
#include "promotions/PromotionContentConfigList.h"
#include "promotions/PromotionParametersConfig.h"
#include "shop/PurchaseInfo.h"
#include "shop/SubscriptionCanceledInfo.h"
#include "shop/VIPTimeRemainingData.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/VIPSubscriptionData.h"

namespace tobrins::ads {
class INoAdsService;
}
namespace tobrins::analytics {
class IAnalytics;
}
namespace tobrins::common {
class IInternetReachability;
}
namespace tobrins::meta::dailyrewards {
class DailyRewardsService;
}
namespace tobrins::promotions {
class IPromotionParametersConfigProvider;
class PromotionSegmentationController;
class PromotionsController;
}  // namespace tobrins::promotions

namespace tobrins::shop {

class SubscriptionPurchaseProcessor;

// The player's VIP subscription, sold as the contents of the promotion of type Subscription: it
// switches ads off for the paid period and runs the plan's daily rewards. It activates the plan when
// the paid purchase arrives, counts the period down each second, asks the store at the end of each
// period whether it was renewed (and extends it) or ended (and stops it, offering the promotion
// again), and reinstates a plan that the store runs but the game does not.
//
// A content's period is the amount of its TemporaryNoAds line in seconds. A content without a
// positive one is logged; it is never divided by nor renewed: the subscription stops once.
class VIPSubscriptionService : public platform::reactive::IDisposable {
public:
    static constexpr std::int32_t MinCheckTime = 10;
    static constexpr std::int32_t MaxCheckTime = 15;
    // A store's expiry date further ahead than this (a year and a month) is not believed.
    static constexpr std::int64_t MaxStorePeriodSeconds = 396LL * 86400;
    static constexpr const char* NoAdsRewardIconKey = "no_ads_reward_openchest_icon";

    // Everything outlives the service. A service without its processor or record (the form the
    // game builds before the store layer reaches the scene) has no subscriber and does nothing.
    struct Services {
        SubscriptionPurchaseProcessor* Processor = nullptr;
        userdata::IUserDataProxy<userdata::VIPSubscriptionData>* Record = nullptr;
        const promotions::IPromotionParametersConfigProvider* PromotionParameters = nullptr;
        const promotions::PromotionSegmentationController* Segmentation = nullptr;
        ads::INoAdsService* NoAds = nullptr;
        meta::dailyrewards::DailyRewardsService* DailyRewards = nullptr;
        analytics::IAnalytics* Analytics = nullptr;
        const common::IInternetReachability* Connection = nullptr;
        // The game's one-second ticker.
        platform::reactive::Observable<platform::reactive::Unit> SecondPassed;
        // The application's pause event (true on pause, false on resume).
        platform::reactive::Event<bool>* ApplicationPause = nullptr;
        // A whole number drawn uniformly from [minInclusive, maxExclusive).
        std::function<std::int32_t(std::int32_t minInclusive, std::int32_t maxExclusive)> RandomRange;
        // Shows the info popup with the localisation keys of its text and title; not awaited.
        std::function<void(const std::string& textKey, const std::string& titleKey)> ShowInfoPopup;
        // Writes the global records now.
        std::function<void()> ForceSaveGlobal;
    };

    // Without services: nobody subscribes.
    VIPSubscriptionService();
    explicit VIPSubscriptionService(Services services);
    ~VIPSubscriptionService() override;
    VIPSubscriptionService(const VIPSubscriptionService&) = delete;
    VIPSubscriptionService& operator=(const VIPSubscriptionService&) = delete;

    void Initialize(promotions::PromotionsController& promotionsController);
    // The buy button of a VIP content.
    void TryBuySubscription(const std::string& promotionId, const std::string& contentId);

    virtual bool IsSubscriptionActive() const;
    // Publishes SubscriptionStateChange when the value changes.
    void SetSubscriptionActive(bool value);
    // None for a service without its record.
    const userdata::VIPSubscriptionData::ReadOnly* SubscriptionData() const;

    platform::reactive::Observable<bool> SubscriptionStateChange() const { return stateChange_; }
    // Once per renewed period.
    platform::reactive::Observable<PurchaseInfo> SubscriptionAutoRenewed() const { return autoRenewed_; }
    platform::reactive::Observable<SubscriptionCanceledInfo> SubscriptionCanceled() const {
        return canceled_;
    }
    // Each activation, for the view that shows the no-ads reward popup (NoAdsRewardIconKey).
    platform::reactive::Observable<platform::reactive::Unit> NoAdsRewardPopupRequested() const {
        return noAdsRewardPopup_;
    }
    VIPTimeRemainingData& VipTimeRemainingDataObject() { return timeRemaining_; }
    const VIPTimeRemainingData& VipTimeRemainingDataObject() const { return timeRemaining_; }

#if TOBRINS_DEV_BUILD
    // For testers: leaves 300 seconds of the period, ends the no-ads time and the daily rewards.
    void FinishSubscription();
#endif

    void Dispose() override;

private:
    bool IsWired() const {
        return services_.Processor != nullptr && services_.Record != nullptr;
    }
    const promotions::PromotionContentConfigList* FindContent(const std::string& contentId) const;
    // The content's period in seconds; 0, logged, when it has no TemporaryNoAds line or its amount is
    // no whole number.
    std::int64_t PeriodOf(const promotions::PromotionContentConfigList& content) const;
    std::string VipPromotionId() const;

    void OnPurchased(const PurchaseInfo& info);
    void OnAutoRenewSuccess(const std::string& storeId);
    void Activate(const std::string& promotionId, const std::string& contentId);
    void UpdateTimeRemaining();
    void Tick();
    void UpdateSubscriptionState();
    std::int64_t CalculateAutoRenewalPeriods(const std::string& contentId) const;
    void Extend(const std::string& contentId, std::int64_t periods);
    void StopSubscription();
    void BackgroundCheck();
    void DrawThreshold();
    bool TryActivateSpecificCase(const std::string& promotionId,
                                 const promotions::PromotionContentConfigList& content,
                                 const std::string& source);
    void TriggerAutoRenewed(const std::string& promotionId, const std::string& contentId,
                            const std::string& storeId, std::int64_t times);
    void AddTemporaryNoAds(std::int64_t seconds);
    void RenewDailyRewards(const promotions::PromotionContentConfigList& content, std::int64_t end);
    void SendDiagnostic(const std::string& group, const std::string& storeId = {});
    std::string DescribeStoreView(const std::string& storeId) const;

    Services services_;
    promotions::PromotionsController* promotionsController_ = nullptr;
    std::optional<promotions::PromotionParametersConfig> vipPromotion_;
    // By content id, in the promotion's order.
    std::vector<promotions::PromotionContentConfigList> contents_;
    std::int32_t secondsCounted_ = 0;
    std::int32_t threshold_ = MinCheckTime;
    VIPTimeRemainingData timeRemaining_{0, 0};
    platform::reactive::CompositeDisposable disposables_;
    platform::reactive::Event<bool>::Token pauseToken_ = platform::reactive::Event<bool>::kNoToken;
    platform::reactive::Subject<bool> stateChange_;
    platform::reactive::Subject<PurchaseInfo> autoRenewed_;
    platform::reactive::Subject<SubscriptionCanceledInfo> canceled_;
    platform::reactive::Subject<platform::reactive::Unit> noAdsRewardPopup_;
};

}  // namespace tobrins::shop
