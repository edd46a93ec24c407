#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/task/Task.h"
#include "promotions/ActivePromotionData.h"
#include "promotions/BasePromotionController.h"
#include "promotions/BonusRewardEvent.h"
#include "promotions/CloseReasonType.h"
#include "promotions/MegaPromotionsRewardsData.h"
#include "promotions/PromotionTriggerPair.h"
#include "promotions/PromotionsData.h"
#include "userdata/IUserDataProxy.h"

namespace tobrins::promotions {

class PromotionSegmentationController;

// Runs the mega promotions: timed groups of standard promotions with a line of free bonus rewards
// that open one after another. Each starts at most once per player and mode, from the first fitting
// config in file order; it closes when its end passes, or earlier once every offer of the group is
// bought and every bonus reward claimed. Buying the whole group opens every bonus reward. It pays
// nothing: claimed rewards leave on `BonusRewardClaimed` and `AllBonusRewardClaimed`.
//
// A default-constructed controller is inert: no mega promotion is ever active in it.
class MegaPromotionsController : public BasePromotionController {
public:
    // What the game hands the controller; every function is read at the moment it is needed.
    struct Sources {
        // The game's one-second ticker.
        platform::reactive::Observable<platform::reactive::Unit> SecondPassed;
        // The mega trigger pairs of the trigger sources.
        platform::reactive::Observable<MegaPromotionTriggerPair> Triggers;
        // The ids of closed standard and special promotions.
        platform::reactive::Observable<std::string> StandardPromotionClosed;
        platform::reactive::Observable<std::string> SpecialPromotionClosed;
        // After a balance-version change has reloaded the mode's configs.
        platform::reactive::Observable<platform::reactive::Unit> AfterBalanceVersionChanged;
        // Completes once no popup is open.
        std::function<platform::task::Task<>()> AwaitAllPopupsClose;
        // The mode's current balance version, stamped on the entries written.
        std::function<std::string()> CurrentBalanceVersion;
        // Whether the scene is reloading; the bonus checks do not save then.
        std::function<bool()> IsReloading;
    };

    MegaPromotionsController();
    MegaPromotionsController(const PromotionModeConfigs& configs,
                             userdata::IUserDataProxy<PromotionsData>& promotions,
                             PromotionSegmentationController& segmentation, Sources sources);
    ~MegaPromotionsController() override;
    MegaPromotionsController(const MegaPromotionsController&) = delete;
    MegaPromotionsController& operator=(const MegaPromotionsController&) = delete;

    // Drops the saved ones whose configs vanished, then follows the game's streams.
    void Initialize() override;
    void Dispose() override;

    // New maps of the saved active mega promotions (their slots) whose id has both configs.
    std::map<std::string, ActivePromotionData> ActiveMegaPromotions() const;
    std::map<std::string, MegaPromotionsRewardsData> ActiveMegaPromotionsRewards() const;
    // Whether the id is one of the active mega promotions.
    virtual bool IsActiveMegaPromotion(const std::string& promotionId) const;

    // After a start, once no popup is open.
    platform::reactive::Observable<std::string> MegaPromotionActivated() const { return activated_; }
    // Every closing, and every removal for lack of config.
    platform::reactive::Observable<std::string> MegaPromotionClosed() const { return closed_; }
    // After any change of its bonus reward slots.
    platform::reactive::Observable<std::string> MegaPromotionRewardsUpdated() const {
        return rewardsUpdated_;
    }
    // One reward the player claimed.
    platform::reactive::Observable<BonusRewardEvent> BonusRewardClaimed() const { return bonusClaimed_; }
    // The rewards claimed on the player's behalf when fully bought mega promotions end, to be paid
    // together (possibly none).
    platform::reactive::Observable<std::vector<BonusRewardEvent>> AllBonusRewardClaimed() const {
        return allBonusClaimed_;
    }

    // The player claims one Open bonus reward. Nothing happens for an inactive id, an index past
    // the slots, a slot that is not Open, or a reward the config lacks (logged); the slot is marked
    // Claimed only once its reward was handed out.
    void ClaimBonusReward(const std::string& megaPromotionId, std::int32_t bonusRewardIndex);

    // The once-a-second step: closes what ended or is done, then moves every bonus line on.
    void CheckOnSecondsPassed();

private:
    void UpdateFromConfig();
    void CheckMegaPromotions(const MegaPromotionTriggerPair& pair);
    platform::task::Task<> AnnounceWhenPopupsClosed(std::string megaPromotionId, std::string triggerType,
                                                    std::string triggerValue);
    void TryCloseMegaPromotions();
    bool CheckMegaPromotionBonusRewards(const std::string& megaPromotionId);
    void OnPromotionClose();
    void ClaimAll(const std::vector<std::string>& megaPromotionIds);
    void ClosePromotion(const std::string& megaPromotionId, CloseReasonType reason);
    void ForgetFinishedAnnouncements();

    bool HasConfigs(const std::string& megaPromotionId) const;
    // Every group offer stands in the closed standard promotions as bought (or, where special ones
    // count, in the closed special promotions as bought).
    bool IsFullyBought(const std::string& megaPromotionId, bool specialCounts) const;
    void SaveUnlessReloading();

    userdata::IUserDataProxy<PromotionsData>* promotions_ = nullptr;
    PromotionSegmentationController* segmentation_ = nullptr;
    Sources sources_;
    platform::reactive::CompositeDisposable disposables_;
    platform::reactive::Subject<std::string> activated_;
    platform::reactive::Subject<std::string> closed_;
    platform::reactive::Subject<std::string> rewardsUpdated_;
    platform::reactive::Subject<BonusRewardEvent> bonusClaimed_;
    platform::reactive::Subject<std::vector<BonusRewardEvent>> allBonusClaimed_;
    // The announcements waiting for the popups; destroying one withdraws it.
    std::vector<platform::task::Task<>> announcements_;
};

}  // namespace tobrins::promotions
