#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/RareItemType.h"
#include "config/ContentConfig.h"
#include "config/UniversalRewardType.h"
#include "meta/DailyRewardsConfig.h"
#include "meta/dailyrewards/EventDailyRewardsInfo.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/IDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/Task.h"
#include "userdata/DailyRewardsData.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/ResourceGiverData.h"

namespace tobrins::meta::dailyrewards {

// One item of a payment's reward popup: one day's amount of one content line.
struct DailyRewardItem {
    config::UniversalRewardType Type = config::UniversalRewardType::Gem;
    platform::numeric::BigInteger Amount;
    std::string IconKey;

    friend bool operator==(const DailyRewardItem&, const DailyRewardItem&) = default;
};

// The daily reward packs: a fixed list of currency rewards paid once a day for a number of days.
// A reward, a promotion purchase or the VIP subscription starts a pack; its first day is paid at
// the start, and the checks at the scene start and after each offline-income popup pay the days
// that have passed, in a reward popup once no other popup is in the way. Packs pay only in the
// main game; a pack started in an event waits for a check in the main game.
//
// A pack of D days pays D days in all. A payment that waits for its popup holds its days: another
// check or an early end does not pay them again.
class DailyRewardsService : public platform::reactive::IDisposable {
public:
    using BigInteger = platform::numeric::BigInteger;
    using Pack = userdata::DailyRewardsData::RewardsData;

    struct Services {
        userdata::IUserDataProxy<userdata::DailyRewardsData>* Data = nullptr;
        // The current mode's packs, asked at every use.
        std::function<const DailyRewardsCollectionConfig*()> Config;
        // Pays one content line of a kind the packs pay (see IsPaidKind) through the resource
        // giver: gems, elixir, coins and mystery pages, scrolls of the given kind.
        std::function<void(config::UniversalRewardType, const userdata::ResourceGiverData&,
                           common::RareItemType)>
            GiveResource;
        std::function<bool()> IsMainMode;
        // No popup is open and the offline-income popup is absent or closed: a check may run.
        std::function<bool()> CanCheck;
        // No popup is open and only windows that cannot be closed are: a payment's popup may open.
        std::function<bool()> CanShowRewards;
        // The shaft work's offline-income popup was requested or updated; asked at Initialize.
        std::function<platform::reactive::Observable<bool>()> OfflineIncomePopupShowed;
        // The kind's analytics name.
        std::function<std::string(config::UniversalRewardType)> AnalyticsName;
        // The reward popup of a payment's items; completes when it closes.
        std::function<platform::task::Task<>(std::vector<DailyRewardItem>)> ShowRewards;
    };

    static constexpr std::int64_t SecondsPerDay = 86400;

    explicit DailyRewardsService(Services services);
    ~DailyRewardsService() override;
    DailyRewardsService(const DailyRewardsService&) = delete;
    DailyRewardsService& operator=(const DailyRewardsService&) = delete;

    // Checks now and after every offline-income popup.
    void Initialize();
    // Ends the subscriptions; a check or payment still waiting then ends without paying.
    void Dispose() override;

    platform::reactive::Observable<EventDailyRewardsInfo> RewardsReceivedStream() const {
        return rewardsReceived_;
    }
    bool IsActive() const { return isActive_; }

    // Starts the pack of id and pays its first day (in its own popup when withView).
    virtual void ActivateDailyReward(const std::string& id, const std::string& sourceName, bool withView);
    // Stretches the running pack of id to endDate (Unix seconds) in whole days, or starts one from
    // today to endDate without paying now.
    virtual void AutoRenewedDailyReward(const std::string& id, std::int64_t endDate,
                                        const std::string& sourceName);
    // Ends every running pack now; the next check pays their remaining days.
    virtual void FinishDailyRewards();

    // Gems, elixir, coins, mystery pages and scrolls; a pack's other lines pay nothing.
    static bool IsPaidKind(config::UniversalRewardType type);
    // Local midnight of the local day of the moment (Unix seconds).
    static std::int64_t GetStartDate(std::int64_t now);
    // Whole days between two moments, either way round.
    static std::int64_t GetDaysDifferent(std::int64_t a, std::int64_t b);
    // The days a check pays the pack at now: those begun since its start, at most its duration,
    // less those paid; and whether it has ended.
    // A saved pack that is not plausible (see IsPlausible) is due nothing.
    static std::int32_t DaysDue(const Pack& pack, std::int64_t now, bool& finished);
    // A saved pack whose days, paid days and start the checks can count with: none negative, the
    // length and the start within bounds no pack reaches.
    static bool IsPlausible(const Pack& pack);

protected:
    // For doubles of the service: nothing is wired, and a double decides each call itself.
    DailyRewardsService();

private:
    // A pack as a waiting payment finds it again (its start and duration may change meanwhile);
    // two packs of one id from one source are paid alike.
    using PackKey = std::pair<std::string, std::string>;
    static PackKey KeyOf(const Pack& pack);

    void UpdateSystemState();
    void CheckForIssuingRewards();
    platform::task::Task<> CheckWhenFree(platform::task::CancellationToken token);
    void CheckRewardIssued();
    const DailyRewardsConfig* TryGetConfigData(const std::string& id) const;
    void TryForceCloseDaily(const DailyRewardsConfig& config);
    std::vector<DailyRewardItem> GiveAllRewardsForDays(std::int32_t days, const DailyRewardsConfig& config,
                                                       const Pack& pack);
    // Makes the pack end now, so that the next check pays what is left and removes it.
    static void EndNow(Pack& pack, std::int64_t now);
    void GiveRewards(std::int32_t days, const DailyRewardsConfig& config, const Pack& pack,
                     EventDailyRewardsInfo& info);
    BigInteger CalculateResourceGiverData(const config::ContentConfig& line, std::int32_t days) const;
    std::vector<DailyRewardItem> CreateViewsGivedRewards(std::int32_t days,
                                                         const DailyRewardsConfig& config) const;
    // Holds the days for the payment, then pays them once the popups allow it and shows them.
    void GiveAllRewardsForDaysWithPopup(std::int32_t days, const DailyRewardsConfig& config, const Pack& pack,
                                        bool removeAfter);
    platform::task::Task<> PayWhenFree(std::int32_t days, DailyRewardsConfig config, Pack pack,
                                       bool removeAfter, platform::task::CancellationToken token);
    static void LogImplausible(const Pack& pack);
    void RemovePack(const PackKey& key);
    bool IsReserved(const Pack& pack) const;
    void Reserve(const PackKey& key, std::int32_t days);
    void Release(const PackKey& key, std::int32_t days);
    void Track(platform::task::Task<> task);

    bool wired_ = false;
    Services services_;
    bool isActive_ = false;
    bool isCheckInProgress_ = false;
    std::map<PackKey, std::int32_t> reserved_;
    platform::reactive::Subject<EventDailyRewardsInfo> rewardsReceived_;
    platform::reactive::CompositeDisposable subscriptions_;
    std::unique_ptr<platform::task::CancellationTokenSource> lifetime_;
    std::vector<platform::task::Task<>> running_;
};

}  // namespace tobrins::meta::dailyrewards
