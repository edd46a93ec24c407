#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/ChestRewards.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/task/Task.h"
#include "promotions/BasePromotionController.h"
#include "promotions/ChainPromotionData.h"
#include "promotions/PromotionTriggerPair.h"
#include "userdata/IUserDataProxy.h"

namespace tobrins::promotions {

class PromotionSegmentationController;

// A paid real-money link as the chain saw it.
struct ChainLinkPurchase {
    std::string PromotionId;
    std::string ContentId;
    std::string ProductId;
    // The store's price text of the product.
    std::string PriceText;
    std::int32_t Number = 0;

    friend bool operator==(const ChainLinkPurchase&, const ChainLinkPurchase&) = default;
};

// Runs the chain promotion: numbered links taken strictly in order, each free, paid for real money or
// with a rewarded ad. At most one chain runs; it ends at its end time (none when its timer is 0) or
// when its last link is taken. The saved window holds the current link and up to nine following ones,
// their rewards evaluated (and chests rolled) when they join it, so what is shown is what is paid.
class PromotionChainsController : public BasePromotionController {
public:
    // The tutorial sequence a chain of the main game waits for.
    static constexpr const char* TimeSpeedUpTutorial = "Tutorial 10 Time Speed Up";
    // The links the saved window holds.
    static constexpr std::size_t CashLinksCount = 10;

    // What the game hands the chain; every function is read when it is needed.
    struct Sources {
        platform::reactive::Observable<platform::reactive::Unit> SecondPassed;
        platform::reactive::Observable<PromotionTriggerPair> PromotionTriggers;
        platform::reactive::Observable<RegistrationTriggerPair> RegistrationAndLevelTriggers;
        // Each new level after the portal: the target list is rebuilt.
        platform::reactive::Observable<std::int32_t> NewLevelShowed;
        // The saved step of a tutorial sequence (0 never started, the largest value when switched off).
        std::function<std::int64_t(const std::string& group)> TutorialStep;
        std::function<bool()> IsMainMode;
        std::function<bool()> WillEventBeOverSoon;
        // The information popup of a text and a header key (fire and forget).
        std::function<void(const std::string& textKey, const std::string& headerKey)> ShowInfoPopup;
        // A rewarded ad of the chain: true when it was watched to the end.
        std::function<platform::task::Task<bool>()> ShowRewardedAd;
        // Starts the store purchase of a link (promotion id, content id, store product id).
        std::function<void(const std::string&, const std::string&, const std::string&)> StartPurchase;
        // An amount formula evaluated with the player's magic bonuses.
        std::function<platform::numeric::BigInteger(const std::string& formula)> EvaluateAmount;
        // A chest's contents rolled now.
        std::function<std::optional<config::ChestRewards>(const std::string& chestId)> RollChest;
        // Pays one saved reward (its popup included); a time potion without slot is used at once.
        std::function<platform::task::Task<>(const PromotionContentData& reward, bool useTimePotionNow)>
            GiveReward;
        // The chain popup was shown: both chain flags of the mode's persistent record are set.
        std::function<void()> MarkPromotionShown;
        // The current link is new: the "next link presented" flag is cleared.
        std::function<void()> ClearNextItemPresented;
    };

    // An inert chain: never active.
    PromotionChainsController();
    PromotionChainsController(CampaignCheck isCampaignActive, const PromotionModeConfigs& configs,
                              userdata::IUserDataProxy<ChainPromotionData>& data,
                              PromotionSegmentationController& segmentation, Sources sources);
    ~PromotionChainsController() override;
    PromotionChainsController(const PromotionChainsController&) = delete;
    PromotionChainsController& operator=(const PromotionChainsController&) = delete;

    void Initialize() override;
    void Dispose() override;

