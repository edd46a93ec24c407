#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "ads/IBitLabsOfferwallService.h"
#include "ads/IOfferwallService.h"
#include "ads/OfferwallConfig.h"
#include "ads/OfferwallType.h"
#include "common/Subscriber.h"
#include "platform/reactive/ReadOnlyReactiveProperty.h"
#include "platform/reactive/Subject.h"
#include "platform/task/Task.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/StatisticsData.h"

namespace tobrins::ads {

class IBitLabsSdk;

// The BitLabs survey wall as one provider of the facade. It is always ready; a survey's payout
// from the bridge's verified stream is turned into gems by the currency factor, with the extra
// factor of the player's offerwall level on top, and paid through the reward system.
class BitLabsOfferwallService final : public common::Subscriber,
                                      public IOfferwallService,
                                      public IBitLabsOfferwallService {
public:
    static constexpr const char* RewardSource = "BitLabsReward";

    struct Sources {
        IBitLabsSdk& BitLabs;
        userdata::IUserDataProxy<userdata::StatisticsData>& Statistics;
        std::function<bool()> IsInternetReachable;
        // Fire and forget.
        std::function<void()> ShowNoInternetPopup;
        // Gems per unit of payout.
        std::function<std::int32_t()> CurrencyFactor;
        std::function<const ExtraRewardConfig&()> ExtraRewards;
        platform::reactive::ReadOnlyReactiveProperty<OfferwallType> Type;
        // A gem reward with its popup; completes once the popup is done.
        std::function<platform::task::Task<>(std::int32_t gems)> PayGems;
    };

    // The gems of one payout: the base and the extra on top.
    struct Gems {
        std::int32_t Base = 0;
        std::int32_t Extra = 0;
        friend bool operator==(const Gems&, const Gems&) = default;
    };

    explicit BitLabsOfferwallService(Sources sources);

    bool IsReady() const override { return true; }
    void Show() override;
    platform::reactive::Observable<platform::reactive::Unit> OnOfferwallShown() const override {
        return shown_;
    }
    platform::reactive::Observable<std::pair<float, std::int32_t>> OnRewarded() const override {
        return rewarded_;
    }

    // The gems of a payout at a currency factor (below 2 counts as 1) and an extra factor (none
    // when not above 0); none, logged, for a payout that is not a finite amount above 0 within the
    // offerwall's bound or for gems that would not fit in 32 bits.
    static std::optional<Gems> GemsOf(float payout, std::int32_t currencyFactor,
                                      std::optional<float> extraFactor);

protected:
    void Subscribe(platform::reactive::CompositeDisposable& disposable) override;
    // Rewards still presenting stop where they wait; what they paid stays paid.
    void Unsubscribe() override;

private:
    platform::task::Task<> HandleRewarded(float payout);
    std::optional<float> ExtraFactor() const;

    Sources sources_;
    platform::reactive::Subject<platform::reactive::Unit> shown_;
    platform::reactive::Subject<std::pair<float, std::int32_t>> rewarded_;
    std::vector<platform::task::Task<>> running_;
};

}  // namespace tobrins::ads
