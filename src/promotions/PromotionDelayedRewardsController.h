#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/ChestRewards.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/task/Task.h"
#include "promotions/BasePromotionController.h"
#include "promotions/DelayedRewardsPromotionContentItemsConfig.h"
#include "promotions/DelayedRewardsPromotionData.h"
#include "promotions/PromotionTriggerPair.h"
#include "userdata/IUserDataProxy.h"

namespace tobrins::promotions {

class PromotionSegmentationController;

// Runs the delayed-rewards promotion: a one-time real-money offer whose packs arrive over time.
// The first pack is paid with the purchase; each further one unlocks after calendar days since the
// purchase (in the player's time zone) or at a level number and is then claimed by the player.
// Unbought, the offer ends at its end time; bought, it stays until every pack is claimed. A mode
// record activates at most one, ever.
//
// The clock is ServerTime and the zone platform::time::TimeZone::Current(); both have test hooks.
class PromotionDelayedRewardsController : public BasePromotionController {
public:
    using Pack = PromotionDelayedRewardsContentItemsData;

    // What the game hands the controller; every function is read at the moment it is needed.
    struct Sources {
        platform::reactive::Observable<RegistrationTriggerPair> RegistrationAndLevelTriggers;
        platform::reactive::Observable<PromotionTriggerPair> Triggers;
        platform::reactive::Observable<platform::reactive::Unit> SecondPassed;
        // The catch-up after the player was away ran (with or without its popup).
        platform::reactive::Observable<platform::reactive::Unit> OfflineIncomeShown;
        // A new level is shown after the portal.
        platform::reactive::Observable<platform::reactive::Unit> NewLevelShowed;
        // Completes once no popup is open.
        std::function<platform::task::Task<>()> AwaitAllPopupsClose;
        // The player's 0-based level index in the mode.
        std::function<std::int32_t()> CurrentLevel;
        // A reward amount formula evaluated; may throw on a broken formula.
        std::function<platform::numeric::BigInteger(const std::string& formula)> EvaluateAmount;
        // The contents of a chest rolled now; none for an unknown chest.
        std::function<std::optional<config::ChestRewards>(const std::string& chestId)> RollChest;
        // Pays the rewards one after another (the rolled chest contents as stored) under the
        // source text.
        std::function<platform::task::Task<>(std::vector<PromotionContentData>, std::string source)>
            GiveRewards;
        // Starts the store purchase (promotion id, content id, store product id).
        std::function<void(const std::string&, const std::string&, const std::string&)> StartPurchase;
    };

    static constexpr const char* RewardSource = "Delayed rewards promotion";

    PromotionDelayedRewardsController(CampaignCheck isCampaignActive, const PromotionModeConfigs& configs,
                                      userdata::IUserDataProxy<DelayedRewardsPromotionData>& data,
                                      PromotionSegmentationController& segmentation, Sources sources);
    ~PromotionDelayedRewardsController() override;
    PromotionDelayedRewardsController(const PromotionDelayedRewardsController&) = delete;
    PromotionDelayedRewardsController& operator=(const PromotionDelayedRewardsController&) = delete;

    void Initialize() override;
    void Dispose() override;

    const DelayedRewardsPromotionData& PromotionDataReadOnly() const { return data_.ReadOnly(); }
    DelayedRewardsPromotionData& PromotionDataReadWrite() { return data_.ReadWrite(); }
    void ForceIsDirty() { data_.ForceIsDirty(); }
    bool IsPromotionActive() const { return data_.ReadOnly().IsActive; }
    std::int64_t EndPromotionTime() const { return data_.ReadOnly().EndPromotionTimestamp; }

    // (promotion id, content id) after an activation, once no popup is open.
    platform::reactive::Observable<std::pair<std::string, std::string>> PromotionActivated() const {
        return activated_;
    }
    platform::reactive::Observable<platform::reactive::Unit> PromotionPurchased() const { return purchased_; }
    platform::reactive::Observable<platform::reactive::Unit> PromotionClosed() const { return closed_; }
    platform::reactive::Observable<platform::reactive::Unit> ContentUnlocked() const { return unlocked_; }
    platform::reactive::Observable<Pack> ContentClaimed() const { return claimed_; }
    platform::reactive::Observable<platform::reactive::Unit> PromotionForcedShowRequested() const {
        return forcedShow_;
    }

    // Starts the purchase of the offer; a content without packs or whose first pack is not sold
    // for real money is refused with an error line.
    void TryBuy();
    // The purchase processor's handler: whether the paid purchase is this promotion's (its
    // promotion and content ids); only then is it taken and paid.
    bool HandlePurchase(const std::string& promotionId, const std::string& contentId);
    // Claims the first pack with the requirement value; ignored while another claim runs.
    platform::task::Task<> ClaimContent(std::int32_t requirementValue);
    // Pays every pack not yet claimed of a bought promotion, then ends it.
    platform::task::Task<> ForceGiveUnclaimedRewardsAndEndPromotion();

    // Re-checks the packs of that requirement type; a type the promotion does not know is logged
    // and leaves its packs locked.
    void TryUpdatePromotion(DelayedRewardsPromotionContentRequirementType requirementType);
    // The once-a-second end check.
    void CheckEnd();

private:
    template <typename TPair>
    void HandleTrigger(const TPair& pair);
    platform::task::Task<> TryActivatePromotion(PromotionParametersConfig config, std::string triggerType,
                                                std::string trigger);
    std::vector<Pack> BuildPacks(const std::vector<DelayedRewardsPromotionContentItemsConfig>& packs) const;
    platform::numeric::BigInteger Evaluate(const std::optional<std::string>& formula) const;
    void TryStartTick();
    void TryHandleActivePromotionConfigInvalid();
    bool HasUnclaimedPack() const;
    platform::task::Task<> GiveRewards(Pack pack);
    platform::task::Task<> GiveAllUnclaimedRewards();
    void EndPromotion();
    void Keep(platform::task::Task<> task);

    userdata::IUserDataProxy<DelayedRewardsPromotionData>& data_;
    PromotionSegmentationController& segmentation_;
    Sources sources_;
    platform::reactive::CompositeDisposable disposables_;
    platform::reactive::Disposable tick_;
    platform::reactive::Subject<std::pair<std::string, std::string>> activated_;
    platform::reactive::Subject<platform::reactive::Unit> purchased_;
    platform::reactive::Subject<platform::reactive::Unit> closed_;
    platform::reactive::Subject<platform::reactive::Unit> unlocked_;
    platform::reactive::Subject<Pack> claimed_;
    platform::reactive::Subject<platform::reactive::Unit> forcedShow_;
    bool isClaiming_ = false;
    // Announcements and payments that run on; destroying one withdraws it.
    std::vector<platform::task::Task<>> running_;
};

}  // namespace tobrins::promotions
