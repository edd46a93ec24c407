#pragma once

#include <functional>
#include <optional>

#include "meta/rateus/RateUsAction.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/task/Task.h"

namespace tobrins::userdata {
class IStatisticsDataProvider;
}

namespace tobrins::meta::rateus {

// Asks the player to rate the game and publishes every step of it on RateUsActionStream (for the
// analytics).
//
// What the popup needs is here: opening it, counting the showing and passing its answer on. When
// to ask (the portal levels, the show cap) and what a like or a dislike leads to (the store review,
// the feedback request) come with the rest of the meta services; until then the portal step ends
// at once.
class RateUsService {
public:
    // Opens the popup; completes once it is open, with the stream of the player's answer, or with
    // none when the popup could not open.
    using PopupOpener =
        std::function<platform::task::Task<std::optional<platform::reactive::Observable<RateUsAction>>>()>;

    // Shows nothing.
    RateUsService() = default;
    RateUsService(PopupOpener openPopup, userdata::IStatisticsDataProvider& statistics);
    RateUsService(const RateUsService&) = delete;
    RateUsService& operator=(const RateUsService&) = delete;
    virtual ~RateUsService();

    virtual platform::task::Task<> OnPortalActivated() { co_return; }

    // Opens the popup, counts the showing in the statistics record and publishes Show; the
    // player's answer follows on the stream. A popup that cannot open is neither counted nor
    // published.
    platform::task::Task<> ShowRateUsPopup();
    platform::reactive::Observable<RateUsAction> RateUsActionStream() const {
        return actions_.AsObservable();
    }

    // Ends the answers' subscriptions (the scene is going).
    void Dispose();

private:
    PopupOpener openPopup_;
    userdata::IStatisticsDataProvider* statistics_ = nullptr;
    platform::reactive::Subject<RateUsAction> actions_;
    platform::reactive::CompositeDisposable disposables_;
};

}  // namespace tobrins::meta::rateus
