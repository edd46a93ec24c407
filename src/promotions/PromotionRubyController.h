#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "config/ContentConfig.h"
#include "config/UniversalRewardType.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/task/Task.h"
#include "promotions/BasePromotionController.h"
#include "promotions/PromotionTriggerPair.h"
#include "promotions/RubyPromotionData.h"
#include "userdata/IUserDataProxy.h"

namespace tobrins::promotions {

class PromotionSegmentationController;

// Runs the ruby pass: a level pass with a free and a premium track. A reward unlocks once the
// player's 0-based level index reaches its level key; free rewards are claimed by anyone, premium
// ones after the track was bought. At most one pass runs per mode. An unbought pass ends by time
// or level (unclaimed rewards are lost); a bought one runs until its last reward is claimed.
//
// The clock is ServerTime (with its test hook).
class PromotionRubyController : public BasePromotionController {
public:
    // What the game hands the controller; every function is read at the moment it is needed.
    struct Sources {
        platform::reactive::Observable<RegistrationTriggerPair> RegistrationAndLevelTriggers;
        platform::reactive::Observable<PromotionTriggerPair> Triggers;
        platform::reactive::Observable<platform::reactive::Unit> SecondPassed;
        // A new level is shown after the portal.
        platform::reactive::Observable<platform::reactive::Unit> NewLevelShowed;
        // The shop window opens: the pass's popups close.
        platform::reactive::Observable<platform::reactive::Unit> ShopWindowOpened;
        std::function<void()> CloseRubyPopups;
        // Completes once no popup is open.
        std::function<platform::task::Task<>()> AwaitAllPopupsClose;
        // The player's 0-based level index in the mode.
        std::function<std::int32_t()> CurrentLevel;
        // Pays one reward under the source text, with the reward popup when asked.
        std::function<platform::task::Task<>(config::ContentConfig reward, bool showPopup,
                                             std::string source)>
            GiveReward;
        // Starts the store purchase (promotion id, content id, offer id).
        std::function<void(const std::string&, const std::string&, const std::string&)> StartPurchase;
    };

    static constexpr const char* RewardSource = "LevelProgressReward";

    PromotionRubyController(CampaignCheck isCampaignActive, const PromotionModeConfigs& configs,
                            userdata::IUserDataProxy<RubyPromotionData>& data,
                            PromotionSegmentationController& segmentation, Sources sources);
    ~PromotionRubyController() override;
    PromotionRubyController(const PromotionRubyController&) = delete;
    PromotionRubyController& operator=(const PromotionRubyController&) = delete;

    void Initialize() override;
    void Dispose() override;

    bool IsPromotionActive() const { return data_.ReadOnly().IsActive; }
    std::int64_t EndPromotionTime() const { return data_.ReadOnly().EndPromotionTimestamp; }
    const RubyPromotionData& PromotionDataReadOnly() const { return data_.ReadOnly(); }
    RubyPromotionData& PromotionDataReadWrite() { return data_.ReadWrite(); }

    // (promotion id, content id) after a start, once no popup is open.
    platform::reactive::Observable<std::pair<std::string, std::string>> PromotionActivated() const {
        return activated_;
    }
    platform::reactive::Observable<platform::reactive::Unit> PromotionPurchased() const { return purchased_; }
    platform::reactive::Observable<platform::reactive::Unit> PromotionClosed() const { return closed_; }
    // The claimed reward and its level key.
    platform::reactive::Observable<std::pair<RubyPromotionLevelRewardData, std::int32_t>> ContentClaimed()
        const {
        return claimed_;
    }
    platform::reactive::Observable<platform::reactive::Unit> PromotionViewed() const { return viewed_; }

    // Starts the purchase of the premium track.
    void TryBuy();
    // The purchase processor's handler: whether the paid purchase is this pass's premium track
    // (its promotion and content ids); only then is it taken.
    bool HandlePurchase(const std::string& promotionId, const std::string& contentId);
    // Claims the first reward of the track at the level key; ignored while another claim runs.
    platform::task::Task<> TryClaimContent(std::int32_t level, bool isPremium);
    // Gems, elixir and coins: paid without the reward popup.
    static bool IsInstantReward(config::UniversalRewardType type);
    // A free reward is claimable, or the track is bought and a premium one is.
    bool HasClaimableContent() const;
    void SetViewed();
    void CompleteIntroTutorial();

    // Unlocks every locked reward up to the player's level index.
    void UnlockStep();
    // The once-a-second end check.
    void CheckEnd();

private:
    template <typename TPair>
    void HandleTrigger(const TPair& pair);
    platform::task::Task<> StartPass(PromotionParametersConfig config, std::string triggerType,
                                     std::string trigger);
    void SubscribeTick();
    bool HasUnclaimedReward() const;
    void EndPass();
    void Keep(platform::task::Task<> task);

    userdata::IUserDataProxy<RubyPromotionData>& data_;
    PromotionSegmentationController& segmentation_;
    Sources sources_;
    platform::reactive::CompositeDisposable disposables_;
    platform::reactive::Disposable tick_;
    platform::reactive::Subject<std::pair<std::string, std::string>> activated_;
    platform::reactive::Subject<platform::reactive::Unit> purchased_;
    platform::reactive::Subject<platform::reactive::Unit> closed_;
    platform::reactive::Subject<std::pair<RubyPromotionLevelRewardData, std::int32_t>> claimed_;
    platform::reactive::Subject<platform::reactive::Unit> viewed_;
    bool isClaiming_ = false;
    std::vector<platform::task::Task<>> running_;
};

}  // namespace tobrins::promotions
