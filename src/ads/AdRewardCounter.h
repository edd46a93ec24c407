#pragma once

#include <functional>
#include <utility>

#include "userdata/IUserDataProxy.h"
#include "userdata/StatisticsData.h"

namespace tobrins::ads {

// Counts a reward that an ad popup paid without an ad, because ads are switched off: in the
// statistics' ad-reward history and for a key-and-crown live event, as a watched ad is counted by
// the rewarded ads.
class AdRewardCounter {
public:
    AdRewardCounter(userdata::IUserDataProxy<userdata::StatisticsData>& statistics,
                    std::function<void()> incrementEventAdCount)
        : statistics_(statistics), incrementEventAdCount_(std::move(incrementEventAdCount)) {}

    void CountRewardWithoutAd() {
        statistics_.ReadWrite().AdRewardHistory.Register();
        statistics_.RequestSave();
        if (incrementEventAdCount_) {
            incrementEventAdCount_();
        }
    }

private:
    userdata::IUserDataProxy<userdata::StatisticsData>& statistics_;
    std::function<void()> incrementEventAdCount_;
};

}  // namespace tobrins::ads
