#pragma once

#include <string>
#include <utility>

#include "platform/json/OrderedMap.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "userdata/GiftData.h"

namespace tobrins::meta::gift {

// The gift controller's three streams: read by the gift popup, the analytics, the promotions and
// the server profile's save points.
class GiftControllerEvents {
public:
    // The analytics reward type to the value paid, summed per type.
    using ReceivedRewards = platform::json::OrderedMap<std::string, platform::numeric::BigInteger>;

    GiftControllerEvents() = default;
    GiftControllerEvents(const GiftControllerEvents&) = delete;
    GiftControllerEvents& operator=(const GiftControllerEvents&) = delete;

    // (gift id, new state) after every state change.
    platform::reactive::Observable<std::pair<std::string, userdata::GiftState>> Updated() const {
        return updated_;
    }
    // A running gift's id when its time ran out.
    platform::reactive::Observable<std::string> TimerEnded() const { return timerEnded_; }
    // (gift id, what was paid) after a payout; a save point.
    platform::reactive::Observable<std::pair<std::string, ReceivedRewards>> RewardsReceived() const {
        return rewardsReceived_;
    }

    void PublishUpdated(const std::string& giftId, userdata::GiftState state) {
        updated_.OnNext({giftId, state});
    }
    void PublishTimerEnded(const std::string& giftId) { timerEnded_.OnNext(giftId); }
    void PublishRewardsReceived(const std::string& giftId, ReceivedRewards rewards) {
        rewardsReceived_.OnNext({giftId, std::move(rewards)});
    }

private:
    platform::reactive::Subject<std::pair<std::string, userdata::GiftState>> updated_;
    platform::reactive::Subject<std::string> timerEnded_;
    platform::reactive::Subject<std::pair<std::string, ReceivedRewards>> rewardsReceived_;
};

}  // namespace tobrins::meta::gift
