/*
 * Follows a VIP subscription through its whole life in VIPSubscriptionService: purchase,
 * countdown, renewal, cancellation, and reinstatement of a plan the store still runs. The fixture
 * joins the service to a real purchase processor and promotions controller, and records what comes
 * out as ad-free periods, daily rewards, popups, analytics and stream events. Time moves only when
 * a test changes the member now, and the service hears of it through Tick or the pause event.
 * Start builds the controller before the service, which needs it in Initialize, so saved data must
 * be written before Start and store changes may follow it.
 */
#include "shop/VIPSubscriptionService.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ads/INoAdsService.h"
#include "common/IInternetReachability.h"
#include "common/ServerTime.h"
#include "config/ContentConfig.h"
#include "meta/dailyrewards/DailyRewardsService.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/Subject.h"
#include "platform/task/FrameLoopFixture.h"
#include "promotions/PromotionModeConfigs.h"
#include "promotions/PromotionSegmentationController.h"
#include "promotions/PromotionsController.h"
#include "shop/support/SubscriptionStoreBench.h"
#include "userdata/DetachedUserDataProxy.h"

namespace tobrins::shop {
namespace {

using Bench = testing::SubscriptionStoreBench;
using platform::reactive::Unit;
using platform::sdk::StoreFlag;

constexpr std::int64_t kStart = 1'700'000'000;
// The periods are shortened so that a plan can be run to its end by ticking once a second.
constexpr std::int64_t kMonth = 1000;
constexpr std::int64_t kWeek = 100;

class RecordingNoAds final : public ads::INoAdsService {
public:
    // Keeps the requested lengths in order, so that a test sees both how often ads were switched
    // off and for how many seconds.
    void DisableAdsTemporary(std::int64_t seconds) override { temporary.push_back(seconds); }
    std::vector<std::int64_t> temporary;
};

class RecordingDailyRewards final : public meta::dailyrewards::DailyRewardsService {
public:
    void ActivateDailyReward(const std::string& id, const std::string& source, bool withView) override {
        // Written as id/source, with "/view" added when the view is wanted, as in
        // "vip_daily/vip/view".
        activated.push_back(id + "/" + source + (withView ? "/view" : ""));
    }
    void AutoRenewedDailyReward(const std::string& id, std::int64_t end, const std::string& source) override {
        // The last part is the absolute end time and not a length, so a renewal can be checked
        // against kStart.
        renewed.push_back(id + "/" + source + "/" + std::to_string(end));
    }
    std::vector<std::string> activated;
    std::vector<std::string> renewed;
};

// Lets a test go offline and back by setting one field; the service reads it through the
// interface.
class SwitchedConnection final : public common::IInternetReachability {
public:
    bool IsInternetReachable() const override { return reachable; }
    bool reachable = true;
};

// The amount stays text, as in the config, so that tests can pass values that are not numbers.
// Without an id the query id is left empty.
config::ContentConfig Line(config::UniversalRewardType type, std::optional<std::string> amount,
                           std::optional<std::string> id = std::nullopt) {
    config::ContentConfig line;
    line.RewardType = type;
    line.Amount = std::move(amount);
    line.RewardQueryId = std::move(id);
    return line;
}

// Ties the id the game uses for a plan to the id the store knows it by; renewals arrive with the
// store id and are matched back to the content.
promotions::PromotionContentConfigList Plan(const std::string& contentId, const std::string& storeId,
                                            std::vector<config::ContentConfig> lines) {
    promotions::PromotionContentConfigList content;
    content.ContentId = contentId;
    content.OfferId = storeId;
    content.Content = std::move(lines);
    return content;
}

// The VIP promotion with its three plans over the fake store: the monthly plan (kMonth seconds, a
// daily reward), the weekly (kWeek seconds) and the solo plan whose amount each test sets.
class VIPSubscriptionServiceTest : public platform::task::FrameLoopFixture {
protected:
    VIPSubscriptionServiceTest() {
        // The source reads now through this, so changing the member moves the clock at once for
        // the code under test.
        common::ServerTime::SetCurrentUtcSource([this] { return now; });
        // The processor is initialized here, before any service exists, as it belongs to the bench
        // and needs nothing from Start.
        bench.processor.Initialize();
    }
    // The service goes first because it was initialized with the controller. Both checks allow for
    // a test that never called Start, and the empty clock source keeps the lambda from outliving
    // its fixture.
    ~VIPSubscriptionServiceTest() override {
        if (service) {
            service->Dispose();
        }
        if (controller) {
            controller->Dispose();
        }
        common::ServerTime::SetCurrentUtcSource({});
    }

