#pragma once

#include <chrono>
#include <cstdint>

#include "balance/DailyJettonsEvent.h"
#include "balance/DailyJettonsFeature.h"
#include "balance/MiniGameData.h"
#include "common/Subscriber.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "userdata/IUserDataProxy.h"

namespace tobrins::config {
struct MiniGameConfig;
}
namespace tobrins::common {
class SecondTickerService;
}
namespace tobrins::balance {

// The mode's daily jettons: one free reward refilled every day at the configured local time of
// day, and a stock of ad rewards that grows by one per refill interval up to a maximum. It only
// counts and announces; whoever takes a reward pays the jettons out.
//
// The record and the config are read when the service subscribes (Initialize); before that every
// count and limit reads as 0. Times are Unix seconds of the game clock; the time of day is that of
// the local time zone.
class DailyJettonsInfoService final : public common::Subscriber {
public:
    // miniGame: the mode's mini-game record; config: the mode's mini-game config, which a reload
    // fills anew in place.
    DailyJettonsInfoService(userdata::IUserDataProxy<balance::MiniGameData>& miniGame,
                            const config::MiniGameConfig& config, common::SecondTickerService& secondTicker);
    ~DailyJettonsInfoService() override;

    std::int32_t FreeCount() const;
    std::int32_t AdsCount() const;
    bool HasFreeReward() const { return FreeCount() > 0; }
    bool HasAdsReward() const { return AdsCount() > 0; }
    std::int32_t MaxAdsCount() const { return maxAdsCount_; }
    bool IsAdsCountMaximum() const { return AdsCount() == maxAdsCount_; }

    // The free reward while it waits, else the ad reward.
    platform::numeric::BigInteger NextJettonReward() const;

    // Unix seconds of the next ad refill, and the time until it (negative once due).
    std::int64_t NextAdsRefillTime() const;
    std::chrono::seconds RefillTime() const;
    // Unix seconds of the next free refill: the reset time of day on the local day of the last
    // free refill, or of the day after when that refill came later in its day than the reset time.
    std::int64_t NextFreeRefillTime() const;
    std::chrono::seconds TimeUntilFreeJettons() const;

    // Takes the free reward: true with its amount, announced on NewJettons. With no free reward
    // left it changes nothing, logs and answers false with a reward of 0.
    bool ConsumeFreeJettons(platform::numeric::BigInteger& reward, DailyJettonsFeature feature);
    // Takes one ad reward; from a full stock the refill schedule restarts now. With an empty stock
    // it changes nothing, logs and answers false with a reward of 0.
    bool ConsumeAdsJettons(platform::numeric::BigInteger& reward, DailyJettonsFeature feature);

    // The refills due at now (Unix seconds); run every second. Requests a save and announces on
    // MiniGameDataUpdatedStream when something was refilled.
    void TryRefreshState(std::int64_t now);

    platform::reactive::Observable<DailyJettonsEvent> NewJettons() const {
        return newJettons_.AsObservable();
    }
    platform::reactive::Observable<platform::reactive::Unit> MiniGameDataUpdatedStream() const {
        return miniGameDataUpdated_.AsObservable();
    }

protected:
    void Subscribe(platform::reactive::CompositeDisposable& disposable) override;

private:
    userdata::IUserDataProxy<balance::MiniGameData>& miniGame_;
    const config::MiniGameConfig& config_;
    common::SecondTickerService& secondTicker_;

    platform::reactive::Subject<DailyJettonsEvent> newJettons_;
    platform::reactive::Subject<platform::reactive::Unit> miniGameDataUpdated_;

    // Copied at subscription.
    userdata::IUserDataProxy<balance::MiniGameData>* record_ = nullptr;
    std::chrono::seconds resetTimeOfDay_{0};
    std::int32_t maxAdsCount_ = 0;
    std::int64_t adsRefillSeconds_ = 0;
};

}  // namespace tobrins::balance
