#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "analytics/AnalyticsEventBase.h"
#include "platform/json/OrderedMap.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/Observable.h"
#include "userdata/GiftData.h"

namespace tobrins::analytics::events {

// What the gift events read of the scene.
struct GiftEventsSources {
    // The analytics reward type (the chest id for a chest) to the amount paid.
    using ReceivedRewards = platform::json::OrderedMap<std::string, platform::numeric::BigInteger>;

    // (gift id, new state) after every state change.
    platform::reactive::Observable<std::pair<std::string, userdata::GiftState>> Updated;
    // (gift config id, what was paid) after a payout.
    platform::reactive::Observable<std::pair<std::string, ReceivedRewards>> RewardsReceived;
    // (gift id, opening source) when the gift popup is built.
    platform::reactive::Observable<std::pair<std::string, std::int32_t>> PopupOpened;
};

// The gifts tied to a purchase offer: the popup shown ("purchase_present_open"), its rewards paid
// ("purchase_present_reward", the rewards as JSON text) and the gift issued ("purchase_present_get").
class GiftEvents final : public AnalyticsEventBase {
public:
    GiftEvents(IAnalytics& analytics, GiftEventsSources sources);

protected:
    void Subscribe(platform::reactive::CompositeDisposable& disposable) override;

private:
    void OnGiftStateChanged(const std::string& giftId, userdata::GiftState state);
    void OnGiftRewardsGetted(const std::string& giftId, const GiftEventsSources::ReceivedRewards& rewards);
    void OnGiftPopupOpened(const std::string& giftId, std::int32_t source);

    GiftEventsSources sources_;
};

}  // namespace tobrins::analytics::events
