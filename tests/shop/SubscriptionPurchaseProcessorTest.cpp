/*
 * Exercises SubscriptionPurchaseProcessor in its three jobs: deciding whether a plan may be
 * bought, passing an allowed purchase to the starter, and handing paid plans and renewals on to
 * subscribers. SubscriptionStoreBench supplies the store's subscription info, the purchase cache
 * and the past transactions, and the tests steer the answers by seeding these. The monthly and
 * weekly plans exclude each other, while the solo plan stays independent of both. Renewals raised
 * by the manager reach subscribers after Initialize and stop doing so at Dispose.
 */
#include "shop/SubscriptionPurchaseProcessor.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/ProductType.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/task/FrameLoopFixture.h"
#include "shop/support/SubscriptionStoreBench.h"

namespace tobrins::shop {
namespace {

using Bench = testing::SubscriptionStoreBench;
using Result = SubscriptionInitializeBuyResult;
using platform::sdk::StoreFlag;

class SubscriptionPurchaseProcessorTest : public platform::task::FrameLoopFixture {
protected:
    Bench bench;
};

// Every row describes the monthly plan only, and the three plans are then asked about in turn. A
// monthly plan that is running or being bought blocks itself with one result and the weekly plan
// with another, so a caller can tell the two refusals apart.
TEST_F(SubscriptionPurchaseProcessorTest, OnePlanOfAnOverlapGroupAtATime) {
    struct Case {
        const char* name;
        // What the store and the ledger know of the monthly plan.
        std::optional<platform::sdk::SubscriptionInfo> monthlyInfo;
        bool monthlyInCache;
        Result monthly;
        Result weekly;
    };
    platform::sdk::SubscriptionInfo lapsed = Bench::Running(Bench::Monthly);
    // The store still has a record of the plan but says it is not subscribed; such a record must
    // not block a new purchase.
    lapsed.IsSubscribed = StoreFlag::False;
    platform::sdk::SubscriptionInfo unknown = Bench::Running(Bench::Monthly);
    // The store gives no usable answer here, so the entry in the purchase cache is what decides
    // the refusal.
    unknown.IsSubscribed = StoreFlag::Unsupported;
    const std::vector<Case> cases{
        {"nothing bought", std::nullopt, false, Result::Success, Result::Success},
        {"monthly subscribed", Bench::Running(Bench::Monthly), false,
         Result::FailedCauseAlreadyBoughtOrInProgress,
         Result::FailedCauseAnotherPlanAlreadyBoughtOrInProgress},
        {"monthly being bought", std::nullopt, true, Result::FailedCauseAlreadyBoughtOrInProgress,
         Result::FailedCauseAnotherPlanAlreadyBoughtOrInProgress},
        {"monthly lapsed", lapsed, false, Result::Success, Result::Success},
        {"store cannot tell, purchase under way", unknown, true, Result::FailedCauseAlreadyBoughtOrInProgress,
         Result::FailedCauseAnotherPlanAlreadyBoughtOrInProgress},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new bench for each row keeps the store info and cache entries of one case out of the
        // next.
        Bench local;
        if (c.monthlyInfo) {
            local.store.SetSubscriptionInfo(Bench::Monthly, c.monthlyInfo);
        }
        if (c.monthlyInCache) {
            local.AddToPurchaseCache(Bench::Monthly);
        }
        // Starting from None, which no row expects, proves that the call wrote the result even
        // when it returned true.
        Result monthly = Result::None;
        Result weekly = Result::None;
        Result solo = Result::None;
        // The returned bool and the result must agree: true goes with Success and with nothing
        // else.
        EXPECT_EQ(local.processor.CanBuyThisSubscription(Bench::Monthly, monthly),
                  c.monthly == Result::Success);
        EXPECT_EQ(local.processor.CanBuyThisSubscription(Bench::Weekly, weekly), c.weekly == Result::Success);
        // The solo plan lies outside the overlap group, so no state of the monthly plan may block
        // it.
        EXPECT_TRUE(local.processor.CanBuyThisSubscription(Bench::Solo, solo));
        EXPECT_EQ(monthly, c.monthly);
        EXPECT_EQ(weekly, c.weekly);
        EXPECT_EQ(solo, Result::Success);
    }
}

TEST_F(SubscriptionPurchaseProcessorTest, StartsAnAllowedPlanUnderItsPromotionAndRefusesAnother) {
    bench.processor.Initialize();
    EXPECT_EQ(bench.starter.registered, std::vector<std::string>{"Subscription"});

    EXPECT_EQ(
        bench.processor.TryBuy("vip", "vip_month", Bench::Monthly, common::ProductType::VipSubscription),
        Result::Success);
    // The payout names "Subscription", the same name under which Initialize registered the
    // processor.
    const std::vector<testing::RecordingStarter::Start> started{
        {"vip", "vip_month", Bench::Monthly, Payout{common::ProductType::VipSubscription, "Subscription"}}};
    EXPECT_EQ(bench.starter.starts, started);

    // Starting the purchase changed nothing at the store, so the test now makes the monthly plan
    // run there itself.
    bench.store.SetSubscriptionInfo(Bench::Monthly, Bench::Running(Bench::Monthly));
    platform::log::ScopedLogCapture log;
    EXPECT_EQ(bench.processor.TryBuy("vip", "vip_week", Bench::Weekly, common::ProductType::VipSubscription),
              Result::FailedCauseAnotherPlanAlreadyBoughtOrInProgress);
    // The list still holds just the monthly start, so the refused weekly plan never reached the
    // starter.
    EXPECT_EQ(bench.starter.starts, started);
    EXPECT_TRUE(
        log.Contains("Cannot buy cause of this sub or same sub with different plan is already active!"));
}

TEST_F(SubscriptionPurchaseProcessorTest, HandsPaidPlansAndRenewalsOnAndReadsTheLedger) {
    bench.processor.Initialize();
    std::vector<PurchaseInfo> paid;
    std::vector<std::string> renewed;
    auto paidSubscription =
        bench.processor.PurchasedStream().Subscribe([&](const PurchaseInfo& info) { paid.push_back(info); });
    auto renewedSubscription = bench.processor.AutoRenewSuccessStream().Subscribe(
        [&](const std::string& storeId) { renewed.push_back(storeId); });

    PurchaseInfo info;
    info.Id = "vip";
    info.ContentId = "vip_month";
    // The answer is already completed when the call returns, and subscribers have been told by
    // then, so no frame has to be pumped.
    auto answer = bench.processor.ProcessPurchase(info);
    ASSERT_TRUE(answer.IsCompleted());
    EXPECT_TRUE(answer.GetResult());
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].ContentId, "vip_month");