    // (promotion id, content id) of a launch.
    platform::reactive::Observable<std::pair<std::string, std::string>> ActivatedStream() const {
        return activated_;
    }
    platform::reactive::Observable<platform::reactive::Unit> FinishedStream() const { return finished_; }
    // A link taken, before its rewards are paid, with the store price text of a real-money link.
    platform::reactive::Observable<std::pair<PromotionChainContentItemsData, std::string>>
    ChainLinkGivenStream() const {
        return linkGiven_;
    }
    platform::reactive::Observable<platform::reactive::Unit> PromotionShownStream() const { return shown_; }
    platform::reactive::Observable<platform::reactive::Unit> BeforeRewardsGivingStream() const {
        return beforeGiving_;
    }
    // 0 at a launch, then the new CurrentIndex after each link paid in full.
    platform::reactive::Observable<std::int32_t> NextLinkAvailableStream() const { return nextLink_; }
    platform::reactive::Observable<ChainLinkPurchase> BoughtStream() const { return bought_; }

    // The read-only view of the saved record; none for an inert chain.
    const ChainPromotionData::ReadOnly* ChainData() const;
    bool IsActive() const;
    bool IsInfinite() const;
    std::int32_t CurrentIndex() const;
    std::int64_t EndPromotionTime() const;
    std::vector<PromotionChainContentItemsData> GetAllRemainingLinks() const;
    ChainContentItemPriceType GetCurrentLinkPriceType() const;
    std::int32_t GetCurrentLinkNumber() const;
    bool TryGetCurrentIndexData(PromotionChainContentItemsData& link) const;
    bool IsCurrentLinkForeReal(std::string& productId) const;
    // Whether a link is being paid now.
    bool IsGivingRewards() const { return giving_ > 0; }

    // The give button: takes a free link, starts the purchase of a real-money one, shows the ad of an ad
    // link. Ignored while a link is being paid.
    void TryBuyCurrentReward();
    // The chain popup was shown.
    void HandlePromotionShown();
    // A paid store purchase: true when it is a real-money link of the running chain (promotion id, content
    // id and the link's store id) and that link was taken; false gives nothing (and leaves the purchase
    // unconfirmed at the store).
    bool DeliverPurchase(const ChainLinkPurchase& purchase);

    // The once-a-second end check of a timed chain.
    void CheckEndByTime();
    // Launches a chain for the trigger when one may start.
    void TryLaunchPromotion(common::PromotionTriggerType type, const IPromotionTrigger& trigger);

private:
    void UpdateTargetPromotionsList();
    void TryStartTick();
    bool CheckLaunchConditions(const PromotionParametersConfig& row) const;
    void RunPromotion(const std::string& promotionId, const std::string& contentId);
    void CalculateCurrentContentData(promotions::ChainPromotionData& data) const;
    PromotionChainContentItemsData CreateContentItemsData(const std::string& contentId,
                                                          std::int32_t number) const;
    platform::numeric::BigInteger CalculateAmountForResource(const std::optional<std::string>& formula) const;
    void StartTake(std::string priceText);
    platform::task::Task<> TryGiveRewardsForCurrentIndex(std::string priceText);
    platform::task::Task<> BuyWithAdsShow();
    void EndPromotion();
    void ForgetFinishedTasks();

    userdata::IUserDataProxy<promotions::ChainPromotionData>* data_ = nullptr;
    PromotionSegmentationController* segmentation_ = nullptr;
    Sources sources_;
    platform::reactive::CompositeDisposable disposables_;
    platform::reactive::CompositeDisposable tick_;
    std::vector<PromotionParametersConfig> targets_;
    std::int32_t giving_ = 0;
    bool adShowing_ = false;
    bool disposed_ = false;
    platform::reactive::Subject<std::pair<std::string, std::string>> activated_;
    platform::reactive::Subject<platform::reactive::Unit> finished_;
    platform::reactive::Subject<std::pair<PromotionChainContentItemsData, std::string>> linkGiven_;
    platform::reactive::Subject<platform::reactive::Unit> shown_;
    platform::reactive::Subject<platform::reactive::Unit> beforeGiving_;
    platform::reactive::Subject<std::int32_t> nextLink_;
    platform::reactive::Subject<ChainLinkPurchase> bought_;
    std::vector<platform::task::Task<>> running_;
};

}  // namespace tobrins::promotions
