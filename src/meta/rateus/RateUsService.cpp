/*
 * Decides when the rating popup may appear, then routes the player's answer to the store or to
 * feedback. Two triggers lead to it, the portal and the crown rewards, and both pass through
 * CanShowRateUs, which reads the show count that ShowRateUsPopup raises and the flag that
 * OnReviewComplete sets. Answers come back through OnAction, which republishes them before acting.
 * Subscriptions capture this and sit in disposables_, while unawaited tasks sit in routines_, so
 * Dispose has to empty both before the object goes.
 */
#include "meta/rateus/RateUsService.h"

#include <algorithm>
#include <utility>

#include "config/RateUsConfig.h"
#include "config/RateUsPlatformConfig.h"
#include "platform/log/Logger.h"
#include "platform/reactive/Disposable.h"
#include "userdata/IStatisticsDataProvider.h"
#include "userdata/PersistentData.h"
#include "userdata/StatisticsData.h"

namespace tobrins::meta::rateus {

RateUsService::RateUsService(Services services) : services_(std::move(services)) {}

RateUsService::~RateUsService() {
    Dispose();
}

bool RateUsService::CanShowRateUs() const {
    if (services_.Persistent == nullptr || services_.Statistics == nullptr || !services_.Config) {
        return false;
    }
    if (services_.Persistent->ReadOnly().IsRateUsShowed()) {
        return false;
    }
    const config::RateUsConfig* config = services_.Config();
    if (config == nullptr) {
        return false;
    }
    // The comparison is strict: with a MaxShowCount of 3, counts 0, 1 and 2 still allow the popup
    // and 3 ends it. A cap of 0 never shows it.
    return services_.Statistics->Statistics().ReadOnly().RateUsShowCount <
           config->CurrentPlatformConfig().MaxShowCount;
}

void RateUsService::Initialize() {
    if (services_.Persistent == nullptr || services_.Persistent->ReadOnly().IsRateUsShowed()) {
        return;
    }
    if (services_.Store != nullptr) {
        services_.Store->Initialize();
        services_.Store->Complete()
            .Subscribe([this](const platform::reactive::Unit&) { OnReviewComplete(); })
            .AddTo(disposables_);
    }
    if (services_.CrownRewardsGiven) {
        services_.CrownRewardsGiven()
            .Subscribe([this](const platform::reactive::Unit&) {
                // Checked at each event and not just at Initialize, since the count or the review
                // flag may have changed since then. A stream callback cannot await, so the task
                // goes to Keep.
                if (CanShowRateUs()) {
                    Keep(ShowRateUsPopup());
                }
            })
            .AddTo(disposables_);
    }
}

bool RateUsService::PromotionStartsWith(const std::vector<PromotionStart>& promotions,
                                        std::int32_t levelIndex) {
    return std::any_of(promotions.begin(), promotions.end(), [levelIndex](const PromotionStart& promotion) {
        // Saved indexes are one below player levels: index 4 matches a promotion with
        // LevelToActivate 5. Promotions with a trigger other than Level or Zone never hold the
        // prompt back.
        return (promotion.Trigger == common::PromotionTriggerType::Level ||
                promotion.Trigger == common::PromotionTriggerType::Zone) &&
               promotion.LevelToActivate == levelIndex + 1;
    });
}

platform::task::Task<> RateUsService::OnPortalActivated() {
    if (services_.IsMainMode && !services_.IsMainMode()) {
        co_return;
    }
    if (services_.Persistent == nullptr || !services_.Config) {
        co_return;
    }
    const std::int32_t level = services_.Persistent->ReadOnly().Level();
    const config::RateUsConfig* config = services_.Config();
    if (config == nullptr) {
        co_return;
    }
    // Levels is matched against the saved index as it stands, without the + 1 used for promotions:
    // an entry of 4 fits saved index 4, which a promotion at level 5 would then block. The
    // reference points into a config that a reload may replace, so it must not be used after a
    // co_await.
    const std::vector<std::int32_t>& levels = config->CurrentPlatformConfig().Levels;
    if (std::find(levels.begin(), levels.end(), level) == levels.end()) {
        co_return;
    }
    if (services_.Promotions && PromotionStartsWith(services_.Promotions(), level)) {
        co_return;
    }
    if (!CanShowRateUs()) {
        co_return;
    }
    co_await ShowRateUsPopup();
}

platform::task::Task<> RateUsService::ShowRateUsPopup() {
    if (!services_.OpenPopup || services_.Statistics == nullptr) {
        co_return;
    }
    const std::optional<platform::reactive::Observable<RateUsAction>> answers =
        co_await services_.OpenPopup();
    if (!answers.has_value()) {
        co_return;
    }
    // The answer arrives after this coroutine has finished, so the subscription is owned by
    // disposables_ and not by the frame.
    answers->Subscribe([this](RateUsAction action) { OnAction(action); }).AddTo(disposables_);
    auto& statistics = services_.Statistics->Statistics();
    // Counted only past the has_value check, so a failed opening does not use up one of the
    // allowed showings.
    ++statistics.ReadWrite().RateUsShowCount;
    statistics.RequestSave();
    actions_.OnNext(RateUsAction::Show);
}

void RateUsService::OnAction(RateUsAction action) {
    actions_.OnNext(action);
    switch (action) {
        case RateUsAction::Dislike:
            // The answer handler returns at once; Keep holds the feedback task while it waits for
            // its popup to open.
            Keep(OfferFeedback());
            break;
        case RateUsAction::Like:
            if (services_.Store != nullptr) {
                services_.Store->ShowRateUs();
            }
            break;
        case RateUsAction::Show:
        case RateUsAction::Closed:
            break;
    }
}

platform::task::Task<> RateUsService::OfferFeedback() {
    if (!services_.OpenFeedbackRequest) {
        co_return;
    }
    const std::optional<platform::reactive::Observable<platform::reactive::Unit>> clicks =
        co_await services_.OpenFeedbackRequest();
    if (!clicks.has_value()) {
        co_return;
    }
    clicks
        ->Subscribe([this](const platform::reactive::Unit&) {
            // The desk is asked at each click, so a switch made while the request is open still
            // counts. When it is on but has no conversation callback, the click does nothing and
            // does not fall back to the form.
            if (services_.IsHelpDeskEnabled && services_.IsHelpDeskEnabled()) {
                if (services_.ShowHelpDeskConversation) {
                    services_.ShowHelpDeskConversation();
                }
            } else if (services_.OpenFeedbackForm) {
                services_.OpenFeedbackForm();
            }
        })
        .AddTo(disposables_);
}

void RateUsService::OnReviewComplete() {
    platform::log::Logger::Log("RateUs> Native Rate Window Showed");
    if (services_.Persistent == nullptr) {
        return;
    }
    // From here on CanShowRateUs refuses, and a later Initialize returns before it subscribes to
    // anything.
    services_.Persistent->ReadWrite().IsRateUsShowed = true;
    services_.Persistent->RequestSave();
}

// Finished tasks are swept out on each call, which keeps the list from growing over a long
// session. A task that is already complete on arrival is not stored.
void RateUsService::Keep(platform::task::Task<> routine) {
    std::erase_if(routines_, [](const platform::task::Task<>& kept) { return kept.IsCompleted(); });
    if (!routine.IsCompleted()) {
        routines_.push_back(std::move(routine));
    }
}

void RateUsService::Dispose() {
    // Subscriptions go first, so no event can start a new popup or feedback routine while the
    // waiting ones are being ended.
    disposables_.Clear();
    // Ended where they wait; moved out first, as a routine's end may reach back here.
    std::vector<platform::task::Task<>> routines = std::move(routines_);
    routines_.clear();
    routines.clear();
}

}  // namespace tobrins::meta::rateus