    bench.managerAutoRenewed.OnNext(Bench::Weekly);
    EXPECT_EQ(renewed, std::vector<std::string>{Bench::Weekly});
    bench.processor.Dispose();
    // A renewal raised after Dispose must not get through, so the size stays at 1.
    bench.managerAutoRenewed.OnNext(Bench::Monthly);
    EXPECT_EQ(renewed.size(), 1u);

    // These lookups are made after Dispose on purpose or not, but they read the bench's data and
    // not the renewal stream, so they still answer. A single success transaction flips the monthly
    // plan from false to true and leaves the weekly one alone.
    EXPECT_FALSE(bench.processor.HasTheProductBeenPurchasedPreviously(Bench::Monthly));
    bench.AddSuccessTransaction("tx-7", Bench::Monthly);
    EXPECT_TRUE(bench.processor.HasTheProductBeenPurchasedPreviously(Bench::Monthly));
    EXPECT_FALSE(bench.processor.HasTheProductBeenPurchasedPreviously(Bench::Weekly));
    EXPECT_NE(bench.processor.TryGetIAPProduct(Bench::Solo), nullptr);
    EXPECT_EQ(bench.processor.TryGetIAPProduct("com.test.unknown"), nullptr);
    EXPECT_TRUE(bench.processor.IsStoreInitialized());
}

}  // namespace
}  // namespace tobrins::shop
