#pragma once

#include <functional>
#include <string>

#include "ads/AdsData.h"
#include "ads/AdsResult.h"
#include "ads/AdsReward.h"
#include "ads/IRewardedAdService.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/task/Task.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/StatisticsData.h"

namespace tobrins::ads {

class BaseRewardedAdsService;
class IAdsAnalytics;
class INoAdsService;

// The rewarded ads of one game scene, over the rewarded unit of the run. Under no-ads it pays
// without an ad; otherwise it shows one, counts watched ads in the player's statistics and turns
// the unit's result into the yes/no answer, reporting every step to the ad analytics.
//
// One request at a time: a request while another ad runs is answered false at once (whatever the
// loaded flag says) and leaves the running one alone, so two popups asking together never both
// pay and nothing pays while an ad is on screen.
class RewardedAdsService final : public IRewardedAdService {
public:
    // incrementEventAdCount: counts a paid ad for the live event's score, when the event keeps one.
    RewardedAdsService(BaseRewardedAdsService& rewardedAds, const INoAdsService& noAds,
                       IAdsAnalytics& adsAnalytics,
                       userdata::IUserDataProxy<userdata::StatisticsData>& statistics,
                       std::function<void()> incrementEventAdCount);
    ~RewardedAdsService() override;
    RewardedAdsService(const RewardedAdsService&) = delete;
    RewardedAdsService& operator=(const RewardedAdsService&) = delete;

    // Reports every value of the loaded flag, the current one first, to the analytics.
    void Initialize() override;
    void Dispose() override;

    platform::reactive::Observable<bool> IsRewardedAdLoadedStream() const override;
    platform::reactive::Observable<AdsState> AdState() const override;
    std::string AdInfo() const override;
    bool IsAdRunning() const override { return isAdRunning_; }
    platform::reactive::Observable<platform::reactive::Unit> BeforeAdShowed() const override {
        return beforeAdShowed_.AsObservable();
    }

    platform::task::Task<bool> ShowRewardedVideo(AdsData data) override;

    // What a finished attempt pays.
    static AdsReward GetRewardSource(const AdsResult& result);

private:
    bool AnswerWhileAdRuns(const AdsData& data);
    void CountAdReward(bool watched);

    platform::reactive::CompositeDisposable disposable_;
    platform::reactive::Subject<platform::reactive::Unit> beforeAdShowed_;
    BaseRewardedAdsService& rewardedAds_;
    const INoAdsService& noAds_;
    IAdsAnalytics& adsAnalytics_;
    userdata::IUserDataProxy<userdata::StatisticsData>& statistics_;
    std::function<void()> incrementEventAdCount_;
    bool isAdRunning_ = false;
};

}  // namespace tobrins::ads
