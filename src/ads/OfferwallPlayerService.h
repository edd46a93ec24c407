#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/Subscriber.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/task/Task.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/StatisticsData.h"

namespace tobrins::ads {

class ITapJoySdk;

// Opens the Tapjoy offerwall and pays the gems of its rewards. Only what the bridge's verified
// reward stream hands over is paid, and only a whole amount above 0 within the offerwall's bound.
class OfferwallPlayerService final : public common::Subscriber {
public:
    static constexpr const char* CantBeShownDescriptionKey = "Offerwall_CantBeShown_Description";
    static constexpr const char* CantBeShownHeaderKey = "Offerwall_CantBeShown_Header";
    static constexpr const char* RewardSource = "offerwall";

    struct Sources {
        ITapJoySdk& TapJoy;
        userdata::IUserDataProxy<userdata::StatisticsData>& Statistics;
        std::function<bool()> IsInternetReachable;
        // Fire and forget.
        std::function<void()> ShowNoInternetPopup;
        std::function<void(const std::string& descriptionKey, const std::string& headerKey)> ShowInfoPopup;
        // Gives the gems with sound, source "offerwall".
        std::function<void(std::int32_t gems)> GiveHard;
        // The purchase-reward popup with the gems; completes once it has shown them and is released.
        std::function<platform::task::Task<>(std::int32_t gems)> ShowRewardPopup;
    };

    explicit OfferwallPlayerService(Sources sources);

    void ShowOfferwall();
    // The gems of each paid reward.
    platform::reactive::Observable<std::int32_t> OfferwallRewarded() const { return rewarded_; }

protected:
    void Subscribe(platform::reactive::CompositeDisposable& disposable) override;
    // Rewards still presenting stop where they wait; what they paid stays paid.
    void Unsubscribe() override;

private:
    platform::task::Task<> PayReward(std::int32_t gems);

    Sources sources_;
    platform::reactive::Subject<std::int32_t> rewarded_;
    std::vector<platform::task::Task<>> running_;
};

}  // namespace tobrins::ads
