#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "common/PromotionTriggerType.h"
#include "meta/rateus/IRateUs.h"
#include "meta/rateus/RateUsAction.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/task/Task.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/PersistentData.h"

namespace tobrins::config {
class RateUsConfig;
}
namespace tobrins::userdata {
class IStatisticsDataProvider;
}

namespace tobrins::meta::rateus {

// Asks the player to rate the game: after the portal to one of the configured levels, and after
// end-of-event rewards with crown stages. A yes runs the store's review (IRateUs); a no offers
// feedback, through the help desk's conversation when the desk is on, else the game's own form.
// Once a review has run the player is never asked again; until then the popup shows at most the
// configured number of times. Every step is published on RateUsActionStream (for the analytics).
//
// Main thread only. The routines it starts without waiting (an event reward's popup, the feedback
// request) are its own: Dispose ends them where they wait.
class RateUsService {
public:
    // Opens the popup; completes once it is open, with the stream of the player's answer, or with
    // none when the popup could not open.
    using PopupOpener =
        std::function<platform::task::Task<std::optional<platform::reactive::Observable<RateUsAction>>>()>;
    // Opens the feedback request; completes once it is open, with the clicks of its leave-feedback
    // button (which also closes it), or with none when it could not open.
    using FeedbackRequestOpener = std::function<
        platform::task::Task<std::optional<platform::reactive::Observable<platform::reactive::Unit>>>()>;

    // A promotion's start as the rate-us prompt sees it: a prompt gives way to a promotion that
    // starts with the same level.
    struct PromotionStart {
        common::PromotionTriggerType Trigger = common::PromotionTriggerType::None;
        // The player level (one above the saved level index) it starts at.
        std::int32_t LevelToActivate = 0;
    };

    struct Services {
        PopupOpener OpenPopup;
        userdata::IStatisticsDataProvider* Statistics = nullptr;
        // The mode's persistent record: its level and whether a review has run.
        userdata::IUserDataProxy<userdata::PersistentData>* Persistent = nullptr;
        // The store's side; none leaves a yes without a review.
        std::unique_ptr<IRateUs> Store;
        // The mode's config, read at each use (a reload replaces it); none never asks.
        std::function<const config::RateUsConfig*()> Config;
        // The mode's promotions; none starts no promotion.
        std::function<std::vector<PromotionStart>()> Promotions;
        // The main game runs (not a live event); none counts as the main game.
        std::function<bool()> IsMainMode;
        // Fires when end-of-event rewards that include crown stages are given; read at Initialize.
        std::function<platform::reactive::Observable<platform::reactive::Unit>()> CrownRewardsGiven;
        FeedbackRequestOpener OpenFeedbackRequest;
        std::function<bool()> IsHelpDeskEnabled;
        // The help desk's conversation, opened with its general feedback message.
        std::function<void()> ShowHelpDeskConversation;
        // The game's own feedback form; not waited for.
        std::function<void()> OpenFeedbackForm;
    };

    // Shows nothing.
    RateUsService() = default;
    explicit RateUsService(Services services);
    RateUsService(const RateUsService&) = delete;
    RateUsService& operator=(const RateUsService&) = delete;
    virtual ~RateUsService();

    // No review has run yet and the popup has not reached its show cap.
    bool CanShowRateUs() const;

    // Nothing at all once a review has run; otherwise gets the store ready, listens for its
    // review and for the crown rewards.
    void Initialize();

    // After the next level has started and the portal's popups have closed: in the main game, at a
    // configured level that no promotion starts with, the popup when it may show.
    virtual platform::task::Task<> OnPortalActivated();

    // Opens the popup, counts the showing in the statistics record and publishes Show; the
    // player's answer follows on the stream. A popup that cannot open is neither counted nor
    // published.
    platform::task::Task<> ShowRateUsPopup();
    platform::reactive::Observable<RateUsAction> RateUsActionStream() const {
        return actions_.AsObservable();
    }

    // Ends the subscriptions and the routines still waiting (the scene is going).
    void Dispose();

    // Whether a promotion starts with the level after the saved level index `levelIndex`.
    static bool PromotionStartsWith(const std::vector<PromotionStart>& promotions, std::int32_t levelIndex);

private:
    void OnAction(RateUsAction action);
    void OnReviewComplete();
    platform::task::Task<> OfferFeedback();
    void Keep(platform::task::Task<> routine);

    Services services_;
    platform::reactive::Subject<RateUsAction> actions_;
    platform::reactive::CompositeDisposable disposables_;
    std::vector<platform::task::Task<>> routines_;
};

}  // namespace tobrins::meta::rateus
