#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "common/Subscriber.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "promotions/DaysElapsedEvent.h"
#include "promotions/PromotionsData.h"
#include "userdata/IUserDataProxy.h"

namespace tobrins::promotions {

// Counts the whole days since each active standard promotion started and announces the start and
// every new day. A day is 86400 seconds from the promotion's start; days that passed while the game
// was closed are not replayed, the next tick reports the day reached. The next mark is kept on the
// promotion's entry in the record and saved with it.
class PromotionDaysEventHandler final : public common::Subscriber {
public:
    static constexpr std::int64_t SecondsPerDay = 86400;

    // promotionActivated: the standard promotions' activations (promotion id, content id), each
    // announced after its entry is in the record.
    PromotionDaysEventHandler(
        platform::reactive::Observable<std::pair<std::string, std::string>> promotionActivated,
        platform::reactive::Observable<platform::reactive::Unit> secondPassed,
        userdata::IUserDataProxy<PromotionsData>& promotions);

    platform::reactive::Observable<DaysElapsedEvent> DaysElapsed() const { return daysElapsed_; }

protected:
    void Subscribe(platform::reactive::CompositeDisposable& disposable) override;

private:
    void OnActivated(const std::string& promotionId);
    void OnSecond();

    platform::reactive::Observable<std::pair<std::string, std::string>> promotionActivated_;
    platform::reactive::Observable<platform::reactive::Unit> secondPassed_;
    userdata::IUserDataProxy<PromotionsData>& promotions_;
    platform::reactive::Subject<DaysElapsedEvent> daysElapsed_;
    // Entries whose start cannot be counted from, reported once each.
    std::set<std::string> reportedStarts_;
};

}  // namespace tobrins::promotions
