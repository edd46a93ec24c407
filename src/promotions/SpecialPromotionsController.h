#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/task/Task.h"
#include "promotions/ActiveSpecialPromotionData.h"
#include "promotions/BasePromotionController.h"
#include "promotions/CloseReasonType.h"
#include "promotions/PromotionTriggerPair.h"
#include "promotions/PromotionsData.h"
#include "userdata/IUserDataProxy.h"

namespace tobrins::userdata {
class IStatisticsDataProvider;
}  // namespace tobrins::userdata

namespace tobrins::promotions {

class PromotionSegmentationController;

// Runs the special promotions (type Special): each starts at most once per player and mode, from
// the first fitting config in table order, is announced once no popup is open, closes on its timer
// or on a purchase, and is offered again every `CountToShowOnLevelStart`-th level entry while it
// runs.
class SpecialPromotionsController : public BasePromotionController {
public:
    // What the game hands the controller; every function is read at the moment it is needed.
    struct Sources {
        // The standard trigger pairs of the trigger sources.
        platform::reactive::Observable<PromotionTriggerPair> Triggers;
        // The game's one-second ticker.
        platform::reactive::Observable<platform::reactive::Unit> SecondPassed;
        // A new level shown after the portal, and the level manager ready once per scene (replayed):
        // both are level entries.
        platform::reactive::Observable<platform::reactive::Unit> NewLevelShowed;
        platform::reactive::Observable<platform::reactive::Unit> LevelManagerInitialized;
        // After a balance-version change has reloaded the mode's configs.
        platform::reactive::Observable<platform::reactive::Unit> AfterBalanceVersionChanged;
        // Completes once no popup is open.
        std::function<platform::task::Task<>()> AwaitAllPopupsClose;
        // The mode's current balance version, stamped on the entries written.
        std::function<std::string()> CurrentBalanceVersion;
    };

    SpecialPromotionsController(const PromotionModeConfigs& configs,
                                userdata::IUserDataProxy<PromotionsData>& promotions,
                                PromotionSegmentationController& segmentation,
                                userdata::IStatisticsDataProvider& statistics, Sources sources);
    ~SpecialPromotionsController() override;
    SpecialPromotionsController(const SpecialPromotionsController&) = delete;
    SpecialPromotionsController& operator=(const SpecialPromotionsController&) = delete;

    void Initialize() override;
    void Dispose() override;

    // (promotion id, content id), once the promotion has started and no popup is open.
    platform::reactive::Observable<std::pair<std::string, std::string>> SpecialPromotionActivated() const {
        return activated_;
    }
    // Every closing, and every removal for lack of config.
    platform::reactive::Observable<std::string> SpecialPromotionClosed() const { return closed_; }
    // At most one id per level entry: the special promotion to show again.
    platform::reactive::Observable<std::string> SpecialPromotionRepeatPopup() const { return repeatPopup_; }

    // The active special promotions whose config exists and shows on the HUD.
    std::map<std::string, ActiveSpecialPromotionData> SpecialPromotionToHudView() const;

    // Closes every expired special promotion now; the ids closed.
    std::vector<std::string> CheckActivatedPromotionsTimer();
    void SetPromotionBought(const std::string& promotionId);
    void ClosePromotion(const std::string& promotionId, CloseReasonType reason);

    // By the player's source campaign: one included entry must be part of it, no excluded one may.
    bool IsFitByCampaign(const PromotionParametersConfig& config) const override;

private:
    void OnTrigger(const PromotionTriggerPair& pair);
    platform::task::Task<> AnnounceWhenPopupsClosed(std::string promotionId, std::string contentId,
                                                    std::uint64_t start, std::string triggerType,
                                                    std::string triggerValue);
    void DropPromotionsWithoutConfig();
    void OnLevelEntered();
    void ForgetFinishedAnnouncements();

    userdata::IUserDataProxy<PromotionsData>& promotions_;
    PromotionSegmentationController& segmentation_;
    userdata::IStatisticsDataProvider& statistics_;
    Sources sources_;
    platform::reactive::CompositeDisposable disposables_;
    platform::reactive::Subject<std::pair<std::string, std::string>> activated_;
    platform::reactive::Subject<std::string> closed_;
    platform::reactive::Subject<std::string> repeatPopup_;
    // Each start, numbered, so that an announcement still waiting for the popups can tell whether
    // its promotion is the same run that it was started for.
    std::uint64_t nextStart_ = 0;
    std::map<std::string, std::uint64_t> startOf_;
    // The announcements waiting for the popups; destroying one withdraws it.
    std::vector<platform::task::Task<>> announcements_;
};

}  // namespace tobrins::promotions
