/*
 * Tests the rules that lock banners and interstitials for a player. The two locks are static in
 * the service and outlive its instances, which is why the fixture resets them before and after
 * each test. A test sets up the fake inputs, calls StartAndFinishFirstLoad() and reads the locks:
 * they stay shut during the first loading, are decided when it ends, and after that can close but
 * not open again until ResetLocksForTests().
 */
#include "ads/BannerAndInterstitialStateService.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ads/BannerConfig.h"
#include "ads/CampaignsConfig.h"
#include "ads/CampaignsService.h"
#include "ads/IBannerLockInputs.h"
#include "ads/ICampaignsConfigProvider.h"
#include "ads/INoAdsService.h"
#include "common/ServerTime.h"
#include "config/BannerRemoteConfig.h"
#include "config/FirebaseRemoteConfigContainer.h"
#include "config/ParametersConfig.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subject.h"
#include "userdata/DetachedUserDataProxy.h"
#include "userdata/IStatisticsDataProvider.h"
#include "userdata/StatisticsData.h"

namespace tobrins::ads {
namespace {

using config::BannerVisibilityType;
using platform::reactive::Observable;
using platform::reactive::Subject;
using platform::reactive::Unit;

// The fixed present and the length of a day, both in seconds. Purchase(29) thus records
// 1'800'000'000 - 29 * 86'400 = 1'797'494'400.
constexpr std::int64_t LockNow = 1'800'000'000;
constexpr std::int64_t LockDay = 86'400;

// The getters read the live fields, but changing a field tells the service nothing: a test changes
// it and then fires the matching subject to make the service look again. Level 20 and no VIP are
// values that pass the rules.
class LockInputs final : public IBannerLockInputs {
public:
    const ads::BannerConfig& BannerConfig() const override { return banner; }
    const config::BannerRemoteConfig& BannerRemoteConfig() const override { return remote; }
    std::int32_t MainLevelNumber() const override { return level; }
    std::string DeviceId() const override { return deviceId; }
    bool IsVipSubscriptionActive() const override { return vip; }
    Observable<Unit> VipSubscriptionChanged() const override { return vipChanged.AsObservable(); }
    Observable<Unit> BeforePurchase() const override { return beforePurchase.AsObservable(); }
    Observable<Unit> LevelLoaded() const override { return levelLoaded.AsObservable(); }
    Observable<Unit> RemoteConfigsUpdated() const override { return remoteUpdated.AsObservable(); }

    ads::BannerConfig banner;
    config::BannerRemoteConfig remote;
    std::int32_t level = 20;
    std::string deviceId = "device-7f3a";
    bool vip = false;
    Subject<Unit> vipChanged;
    Subject<Unit> beforePurchase;
    Subject<Unit> levelLoaded;
    Subject<Unit> remoteUpdated;
};

// Value and signal are one here: setting disabled to a new value also notifies the subscribers,
// unlike the VIP flag in LockInputs.
class LockNoAds final : public INoAdsService {
public:
    bool AreAdsDisabled() const override { return disabled.Value(); }
    Observable<bool> AreAdsDisabledStream() const override { return disabled; }
    platform::reactive::ReactiveProperty<bool> disabled{false};
};

class LockStatistics final : public userdata::IStatisticsDataProvider {
public:
    userdata::IUserDataProxy<userdata::StatisticsData>& Statistics() override { return statistics; }
    userdata::DetachedUserDataProxy<userdata::StatisticsData> statistics;
};

class LockCampaigns final : public ICampaignsConfigProvider {
public:
    const ads::CampaignsConfig& CampaignsConfig() const override { return config; }
    ads::CampaignsConfig config;
};

class BannerAndInterstitialStateServiceTest : public ::testing::Test {
protected:
    BannerAndInterstitialStateServiceTest() {
        BannerAndInterstitialStateService::ResetLocksForTests();
        // Time stands still at LockNow, so the age of a purchase depends on the test alone.
        common::ServerTime::SetCurrentUtcSource([] { return LockNow; });
        inputs_.remote.Visibility = BannerVisibilityType::Everyone;
        parameters_.ShowInterstitial = true;
        parameters_.MinLevelWithoutPurchasesFor30Days = 10;
    }
    ~BannerAndInterstitialStateServiceTest() override {
        // Covers the tests that leave their service running; the inputs it was built on are still
        // alive here.
        if (service_) {
            service_->Dispose();
        }
        BannerAndInterstitialStateService::ResetLocksForTests();
        common::ServerTime::SetCurrentUtcSource({});
    }

