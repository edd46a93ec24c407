#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/PromotionTriggerType.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "promotions/ActivePromotionData.h"
#include "promotions/BasePromotionController.h"
#include "promotions/CloseReasonType.h"
#include "promotions/IActivePromotions.h"
#include "promotions/PromotionContentConfigList.h"
#include "promotions/PromotionTriggerPair.h"
#include "promotions/PromotionsData.h"
#include "userdata/IUserDataProxy.h"

namespace tobrins::promotions {

class IPromotionTrigger;
class PromotionSegmentationController;
struct PromotionParametersConfig;

// Runs the standard promotions (types Standard and Subscription): picks at most one matching
// promotion per trigger, fixes its content, activates it in the player's record, keeps the active
// parents and the variants of one parent within their limits, and closes promotions on their timer
// or on a purchase. All its state is the mode's promotion record.
class PromotionsController : public BasePromotionController, public IActivePromotions {
public:
    // What the game hands the controller; every function is read at the moment it is needed.
    struct Sources {
        // The standard trigger pairs of the trigger sources.
        platform::reactive::Observable<PromotionTriggerPair> Triggers;
        // The game's one-second ticker.
        platform::reactive::Observable<platform::reactive::Unit> SecondPassed;
        // After a balance-version change has reloaded the mode's configs.
        platform::reactive::Observable<platform::reactive::Unit> AfterBalanceVersionChanged;
        // The runtime migration of the promotion record against the configs in use.
        std::function<void()> UpdateFromConfig;
        // The player's level index of the mode's persistent record, and the current zone index.
        std::function<std::int32_t()> CurrentLevel;
        std::function<std::int32_t()> CurrentZone;
        // The mode's current balance version, stamped on the entries written.
        std::function<std::string()> CurrentBalanceVersion;
        // The mode parameter "maxActivatedPromotions".
        std::function<std::int32_t()> MaxActivatedPromotionsParents;
        // An index drawn uniformly from [0, count).
        std::function<std::int32_t(std::int32_t count)> RandomIndex;
    };

    PromotionsController(CampaignCheck isCampaignActive, const PromotionModeConfigs& configs,
                         userdata::IUserDataProxy<PromotionsData>& promotions,
                         PromotionSegmentationController& segmentation, Sources sources);
    ~PromotionsController() override;
    PromotionsController(const PromotionsController&) = delete;
    PromotionsController& operator=(const PromotionsController&) = delete;

    void Initialize() override;
    void Dispose() override;

    // (promotion id, content id), one per activation.
    platform::reactive::Observable<std::pair<std::string, std::string>> PromotionActivated() const {
        return promotionActivated_;
    }
    // The id of each closed standard promotion.
    platform::reactive::Observable<std::string> PromotionClosed() const { return promotionClosed_; }
    platform::reactive::Observable<platform::reactive::Unit> DataChanged() const override {
        return dataChanged_;
    }

    using ActiveMap = PromotionsData::ActiveMap;

    // New maps on every read; an active id whose config is gone is in neither.
    ActiveMap ActivePromotionsParents() const;
    ActiveMap ActivePromotionVariants() const;
    // One id per active parent: its first active variant, or the parent itself; in the order of the
    // active parents.
    std::vector<std::string> AllActivePromotionsToView() const;
    // The view ids and every closed subscription that was bought.
    std::vector<std::string> AllPromotionsToShopView() const;
    // The view ids whose config has a HUD icon.
    ActiveMap AllPromotionsToHudView() const;

    bool TryGetActiveTemporaryNoAdsForBannersView(std::string& promotionId) const override;
    bool TryGetActivePermanentNoAdsForBannersView(std::string& promotionId) const override;
    bool TryGetActiveSubscriptionForBannersView(std::string& promotionId) const override;
    bool IsActiveSpecialOrStandardPromotion(const std::string& promotionId) const override;

    // The contents that the multi-content config lists for the promotion and the content config
    // holds, in list order; false when there is none.
    bool IsPromoWithMultiContent(const std::string& promotionId,
                                 std::vector<PromotionContentConfigList>& contents) const;
    bool IsSubscription(const std::string& promotionId) const;

    // Closes what the purchase closes by the variant behaviour, then the promotion itself.
    void SetPromotionBought(const std::string& promotionId);
    // Offers a closed promotion again, without the filter.
    void ResumePromotion(const std::string& promotionId);
    void TryRemovePromotionFromClosed(const std::string& promotionId);
    // Which promotion this trigger would activate now; writes nothing and draws nothing: where the
    // activation would draw among equal candidates, the first of them is named, so asking never moves
    // the game's random sequence. True when that promotion is valid for the moment.
    bool TryGetPromotionForAnalytics(common::PromotionTriggerType triggerType,
                                     const IPromotionTrigger& trigger,
                                     std::optional<PromotionParametersConfig>& promotion);

    bool IsFitByCampaign(const PromotionParametersConfig& config) const override;

private:
    enum class Limit { Parent, Variant };

    void OnTrigger(common::PromotionTriggerType type,
                   const std::shared_ptr<const IPromotionTrigger>& trigger);
    std::vector<const PromotionParametersConfig*> Candidates(common::PromotionTriggerType type,
                                                             const IPromotionTrigger& trigger) const;
    bool PassesFilter(const PromotionParametersConfig& config, common::PromotionTriggerType type,
                      const IPromotionTrigger& trigger) const;
    // Draws among equal candidates unless told not to, then takes the first of them.
    const PromotionParametersConfig* Choose(const std::vector<const PromotionParametersConfig*>& candidates,
                                            bool draw = true) const;
    void RouteVariant(const PromotionParametersConfig& variant, common::PromotionTriggerType type,
                      const std::shared_ptr<const IPromotionTrigger>& trigger);
    void Activate(const PromotionParametersConfig* config, common::PromotionTriggerType type,
                  const std::shared_ptr<const IPromotionTrigger>& trigger, Limit limit);
    bool IsValidForMoment(const PromotionParametersConfig& config) const;
    bool ParentLimitAllows(const PromotionParametersConfig& config);
    bool VariantLimitAllows(const PromotionParametersConfig& config);
    std::int32_t MaxActiveParents() const;
    void ClosePromotion(const std::string& promotionId, CloseReasonType reason);
    void CheckTimers();

    const PromotionParametersConfig* FindConfig(const std::string& promotionId) const;
    std::optional<PromotionContentConfigList> CurrentContent(const std::string& promotionId) const;
    bool IsActive(const std::string& promotionId) const;
    bool IsClosed(const std::string& promotionId) const;
    // The promotion ids by the number of their digits; of two with one number the first stays.
    static std::map<std::uint32_t, std::string> CreateChooseIntDictionary(
        const std::vector<std::string>& ids);

    userdata::IUserDataProxy<PromotionsData>& promotions_;
    PromotionSegmentationController& segmentation_;
    Sources sources_;
    platform::reactive::CompositeDisposable disposables_;
    platform::reactive::Subject<std::pair<std::string, std::string>> promotionActivated_;
    platform::reactive::Subject<std::string> promotionClosed_;
    platform::reactive::Subject<platform::reactive::Unit> dataChanged_;
    // The last refused "maxActivatedPromotions", so that a bad value is reported once.
    mutable std::optional<std::int32_t> reportedParentLimit_;
};

}  // namespace tobrins::promotions
