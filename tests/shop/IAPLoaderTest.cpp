/*
 * Drives the store start-up with its retry every five ticks and checks what is logged and what
 * goes to analytics. The fixture puts the loader on a fake store, a ticker moved by simulated
 * frames and a connection the tests switch. Each simulated second runs a frame first and then lets
 * the store answer, so a retry and its result fall in the same second.
 */
#include "shop/IAPLoader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/IInternetReachability.h"
#include "common/SecondTickerService.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/task/FrameLoopFixture.h"
#include "shop/IAPConfig.h"
#include "shop/IAPManager.h"
#include "shop/support/FakeStore.h"
#include "shop/support/StoreLayerRecorders.h"

namespace tobrins::shop {
namespace {

using platform::log::LogLevel;
using platform::sdk::InitializationFailureReason;

class SwitchableConnection final : public common::IInternetReachability {
public:
    bool IsInternetReachable() const override { return reachable; }
    // Open to the tests, which change it while the loader is running.
    bool reachable = true;
};

class IAPLoaderTest : public platform::task::FrameLoopFixture {
protected:
    // The ticker is initialized before a test can start the loader, whose retries are counted in
    // its ticks.
    IAPLoaderTest() {
        catalogue.AllProducts.insert_or_assign("com.test.gems_100", IAPProduct{"0.99", 0, {}, ""});
        ticker.Initialize();
    }

    void Start() {
        auto started = loader.Initialize(std::make_shared<IAPLoaderInitialArguments>(nullptr));
        ASSERT_TRUE(started.IsCompleted()) << "the start-up does not wait for the store";
    }
    // One second of game time, then whatever the store has to say.
    void Second() {
        RunFrame(1.0);
        store.StepAll();
    }
    void Seconds(int count) {
        for (int i = 0; i < count; ++i) {
            Second();
        }
    }

    // Counts messages, not occurrences: a message that holds the text twice adds one.
    std::size_t Count(const platform::log::ScopedLogCapture& log, const std::string& text) const {
        std::size_t count = 0;
        for (const auto& message : log.Messages()) {
            count += message.text.find(text) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    IAPConfig catalogue;
    testing::FakeStore store;
    testing::RecordingAnalytics analytics;
    IAPManager manager{store, analytics, analytics};
    common::SecondTickerService ticker;
    SwitchableConnection connection;
    // Declared last because it is built from the members above and must be destroyed before them.
    IAPLoader loader{[this] { return &catalogue; }, manager, ticker, connection, analytics};
};

TEST_F(IAPLoaderTest, OfflineItLogsAndRetriesOnTheFifthTickUntilTheStoreStarts) {
    platform::log::ScopedLogCapture log;
    connection.reachable = false;
    Start();
    EXPECT_EQ(store.initializeCalls, 0) << "offline the store is not asked";
    EXPECT_TRUE(
        log.Contains("IAP Initialization failed due to PurchasingUnavailable. Waiting 5 sec before retry"));

    // Four ticks pass without a call and the fifth makes one. The connection is still off at that
    // point, so being offline holds back the first attempt but not the retries.
    Seconds(4);
    EXPECT_EQ(store.initializeCalls, 0);
    store.SetInitializationFailure(InitializationFailureReason::PurchasingUnavailable);
    Second();
    EXPECT_EQ(store.initializeCalls, 1);
    Seconds(5);
    EXPECT_EQ(store.initializeCalls, 2);
    EXPECT_EQ(Count(log, "IAP Initialization failed due to PurchasingUnavailable"), 1u)
        << "the same reason is logged once";
    EXPECT_TRUE(analytics.errors.empty()) << "purchasing unavailable is no fault";

    store.SetInitializationFailure(std::nullopt);
    Seconds(5);
    EXPECT_EQ(store.initializeCalls, 3);
    EXPECT_TRUE(manager.IsInitialized());
    EXPECT_TRUE(log.Contains("IAP Initialization success!"));
    // Twelve seconds would have room for two more retries, at the fifth and tenth tick.
    Seconds(12);
    EXPECT_EQ(store.initializeCalls, 3) << "a success stops the retries";
    EXPECT_EQ(manager.Config().AllProducts.size(), 1u);
}

TEST_F(IAPLoaderTest, OnlineARealFaultIsReportedOnceAndOtherReasonsAreLoggedOnceEach) {
    platform::log::ScopedLogCapture log;
    store.SetInitializationFailure(InitializationFailureReason::NoProductsAvailable);
    // Starting offline gets one reason into the log; with the connection back, the store's
    // different reason goes to analytics instead.
    connection.reachable = false;
    Start();
    connection.reachable = true;
    Seconds(5);
    EXPECT_EQ(store.initializeCalls, 1);
    ASSERT_EQ(analytics.errors.size(), 1u);
    EXPECT_EQ(analytics.errors[0].Group, "IAP Initialization");
    EXPECT_EQ(analytics.errors[0].Reason, "failed due to NoProductsAvailable. Waiting 5 sec before retry");
    EXPECT_TRUE(loader.IsErrorReported());

    // Fifteen ticks are three more retries, so four calls in all, while the report from the first
    // one is not repeated.
    Seconds(15);
    EXPECT_EQ(store.initializeCalls, 4) << "it keeps retrying";
    EXPECT_EQ(analytics.errors.size(), 1u);
    EXPECT_EQ(Count(log, "IAP Initialization failed due to"), 1u) << "only the offline start was logged";
}

TEST_F(IAPLoaderTest, AlternatingOfflineReasonsAreEachLoggedWhenTheyChange) {
    platform::log::ScopedLogCapture log;
    connection.reachable = false;
    store.SetInitializationFailure(InitializationFailureReason::AppNotKnown);
    Start();
    Seconds(5);  // the store says AppNotKnown, but offline that is not reported
    Seconds(5);
    // The start logs PurchasingUnavailable, the first retry logs AppNotKnown as a new reason, and
    // the second retry meets the same reason and stays silent.
    EXPECT_EQ(Count(log, "failed due to PurchasingUnavailable"), 1u);
    EXPECT_EQ(Count(log, "failed due to AppNotKnown"), 1u);
    EXPECT_TRUE(analytics.errors.empty());
}

TEST(IAPLoaderInitialArgumentsTest, IsARecordOfItsOwnKind) {
    const IAPLoaderInitialArguments none(nullptr);
    EXPECT_EQ(none.ToString(), "IAPLoaderInitialArguments { AnalyticsController = null }");
    EXPECT_TRUE(none == *none.Clone());
    // Equality also looks at the kind of record: a plain InitialArguments differs, although a
    // clone is equal.
    EXPECT_FALSE(none == common::InitialArguments());
}

}  // namespace
}  // namespace tobrins::shop