    void Start() {
        service_.emplace(inputs_, statistics_, noAds_, parameters_, campaigns_, firstLoad_);
        service_->Initialize();
    }
    // A scene built during the first loading, then the loading ends.
    void StartAndFinishFirstLoad() {
        Start();
        firstLoad_.SetValue(false);
    }
    void Purchase(std::int64_t daysAgo) {
        statistics_.statistics.ReadWrite().PurchasesHistory.Data.push_back(LockNow - daysAgo * LockDay);
    }
    void SetSourceCampaign(std::string campaign) {
        statistics_.statistics.ReadWrite().SourceCampaign = std::move(campaign);
    }
    static bool BannerLocked() { return BannerAndInterstitialStateService::IsBannerLocked().Value(); }
    static bool InterstitialLocked() {
        return BannerAndInterstitialStateService::IsInterstitialLocked().Value();
    }

    platform::log::ScopedLogCapture log_;
    LockInputs inputs_;
    LockNoAds noAds_;
    LockStatistics statistics_;
    LockCampaigns campaignsConfig_;
    config::FirebaseRemoteConfigContainer remoteConfigs_;
    // Built from members declared above it, so their order matters. service_ comes last for the
    // same reason and is destroyed first.
    CampaignsService campaigns_{campaignsConfig_, statistics_, remoteConfigs_};
    config::ParametersConfig parameters_;
    platform::reactive::ReactiveProperty<bool> firstLoad_{true};
    std::optional<BannerAndInterstitialStateService> service_;
};

TEST_F(BannerAndInterstitialStateServiceTest, StaysLockedThroughTheFirstLoadingAndOpensWhenItEnds) {
    EXPECT_TRUE(BannerLocked());
    EXPECT_TRUE(InterstitialLocked());

    Start();
    // A trigger during the first loading neither opens the locks nor writes the line that reports
    // the decision.
    inputs_.levelLoaded.OnNext();
    EXPECT_TRUE(BannerLocked());
    EXPECT_TRUE(InterstitialLocked());
    EXPECT_FALSE(log_.Contains("IsBannerAndInterstitialActive>"));

    firstLoad_.SetValue(false);
    EXPECT_FALSE(BannerLocked());
    EXPECT_FALSE(InterstitialLocked());
    EXPECT_TRUE(log_.Contains("PRUVO2-5515 IsBannerAndInterstitialActive> true\n"));
}

// One row of the rule table. The defaults describe an eligible player with both locks open, so a
// row names just what differs from that. Designated initialisers have to keep the order of these
// fields.
struct LockCase {
    const char* name = "";
    BannerVisibilityType visibility = BannerVisibilityType::Everyone;
    std::vector<std::string> listedDevices{};
    bool noAds = false;
    bool vip = false;
    std::optional<std::int64_t> purchaseDaysAgo{};
    std::int32_t level = 20;
    std::string sourceCampaign{};
    std::vector<std::pair<std::string, std::int32_t>> campaignLevels{};
    bool showInterstitial = true;
    bool bannerLocked = false;
    bool interstitialLocked = false;
};

TEST_F(BannerAndInterstitialStateServiceTest, TheRulesDecideWhenTheFirstLoadingEnds) {
    // Both campaigns belong to the group paid, so a level listed under paid counts for either of
    // them: tt_spring with paid = 3 opens at level 4 although the default is 10.
    campaignsConfig_.config.Groups["paid"] = {"fb_spring", "tt_spring"};
    // The level rows tell apart where the limit comes from. Without a matching entry it is 10:
    // level 9 locks, level 10 opens. A campaign's own entry replaces it both ways: with 3, level 4
    // opens; with 15, level 12 locks. When two entries match, the first counts: paid = 30 before
    // fb_spring = 3 locks level 4. Turning showInterstitial off shuts interstitials and leaves the
    // banner open; the other locking rows shut both.
    const std::vector<LockCase> cases = {
        {.name = "eligible"},
        {.name = "no interstitials in this mode", .showInterstitial = false, .interstitialLocked = true},
        {.name = "remote visibility none",
         .visibility = BannerVisibilityType::None,
         .bannerLocked = true,
         .interstitialLocked = true},
        {.name = "listed device",
         .visibility = BannerVisibilityType::SpecificDevices,
         .listedDevices = {"other", "device-7f3a"}},
        {.name = "unlisted device",
         .visibility = BannerVisibilityType::SpecificDevices,
         .listedDevices = {"other"},
         .bannerLocked = true,
         .interstitialLocked = true},
        {.name = "no-ads", .noAds = true, .bannerLocked = true, .interstitialLocked = true},
        {.name = "vip", .vip = true, .bannerLocked = true, .interstitialLocked = true},
        {.name = "purchase 29 days ago",
         .purchaseDaysAgo = 29,
         .bannerLocked = true,
         .interstitialLocked = true},
        {.name = "purchase 31 days ago", .purchaseDaysAgo = 31},
        {.name = "below the default level", .level = 9, .bannerLocked = true, .interstitialLocked = true},
        {.name = "at the default level", .level = 10},
        {.name = "campaign's own level reached",
         .level = 4,
         .sourceCampaign = "fb_spring",
         .campaignLevels = {{"fb_spring", 3}}},
        {.name = "campaign's own level not reached",
         .level = 12,
         .sourceCampaign = "fb_spring",
         .campaignLevels = {{"fb_spring", 15}},
         .bannerLocked = true,
         .interstitialLocked = true},
        {.name = "group's level", .level = 4, .sourceCampaign = "tt_spring", .campaignLevels = {{"paid", 3}}},
        {.name = "campaign in no key: default level",
         .level = 9,
         .sourceCampaign = "organic_x",
         .campaignLevels = {{"paid", 3}},
         .bannerLocked = true,
         .interstitialLocked = true},
        {.name = "first listed match wins",
         .level = 4,
         .sourceCampaign = "fb_spring",
         .campaignLevels = {{"paid", 30}, {"fb_spring", 3}},
         .bannerLocked = true,
         .interstitialLocked = true},
    };
    for (const LockCase& row : cases) {
        SCOPED_TRACE(row.name);
        // Needed for each row: once shut, the locks would stay shut for the rows that follow.
        BannerAndInterstitialStateService::ResetLocksForTests();
        inputs_.remote.Visibility = row.visibility;
        inputs_.remote.DeviceIds = row.listedDevices;
        noAds_.disabled.SetValue(row.noAds);
        inputs_.vip = row.vip;
        statistics_.statistics.ReadWrite().PurchasesHistory.Data.clear();
        if (row.purchaseDaysAgo) {
            Purchase(*row.purchaseDaysAgo);
        }
        inputs_.level = row.level;
        SetSourceCampaign(row.sourceCampaign);
        inputs_.banner.Campaigns = {};
        // Added in the row's order, which the "first listed match wins" row relies on; sorted by
        // name, fb_spring would come first and the limit would be 3.
        for (const auto& [name, level] : row.campaignLevels) {
            inputs_.banner.Campaigns[name] = level;
        }
        parameters_.ShowInterstitial = row.showInterstitial;
        // Puts the loading state back, so that the end of loading is again a change for the new
        // service to see.
        firstLoad_.SetValue(true);

        StartAndFinishFirstLoad();
        EXPECT_EQ(BannerLocked(), row.bannerLocked);
        EXPECT_EQ(InterstitialLocked(), row.interstitialLocked);
        // Gone before the next row changes the inputs, so it cannot react to them and shut the
        // locks.
        service_->Dispose();
        service_.reset();
    }
}

TEST_F(BannerAndInterstitialStateServiceTest, LaterChangesOnlyCloseTheLockForTheRestOfTheRun) {
    StartAndFinishFirstLoad();
    ASSERT_FALSE(BannerLocked());

    // A change that keeps the player eligible leaves it open.
    inputs_.levelLoaded.OnNext();
    EXPECT_FALSE(BannerLocked());

    inputs_.vip = true;
    inputs_.vipChanged.OnNext();
    EXPECT_TRUE(BannerLocked());
    EXPECT_TRUE(InterstitialLocked());

    // The player is eligible again and two triggers ask for a new look, yet the lock stays shut.
    inputs_.vip = false;
    inputs_.vipChanged.OnNext();
    inputs_.remoteUpdated.OnNext();
    EXPECT_TRUE(BannerLocked());

    // A scene reload keeps the flags; its evaluation cannot open them.
    service_->Dispose();
    service_.reset();
    // firstLoad_ is already false here, so this service starts as one built after the first
    // loading.
    Start();
    EXPECT_TRUE(BannerLocked());
    EXPECT_TRUE(InterstitialLocked());
}

TEST_F(BannerAndInterstitialStateServiceTest, EachTriggerClosesAnOpenLock) {
    struct Trigger {
        const char* name;
        std::function<void()> fire;
    };
    // An entry that has a separate signal changes the input first and fires second; the other way
    // round the service would look at the old value. The purchase is dated LockNow, well inside
    // the 30 days.
    const std::vector<Trigger> triggers = {
        {"no-ads grant", [this] { noAds_.disabled.SetValue(true); }},
        {"purchase",
         [this] {
             Purchase(0);
             inputs_.beforePurchase.OnNext();
         }},
        {"remote visibility",
         [this] {
             inputs_.remote.Visibility = BannerVisibilityType::None;
             inputs_.remoteUpdated.OnNext();
         }},
        {"vip",
         [this] {
             inputs_.vip = true;
             inputs_.vipChanged.OnNext();
         }},
    };
    for (const Trigger& trigger : triggers) {
        SCOPED_TRACE(trigger.name);
        // Undoes what the previous trigger left behind, since each one has to start from an open
        // lock.
        BannerAndInterstitialStateService::ResetLocksForTests();
        noAds_.disabled.SetValue(false);
        statistics_.statistics.ReadWrite().PurchasesHistory.Data.clear();
        inputs_.remote.Visibility = BannerVisibilityType::Everyone;
        inputs_.vip = false;
        firstLoad_.SetValue(true);
        StartAndFinishFirstLoad();
        // Without this, a lock that had not opened at all would pass the checks below.
        ASSERT_FALSE(BannerLocked());

        trigger.fire();
        EXPECT_TRUE(BannerLocked());
        EXPECT_TRUE(InterstitialLocked());
        service_->Dispose();
        service_.reset();
    }
}

TEST_F(BannerAndInterstitialStateServiceTest, TheLogSaysWhetherDeviceAndCampaignAreKnownWithoutNamingThem) {
    inputs_.remote.Visibility = BannerVisibilityType::SpecificDevices;
    inputs_.remote.DeviceIds = {"device-7f3a", "device-other-91"};
    // No configured group or level names this campaign; having one at all is enough for
    // IsSourceCampaignKnown.
    SetSourceCampaign("fb_spring_secret");
    StartAndFinishFirstLoad();

    // Makes sure there is a log to search; the absence checks below would pass on an empty one.
    ASSERT_TRUE(log_.Contains("IsBannerAndInterstitialActive> true"));
    EXPECT_TRUE(log_.Contains("\"IsDeviceListed\": true"));
    EXPECT_TRUE(log_.Contains("\"IsSourceCampaignKnown\": true"));
    EXPECT_TRUE(log_.Contains("\"Visibility\": \"SpecificDevices\""));
    for (const auto& message : log_.Messages()) {
        EXPECT_EQ(message.text.find("device-7f3a"), std::string::npos) << message.text;
        EXPECT_EQ(message.text.find("device-other-91"), std::string::npos) << message.text;
        EXPECT_EQ(message.text.find("fb_spring_secret"), std::string::npos) << message.text;
    }
}

}  // namespace
}  // namespace tobrins::ads