    void Start(std::optional<std::string> soloAmount = std::nullopt) {
        using config::UniversalRewardType;
        // Without an amount the solo plan gets no content line at all, which is the case of a plan
        // whose period cannot be found.
        std::vector<config::ContentConfig> solo;
        if (soloAmount) {
            solo.push_back(Line(UniversalRewardType::TemporaryNoAds, soloAmount));
        }
        const std::vector<promotions::PromotionContentConfigList> plans{
            Plan("vip_month", Bench::Monthly,
                 {Line(UniversalRewardType::TemporaryNoAds, std::to_string(kMonth)),
                  Line(UniversalRewardType::DailyRewards, "1", "vip_daily")}),
            Plan("vip_week", Bench::Weekly,
                 {Line(UniversalRewardType::TemporaryNoAds, std::to_string(kWeek))}),
            Plan("vip_solo", Bench::Solo, solo),
        };
        for (const auto& plan : plans) {
            configs.PromotionContent.insert_or_assign(plan.ContentId, plan);
            // Each plan is entered twice: by its own id, and in the list of contents that belong
            // to the promotion "vip".
            configs.PromotionsMultyContent["vip"].push_back(plan.ContentId);
        }
        promotions::PromotionParametersConfig vip;
        vip.Id = "vip";
        vip.Type = promotions::PromotionType::Subscription;
        promotions::PromotionsParametersConfig all;
        all.insert_or_assign("vip", vip);
        configs.SetAllPromotionsParameters(all);
        // Distributing comes after setting, since it works on the parameters just stored.
        configs.DistributePromotionsParameters();

        // The controller is fed by fixed answers and by subjects of its own. controllerSeconds is
        // separate from seconds, so Tick drives the service and never the controller's timer.
        controller = std::make_unique<promotions::PromotionsController>(
            [](const std::vector<std::string>&) { return true; }, configs, promotionsRecord, segmentation,
            promotions::PromotionsController::Sources{
                triggers.AsObservable(), controllerSeconds.AsObservable(), balanceReloaded.AsObservable(),
                [] {}, [] { return 3; }, [] { return 0; }, [] { return std::string("1.0.0"); },
                [] { return 5; }, [](std::int32_t) { return 0; }});
        controller->Initialize();

        VIPSubscriptionService::Services services;
        services.Processor = &bench.processor;
        services.Record = &record;
        services.PromotionParameters = &configs;
        services.Segmentation = &segmentation;
        services.NoAds = &noAds;
        services.DailyRewards = &daily;
        services.Analytics = &bench.analytics;
        services.Connection = &connection;
        services.SecondPassed = seconds.AsObservable();
        services.ApplicationPause = &bench.pause;
        // Always returning the lower bound removes the chance from the background check, so a test
        // can name the exact tick on which it runs.
        services.RandomRange = [](std::int32_t minInclusive, std::int32_t) { return minInclusive; };
        services.ShowInfoPopup = [this](const std::string& text, const std::string& title) {
            popups.push_back(text + "|" + title);
        };
        service = std::make_unique<VIPSubscriptionService>(services);
        // The subscriptions are made before Initialize because a saved plan may be renewed within
        // that call, and those events would otherwise be missed.
        service->SubscriptionStateChange().Subscribe([this](bool active) { states.push_back(active); });
        service->SubscriptionAutoRenewed().Subscribe(
            [this](const PurchaseInfo& info) { renewals.push_back(info); });
        service->SubscriptionCanceled().Subscribe(
            [this](const SubscriptionCanceledInfo& info) { cancels.push_back(info); });
        service->Initialize(*controller);
    }

