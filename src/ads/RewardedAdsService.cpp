/*
 * Answers a request for a rewarded ad with yes or no and reports its course to the analytics.
 * ShowRewardedVideo has three ways out: false at once while an ad runs, true without an ad under
 * no-ads, or the outcome of the ad it awaited. isAdRunning_ is held across that wait and turns
 * away overlapping requests. GetRewardSource maps the outcome to a reward, and CountAdReward
 * writes the statistics for paid no-ads requests and for watched ads.
 */
#include "ads/RewardedAdsService.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "ads/AdSourceExtensions.h"
#include "ads/AdsState.h"
#include "ads/BaseRewardedAdsService.h"
#include "ads/IAdsAnalytics.h"
#include "ads/INoAdsService.h"
#include "platform/log/Logger.h"
#include "platform/time/FrameClock.h"

namespace tobrins::ads {

RewardedAdsService::RewardedAdsService(BaseRewardedAdsService& rewardedAds, const INoAdsService& noAds,
                                       IAdsAnalytics& adsAnalytics,
                                       userdata::IUserDataProxy<userdata::StatisticsData>& statistics,
                                       std::function<void()> incrementEventAdCount)
    : rewardedAds_(rewardedAds),
      noAds_(noAds),
      adsAnalytics_(adsAnalytics),
      statistics_(statistics),
      incrementEventAdCount_(std::move(incrementEventAdCount)) {}

RewardedAdsService::~RewardedAdsService() = default;

void RewardedAdsService::Initialize() {
    // The handler captures this, so the subscription is kept in disposable_ for Dispose to drop.
    disposable_.Add(
        rewardedAds_.IsReady().Subscribe([this](bool ready) { adsAnalytics_.OnAvailable(ready); }));
}

void RewardedAdsService::Dispose() {
    disposable_.Clear();
}

platform::reactive::Observable<bool> RewardedAdsService::IsRewardedAdLoadedStream() const {
    return rewardedAds_.IsReady();
}

platform::reactive::Observable<AdsState> RewardedAdsService::AdState() const {
    return rewardedAds_.State();
}

std::string RewardedAdsService::AdInfo() const {
    return rewardedAds_.AdInfo();
}

AdsReward RewardedAdsService::GetRewardSource(const AdsResult& result) {
    if (result.State == AdsState::Succeeded) {
        return AdsReward::Regular;
    }
    // Another ad runs: that one pays, if anything does.
    if (result.State == AdsState::InProgress) {
        return AdsReward::NoReward;
    }
    // An ad that could not be offered is kept apart from one that was loaded but did not succeed:
    // ShowRewardedVideo answers true for AdsNotLoaded and false for NoReward.
    if (!result.IsInitialized || !result.IsRewardedAdLoaded) {
        return AdsReward::AdsNotLoaded;
    }
    return AdsReward::NoReward;
}

// The data is taken by value, so the coroutine keeps its own copy for the reports made after the
// wait.
platform::task::Task<bool> RewardedAdsService::ShowRewardedVideo(AdsData data) {
    adsAnalytics_.OnRequested(data);
    // The flag covers a request of this service that is still waiting; the unit's state covers an
    // ad that was started elsewhere.
    if (isAdRunning_ || rewardedAds_.State().Value() == AdsState::InProgress) {
        co_return AnswerWhileAdRuns(data);
    }
    if (noAds_.AreAdsDisabled()) {
        adsAnalytics_.OnNoAds(data);
        // Counted as a reward but not as a watched ad, since none was shown.
        CountAdReward(false);
        co_return true;
    }

    beforeAdShowed_.OnNext(platform::reactive::Unit{});
    // Read after the subscribers have been told, so their work does not count towards the ad's
    // duration.
    const double start = platform::time::FrameClock::Current().RealtimeSinceStartup();
    isAdRunning_ = true;
    const std::optional<std::string_view> placement = AdSourceExtensions::ToAnalyticsId(data.AdSource);
    AdsResult result;
    try {
        result = co_await rewardedAds_.ShowRewardedVideo(std::string(placement.value_or(std::string_view())));
    } catch (...) {
        // Left set, the flag would have every later request refused as overlapping.
        isAdRunning_ = false;
        throw;
    }
    const double duration = platform::time::FrameClock::Current().RealtimeSinceStartup() - start;
    const AdsReward reward = GetRewardSource(result);
    adsAnalytics_.OnAfterAds(static_cast<float>(duration), reward, data.AdSource);
    // Narrower than the answer below: AdsNotLoaded returns true to the caller yet adds nothing to
    // the statistics.
    if (result.State == AdsState::Succeeded) {
        CountAdReward(true);
    }
    isAdRunning_ = false;
    if (result.IsFailed()) {
        adsAnalytics_.OnFailed(data, result);
    }
    // Rounded up to whole seconds, so 12.3 is reported as 13.
    adsAnalytics_.OnRewardedAdComplete(data, result, static_cast<std::int64_t>(std::ceil(duration)));
    co_return reward != AdsReward::NoReward;
}

// Sends the same closing reports as a finished attempt, with zero duration and a result built
// here, so the OnRequested already sent gets its counterpart. isAdRunning_ is not touched, as it
// may belong to the running ad.
bool RewardedAdsService::AnswerWhileAdRuns(const AdsData& data) {
    platform::log::Logger::Log("Ads> a rewarded ad already runs; the request of source {} is not shown",
                               static_cast<std::int32_t>(data.AdSource));
    const AdsResult result{AdsState::InProgress, rewardedAds_.IsInitialized(),
                           rewardedAds_.IsReady().Value()};
    adsAnalytics_.OnAfterAds(0.0F, AdsReward::NoReward, data.AdSource);
    adsAnalytics_.OnFailed(data, result);
    adsAnalytics_.OnRewardedAdComplete(data, result, 0);
    return false;
}

void RewardedAdsService::CountAdReward(bool watched) {
    userdata::StatisticsData& statistics = statistics_.ReadWrite();
    statistics.AdRewardHistory.Register();
    if (watched) {
        statistics.AdWatchRewardHistory.Register();
    }
    statistics_.RequestSave();
    // Calling an empty std::function would throw, so a missing counter is skipped.
    if (incrementEventAdCount_) {
        incrementEventAdCount_();
    }
}

}  // namespace tobrins::ads