    // The player presses buy and the store delivers the paid plan.
    void BuyAndPay(const std::string& contentId) {
        // Pressing buy stores the plan as pending, and the paid purchase is accepted only if its
        // content id matches that. Calling ProcessPurchase alone would therefore activate nothing.
        service->TryBuySubscription("vip", contentId);
        PurchaseInfo paid;
        paid.Id = "vip";
        paid.ContentId = contentId;
        EXPECT_TRUE(bench.processor.ProcessPurchase(paid).GetResult());
    }

    void Tick(int count = 1) {
        for (int i = 0; i < count; ++i) {
            // The clock moves before the event goes out, so the service handles each tick at the
            // new second.
            ++now;
            seconds.OnNext(Unit{});
        }
    }

    std::vector<std::string> Diagnostics() const {
        std::vector<std::string> groups;
        for (const auto& event : bench.analytics.events) {
            // Narrows the analytics to the diagnostic events and keeps just their group names, in
            // the order sent.
            if (event.Name == "vip_diagnostic") {
                groups.push_back(event.Parameters.find("str_value")->second.AsString());
            }
        }
        return groups;
    }

    const userdata::VIPSubscriptionData::ReadOnly& Record() const { return record.ReadOnly(); }
    // Tells whether the controller currently lists the promotion as active: it disappears while a
    // plan runs and comes back when the plan stops.
    bool VipOffered() const {
        return promotionsRecord.ReadOnly().AllActiveStandardPromotions().contains("vip");
    }

    std::int64_t now = kStart;
    Bench bench;
    promotions::PromotionModeConfigs configs;
    userdata::DetachedUserDataProxy<promotions::PromotionsData> promotionsRecord;
    userdata::DetachedUserDataProxy<promotions::PromotionSegmentationData> segmentationData;
    promotions::PromotionSegmentationController segmentation{
        segmentationData, configs, [](const promotions::CriteriaArray&) { return true; }};
    platform::reactive::Subject<promotions::PromotionTriggerPair> triggers;
    platform::reactive::Subject<Unit> controllerSeconds;
    platform::reactive::Subject<Unit> balanceReloaded;
    std::unique_ptr<promotions::PromotionsController> controller;

    // The record lives in the fixture and not in the service, so filling it before Start plays the
    // part of data saved by an earlier session.
    userdata::DetachedUserDataProxy<userdata::VIPSubscriptionData> record;
    RecordingNoAds noAds;
    RecordingDailyRewards daily;
    SwitchedConnection connection;
    platform::reactive::Subject<Unit> seconds;
    std::vector<std::string> popups;
    std::vector<bool> states;
    std::vector<PurchaseInfo> renewals;
    std::vector<SubscriptionCanceledInfo> cancels;
    // Declared last, so it is destroyed before the record, the subjects and the doubles it was
    // given.
    std::unique_ptr<VIPSubscriptionService> service;
};

// Walks one purchase from the pending entry to the running countdown. The activation has to happen
// once, with the pending entry cleared and the bought entry filled from it.
TEST_F(VIPSubscriptionServiceTest, APaidPlanSwitchesAdsOffForItsPeriodAndStartsItsDailyRewards) {
    Start();
    service->TryBuySubscription("vip", "vip_month");
    ASSERT_EQ(bench.starter.starts.size(), 1u);
    EXPECT_EQ(bench.starter.starts[0].definitionId, Bench::Monthly);
    EXPECT_EQ(Record().PendingPurchaseInfo().ContentId, "vip_month");

    // A paid purchase of another content than the pending one activates nothing.
    platform::log::ScopedLogCapture log;
    PurchaseInfo other;
    other.ContentId = "vip_week";
    // The processor still answers true: the purchase itself is accepted, and it is the service
    // that declines to activate it.
    EXPECT_TRUE(bench.processor.ProcessPurchase(other).GetResult());
    EXPECT_FALSE(service->IsSubscriptionActive());
    EXPECT_TRUE(log.Contains("PurchaseStreamObserver content id's not match pendingContentId: vip_month"));

    // The mismatch left the first pending entry in place, and pressing buy again simply names the
    // same plan.
    BuyAndPay("vip_month");
    EXPECT_TRUE(service->IsSubscriptionActive());
    EXPECT_TRUE(Record().IsPurchased());
    EXPECT_TRUE(Record().IsActivatedAtLeastOnce());
    EXPECT_EQ(Record().Duration(), kMonth);
    EXPECT_EQ(Record().PurchaseTime(), kStart);
    EXPECT_EQ(Record().BoughtPurchaseInfo().PromotionId, "vip");
    EXPECT_EQ(Record().BoughtPurchaseInfo().ContentId, "vip_month");
    // A cleared entry holds an empty string, unlike one that was never written, which has no
    // value.
    EXPECT_EQ(Record().PendingPurchaseInfo().ContentId, "");
    EXPECT_EQ(noAds.temporary, std::vector<std::int64_t>{kMonth});
    EXPECT_EQ(daily.activated, std::vector<std::string>{"vip_daily/vip/view"});
    EXPECT_EQ(states, std::vector<bool>{true});
    EXPECT_EQ(service->VipTimeRemainingDataObject().TimeRemaining(), kMonth);

    std::vector<std::int64_t> shown;
    service->VipTimeRemainingDataObject().TimeRemainingChanged().Subscribe(
        [&shown](std::int64_t left) { shown.push_back(left); });
    // Two ticks leave 999 and then 998 seconds, each published as it happens.
    Tick(2);
    EXPECT_EQ(shown, (std::vector<std::int64_t>{kMonth - 1, kMonth - 2}));
    // Back from a pause of 50 seconds, the views see the time the clock says is left.
    now += 50;
    // The 50 seconds passed without a tick, so counting down by one would still show 998. The
    // remaining time is worked out afresh from the clock: 1000 - 2 - 50 = 948.
    bench.pause.Invoke(false);
    EXPECT_EQ(service->VipTimeRemainingDataObject().TimeRemaining(), kMonth - 52);
    // Written with its own value, the state publishes nothing.
    service->SetSubscriptionActive(true);
    EXPECT_EQ(states, std::vector<bool>{true});
}

TEST_F(VIPSubscriptionServiceTest, ARenewalFoundThreePeriodsLateMovesThePeriodOnThreeTimes) {
    Start();
    BuyAndPay("vip_month");
    bench.store.SetSubscriptionInfo(Bench::Monthly, Bench::Running(Bench::Monthly));
    // The clock jumps to 3009 seconds after the purchase, and the tick makes it 3010, past three
    // whole periods of 1000.
    now = kStart + 3 * kMonth + 9;
    Tick();  // now is 10 seconds into the fourth period

    // The purchase time advances by whole periods, to kStart + 3000, and not to the current time;
    // otherwise each late discovery would lengthen the subscription.
    EXPECT_EQ(Record().PurchaseTime(), kStart + 3 * kMonth);
    ASSERT_EQ(renewals.size(), 3u);
    // One renewal is published per period passed, and each describes the same plan and is not
    // marked as a restore.
    for (const PurchaseInfo& renewal : renewals) {
        EXPECT_EQ(renewal.Processor, "Subscription");
        EXPECT_EQ(renewal.Id, "vip");
        EXPECT_EQ(renewal.ContentId, "vip_month");
        EXPECT_EQ(renewal.Product.DefinitionId, Bench::Monthly);
        EXPECT_FALSE(renewal.IsRestoring);
    }
    // Ads are switched off once more and not three times, and only for the rest of the current
    // period: 1000 - 10 = 990 seconds.
    EXPECT_EQ(noAds.temporary, (std::vector<std::int64_t>{kMonth, kMonth - 10}));
    // The daily reward is likewise renewed once, up to the end of the fourth period.
    EXPECT_EQ(daily.renewed,
              std::vector<std::string>{"vip_daily/vip/" + std::to_string(kStart + 4 * kMonth)});
    EXPECT_EQ(service->VipTimeRemainingDataObject().TimeRemaining(), kMonth - 10);
    EXPECT_TRUE(service->IsSubscriptionActive());
    EXPECT_EQ(states, std::vector<bool>{true});
}

TEST_F(VIPSubscriptionServiceTest, AnEndedPlanStopsOnceTheStoreCanBeAskedAndTheOfferReturns) {
    Start();
    BuyAndPay("vip_week");
    EXPECT_FALSE(VipOffered());
    // Starts from a running plan and changes only the flags for cancelling and renewing and the
    // cancel date, which is what the service has to notice when the period runs out.
    platform::sdk::SubscriptionInfo ended = Bench::Running(Bench::Weekly);
    ended.IsCancelled = StoreFlag::True;
    ended.IsAutoRenewing = StoreFlag::False;
    ended.CancelDate = 1'700'000'000;  // 2023-11-14 22:13:20 UTC
    bench.store.SetSubscriptionInfo(Bench::Weekly, ended);

    // Offline, the lapsed plan stays on; the time the views see stops at 0.
    connection.reachable = false;
    // 105 ticks carry the clock five seconds past the weekly period of 100, yet without a
    // connection the service cannot confirm the end and keeps the plan.
    Tick(kWeek + 5);
    EXPECT_TRUE(service->IsSubscriptionActive());
    EXPECT_EQ(service->VipTimeRemainingDataObject().TimeRemaining(), 0);

    connection.reachable = true;
    // The first tick with a connection settles it; no new purchase or restart is needed.
    Tick();
    EXPECT_FALSE(service->IsSubscriptionActive());
    EXPECT_FALSE(Record().IsPurchased());
    EXPECT_EQ(Record().BoughtPurchaseInfo().PromotionId, "");
    // The cancel date is passed on as text, month first and in UTC, formatted from the store's
    // CancelDate.
    EXPECT_EQ(cancels, (std::vector<SubscriptionCanceledInfo>{{"vip", "vip_week", "11/14/2023 22:13:20"}}));
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
    EXPECT_TRUE(VipOffered());
    // More ticks after the end must not report the cancellation a second time.
    Tick(3);
    EXPECT_EQ(cancels.size(), 1u);
    EXPECT_TRUE(renewals.empty());
}

TEST_F(VIPSubscriptionServiceTest, AStartFindsTheRecordsPlanRenewedWhileTheGameWasClosed) {
    auto& saved = record.ReadWrite();
    saved.IsActive = true;
    saved.IsPurchased = true;
    saved.Duration = kMonth;
    // The saved period began 2005 seconds ago. Two whole periods of 1000 fit into that, so Start
    // moves the purchase time to kStart - 5 and leaves 995 seconds.
    saved.PurchaseTime = kStart - 2 * kMonth - 5;
    saved.BoughtPurchaseInfo = {"vip", "vip_month"};
    bench.store.SetSubscriptionInfo(Bench::Monthly, Bench::Running(Bench::Monthly));
    Start();
    EXPECT_TRUE(service->IsSubscriptionActive());
    EXPECT_EQ(Record().PurchaseTime(), kStart - 5);
    EXPECT_EQ(renewals.size(), 2u);
    EXPECT_EQ(service->VipTimeRemainingDataObject().TimeRemaining(), kMonth - 5);
    // The plan was active in the record and still is, so there is no change of state to publish
    // even though two renewals were.
    EXPECT_TRUE(states.empty());
}

TEST_F(VIPSubscriptionServiceTest, ARenewalWithoutAPurchaseStartActivatesTheMatchingPlanOnly) {
    Start();
    // No purchase is pending, so the store id in the notice is all there is to find the plan by;
    // it must lead to vip_week.
    bench.managerAutoRenewed.OnNext(Bench::Weekly);
    EXPECT_TRUE(service->IsSubscriptionActive());
    EXPECT_EQ(Record().BoughtPurchaseInfo().ContentId, "vip_week");
    EXPECT_EQ(Diagnostics(), std::vector<std::string>{"AutoRenewSubscription"});
    // With a plan running, the state update extends it; a renewal notice changes nothing.
    bench.managerAutoRenewed.OnNext(Bench::Monthly);
    EXPECT_EQ(Record().BoughtPurchaseInfo().ContentId, "vip_week");
    // A single entry shows that the monthly notice gave no second ad-free period on top of the
    // weekly one.
    EXPECT_EQ(noAds.temporary, std::vector<std::int64_t>{kWeek});
}

// One situation in which the store runs the monthly plan while the game's record knows nothing of
// it. The plan is reinstated only if it was paid before, no purchase of it is under way and its
// expiry date is acceptable.
struct SpecialCase {
    const char* name;
    bool inCache;
    bool boughtBefore;
    bool reinstated;
    // The store's expiry date, after kStart.
    std::int64_t expiresIn = 500;
};

// Runs the same cases down both paths that can reinstate a plan, pressing buy and the background
// check, and shares one set of expectations between them.
class VIPSubscriptionSpecialCaseTest : public VIPSubscriptionServiceTest,
                                       public ::testing::WithParamInterface<SpecialCase> {
protected:
    // The store is seeded after Start, so Initialize finds nothing and the reinstatement is left
    // to the path being tested.
    void Prepare() {
        Start();
        bench.store.SetSubscriptionInfo(Bench::Monthly,
                                        Bench::Running(Bench::Monthly, kStart + GetParam().expiresIn));
        if (GetParam().inCache) {
            bench.AddToPurchaseCache(Bench::Monthly);
        }
        if (GetParam().boughtBefore) {
            bench.AddSuccessTransaction("tx-old", Bench::Monthly);
        }
    }
    // The expected values are written with 500, the default of expiresIn, so a case that is to be
    // reinstated has to keep that default. The source names the path and ends the diagnostic's
    // group text.
    void ExpectReinstated(const std::string& source) {
        const SpecialCase& c = GetParam();
        EXPECT_EQ(service->IsSubscriptionActive(), c.reinstated);
        if (!c.reinstated) {
            EXPECT_TRUE(renewals.empty());
            EXPECT_TRUE(noAds.temporary.empty());
            return;
        }
        EXPECT_EQ(Record().BoughtPurchaseInfo().ContentId, "vip_month");
        // The period is what remains until the store's expiry and not the plan's full length: 500
        // seconds when buy is pressed at kStart, 489 when the background check acts 11 seconds
        // later.
        EXPECT_EQ(Record().Duration(), kStart + 500 - now);
        EXPECT_EQ(noAds.temporary, std::vector<std::int64_t>{kStart + 500 - now});
        EXPECT_EQ(renewals.size(), 1u);
        // The end time is the same on both paths, because it is the store's expiry date.
        EXPECT_EQ(daily.renewed, std::vector<std::string>{"vip_daily/vip/" + std::to_string(kStart + 500)});
        const auto event = std::find_if(bench.analytics.events.begin(), bench.analytics.events.end(),
                                        [&source](const auto& sent) {
                                            return sent.Name == "vip_diagnostic" &&
                                                   sent.Parameters.find("str_value")->second.AsString() ==
                                                       "ActivateSubscriptionSpecificCase " + source;
                                        });
        ASSERT_NE(event, bench.analytics.events.end());
        // The text is compared whole, so its uneven spaces and commas are part of the expectation.
        // Its last two values repeat the conditions for reinstating: not in the cache, and bought
        // before.
        EXPECT_EQ(
            event->Parameters.find("str_value2")->second.AsString(),
            "ProductId: com.test.vip_month, IsSubscribed: True,  IsCanceled: False,  IsExpired: False,  "
            "IsAutoRenewing: True IsSubscriptionExistsInPurchaseCache: False, IsPreviouslyBought True");
    }
};

TEST_P(VIPSubscriptionSpecialCaseTest, PressingBuyAgainReinstatesAPlanTheStoreStillRuns) {
    Prepare();
    service->TryBuySubscription("vip", "vip_month");
    // This holds for every case: the store already runs the plan, so a second purchase must not be
    // started whether or not it is reinstated.
    EXPECT_TRUE(bench.starter.starts.empty());
    ExpectReinstated("TryBuyAgain");
    const auto diagnostics = Diagnostics();
    const bool pendingShown = !popups.empty();
    // The player gets either the plan back or the payment pending popup, never both and never
    // neither.
    EXPECT_EQ(pendingShown, !GetParam().reinstated);
    if (pendingShown) {
        EXPECT_EQ(popups, std::vector<std::string>{"PaymentPendingPopup_Text|PaymentPendingPopup_Label"});
        EXPECT_EQ(diagnostics.back(), "SubscriptionAlreadyBoughtOrInProgress");
    }
}

TEST_P(VIPSubscriptionSpecialCaseTest, TheBackgroundCheckReinstatesItEveryElevenSecondsOrSo) {
    Prepare();
    // Ten ticks pass without a check. The eleventh is the earliest one because RandomRange returns
    // its lower bound; with another value the check would fall later.
    Tick(10);
    EXPECT_FALSE(service->IsSubscriptionActive());
    Tick();
    ExpectReinstated("BackgroundActivation");
}

// An expiry of kStart + 0 has already been reached, and one ten years ahead, 315,360,000 seconds,
// is refused as well, so both ends of the range are covered. Tests are named by index because the
// descriptions contain spaces and commas, which a test name may not.
INSTANTIATE_TEST_SUITE_P(, VIPSubscriptionSpecialCaseTest,
                         ::testing::Values(SpecialCase{"paid earlier, nothing under way", false, true, true},
                                           SpecialCase{"its purchase is under way", true, true, false},
                                           SpecialCase{"never paid on this device", false, false, false},
                                           SpecialCase{"expired at the store", false, true, false, 0},
                                           SpecialCase{"expires in ten years", false, true, false,
                                                       10 * 365 * 86400}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST_F(VIPSubscriptionServiceTest, AnotherPlanOfTheGroupRunningShowsPaymentPendingAndStartsNothing) {
    Start();
    // Only the store knows of the monthly plan; the service's own record is empty, so the refusal
    // has to come from the processor's check.
    bench.store.SetSubscriptionInfo(Bench::Monthly, Bench::Running(Bench::Monthly, kStart + 500));
    service->TryBuySubscription("vip", "vip_week");
    EXPECT_TRUE(bench.starter.starts.empty());
    // The entry has no value at all, which shows that the refused plan was never written as
    // pending.
    EXPECT_EQ(Record().PendingPurchaseInfo().ContentId, std::nullopt);
    EXPECT_EQ(popups, std::vector<std::string>{"PaymentPendingPopup_Text|PaymentPendingPopup_Label"});
    EXPECT_EQ(Diagnostics(), std::vector<std::string>{"AnotherPlanAlreadyBoughtOrInProgress"});
    ASSERT_FALSE(bench.analytics.events.empty());
    // The store has no info on the weekly plan that was asked for, so the text opens with "No
    // Subscription" and goes on to what the cache and the ledger say.
    EXPECT_EQ(bench.analytics.events.back().Parameters.find("str_value2")->second.AsString(),
              "No Subscription ProductId: com.test.vip_week IsSubscriptionExistsInPurchaseCache: False, "
              "IsPreviouslyBought False");
    // A plan outside the group is still sold.
    service->TryBuySubscription("vip", "vip_solo");
    // The refusal leaves nothing behind that would block a later purchase of an independent plan.
    EXPECT_EQ(bench.starter.starts.size(), 1u);
}

// Pairs an amount for the solo plan with the message expected in the log. No amount means no
// reward line, which is logged differently from a line whose amount cannot be read.
struct PeriodCase {
    std::optional<std::string> amount;
    const char* logged;
};

class VIPSubscriptionPeriodTest : public VIPSubscriptionServiceTest,
                                  public ::testing::WithParamInterface<PeriodCase> {};

// A paid plan with an unusable period is still activated, but it gives no ad-free time and must
// end at the next tick instead of being renewed without end.
TEST_P(VIPSubscriptionPeriodTest, APlanWithoutAPositivePeriodIsLoggedAndStopsOnce) {
    Start(GetParam().amount);
    // Opened after Start, so the message must come from the purchase and not from loading the
    // configs.
    platform::log::ScopedLogCapture log;
    BuyAndPay("vip_solo");
    EXPECT_TRUE(log.Contains(GetParam().logged));
    EXPECT_TRUE(service->IsSubscriptionActive());
    EXPECT_TRUE(noAds.temporary.empty());

    // The store renews it, but a period of no length is never renewed: it stops, once.
    bench.store.SetSubscriptionInfo(Bench::Solo, Bench::Running(Bench::Solo, kStart + 500));
    // Dividing the time passed into periods has no meaning for a length of 0 or -60, so the plan
    // is stopped even though the store reports it as running.
    Tick();
    EXPECT_FALSE(service->IsSubscriptionActive());
    EXPECT_EQ(Record().BoughtPurchaseInfo().ContentId, "");
    EXPECT_TRUE(renewals.empty());
    EXPECT_TRUE(noAds.temporary.empty());
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
    EXPECT_TRUE(VipOffered());
    // Five more ticks show that the stop is final: neither a second false nor a new activation
    // follows.
    Tick(5);
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
}

// The amounts fail in three ways: it is absent, it is not wholly an integer ("100s" is rejected
// and not read as 100), or it is an integer that is not positive.
INSTANTIATE_TEST_SUITE_P(
    , VIPSubscriptionPeriodTest,
    ::testing::Values(
        PeriodCase{std::nullopt, "Failed to get the duration of the VIP subscription! ContentId: vip_solo"},
        PeriodCase{"a month", "Reward with TemporaryNoAds no has integer amount! ContentId: vip_solo"},
        PeriodCase{"100s", "Reward with TemporaryNoAds no has integer amount! ContentId: vip_solo"},
        PeriodCase{"0", "the period of content vip_solo is 0 seconds"},
        PeriodCase{"-60", "the period of content vip_solo is -60 seconds"}),
    [](const auto& info) { return std::to_string(info.index); });

// A service built without Services and never initialized must still answer: inactive, no data,
// zero time left, and a buy request that returns without doing anything visible.
TEST(VIPSubscriptionServiceUnwiredTest, WithoutTheStoreLayerNobodySubscribes) {
    VIPSubscriptionService service;
    EXPECT_FALSE(service.IsSubscriptionActive());
    EXPECT_EQ(service.SubscriptionData(), nullptr);
    service.TryBuySubscription("vip", "vip_month");
    EXPECT_EQ(service.VipTimeRemainingDataObject().TimeRemaining(), 0);
}

}  // namespace
}  // namespace tobrins::shop
