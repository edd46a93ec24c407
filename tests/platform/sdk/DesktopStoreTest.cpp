/*
 * Runs the desktop store through its purchase cycle: initialize, buy, deliver to the listener,
 * confirm. Answers come on later turns of the fixture's scheduler, so tests start an action and
 * then call Turn. A purchase that has not been confirmed is kept in a file, and stores built on
 * the same path share it, which is how a later run of the program is imitated. Other tests cover a
 * store with purchasing switched off, damaged files and receipts in the log.
 */
#include "platform/sdk/DesktopStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/FileSystem.h"
#include "platform/device/TemporaryDirectory.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/sdk/IStoreListener.h"
#include "platform/task/MainLoopScheduler.h"

namespace tobrins::platform::sdk {
namespace {

using task::MainLoopScheduler;

// Keeps what the store says; answers every purchase Pending unless told otherwise.
class RecordingListener final : public IStoreListener {
public:
    void OnInitialized() override { calls.push_back("initialized"); }
    void OnInitializeFailed(InitializationFailureReason reason, const std::optional<std::string>&) override {
        calls.push_back("failed " + std::string(ToString(reason)));
    }
    // Keeps a copy of the product, so tests can read the transaction id and receipt later and hand
    // the same product back to ConfirmPendingPurchase.
    PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) override {
        calls.push_back("purchase " + product.DefinitionId);
        purchases.push_back(product);
        return answer;
    }
    void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) override {
        calls.push_back("purchase failed " + product.DefinitionId + " " + std::string(ToString(reason)));
    }
    void OnDeferredPurchase(const StoreProduct& product) override {
        calls.push_back("deferred " + product.DefinitionId);
    }

    // Pending leaves the purchase open until ConfirmPendingPurchase is called, which the tests on
    // repeated delivery rely on.
    PurchaseProcessingResult answer = PurchaseProcessingResult::Pending;
    std::vector<std::string> calls;
    std::vector<StoreProduct> purchases;
};

// Gives each test its own scheduler and directory, since the test framework builds a new fixture
// object per test. A file left by one test is therefore not seen by the next.
class DesktopStoreTest : public ::testing::Test {
protected:
    DesktopStoreTest() { MainLoopScheduler::SetCurrent(&scheduler_); }
    ~DesktopStoreTest() override { MainLoopScheduler::SetCurrent(nullptr); }

    // One turn of the main loop.
    void Turn() { scheduler_.RunPhase(task::FramePhase::Update); }
    // For tests where one turn may not be enough, because a purchase left from an earlier run is
    // delivered after "initialized".
    void Turns(int count) {
        for (int i = 0; i < count; ++i) {
            Turn();
        }
    }

    // One product of each type, as confirming affects them differently: a non-consumable keeps its
    // receipt. Prices are text here and become both a number and a display string in the store.
    static std::vector<ProductDefinition> Definitions() {
        return {{"com.test.gems_100", StoreProductType::Consumable, "0.99"},
                {"com.test.no_ads", StoreProductType::NonConsumable, "4.99"}};
    }

    // The turn is part of starting: before it, the store has not answered and knows no products.
    void Start(DesktopStore& store, RecordingListener& listener) {
        store.Initialize(listener, Definitions());
        Turn();
    }
    void Buy(DesktopStore& store, const std::string& productId) {
        store.InitiatePurchase(productId);
        Turn();
    }

    // Stores built with this path within one test read and write the same record of unconfirmed
    // purchases.
    std::filesystem::path File() const { return directory_ / DesktopStore::PendingFileName; }

    MainLoopScheduler scheduler_;
    device::test_support::TemporaryDirectory directory_;
};

TEST_F(DesktopStoreTest, PurchasingFollowsTheDevelopmentBuildUnlessTold) {
#if TOBRINS_DEV_BUILD
    constexpr bool developmentBuild = true;
#else
    constexpr bool developmentBuild = false;
#endif
    // Without the second argument the build flag decides. With it the caller's choice wins,
    // whatever the build.
    EXPECT_EQ(DesktopStore(File()).PurchasingEnabled(), developmentBuild);
    EXPECT_TRUE(DesktopStore(File(), true).PurchasingEnabled());
}

TEST_F(DesktopStoreTest, WithoutPurchasingEveryInitializeAnswersUnavailableOnALaterTurn) {
    DesktopStore store(File(), false);
    RecordingListener listener;
    store.Initialize(listener, Definitions());
    EXPECT_TRUE(listener.calls.empty());
    Turn();
    // The second call comes after the first was answered, showing that a failed start does not use
    // up the answer: two calls, two failures.
    store.Initialize(listener, Definitions());
    Turn();
    EXPECT_EQ(listener.calls,
              (std::vector<std::string>{"failed PurchasingUnavailable", "failed PurchasingUnavailable"}));
    EXPECT_FALSE(store.FindProduct("com.test.gems_100"));
}

TEST_F(DesktopStoreTest, SellsAtTheConfiguredPriceAndCompletesOnALaterTurn) {
    DesktopStore store(File(), true);
    RecordingListener listener;
    store.Initialize(listener, Definitions());
    EXPECT_FALSE(store.FindProduct("com.test.gems_100")) << "nothing is known before the answer";
    Turn();
    ASSERT_EQ(listener.calls, std::vector<std::string>{"initialized"});
    const auto product = store.FindProduct("com.test.gems_100");
    ASSERT_TRUE(product);
    EXPECT_EQ(product->LocalizedPriceString, "$0.99");
    EXPECT_DOUBLE_EQ(product->LocalizedPrice, 0.99);
    EXPECT_EQ(product->IsoCurrencyCode, "USD");
    EXPECT_TRUE(product->AvailableToPurchase);
    // Nothing has been bought yet, so there is no transaction to name. After the purchase below,
    // the same lookup returns the id the listener received.
    EXPECT_TRUE(product->TransactionId.empty());
    EXPECT_FALSE(store.FindProduct("com.test.unknown"));

    store.InitiatePurchase("com.test.gems_100");
    EXPECT_EQ(listener.calls.size(), 1u) << "a purchase completes on a later turn";
    Turn();
    // Stops the test here if nothing was delivered, because front() on an empty vector is
    // undefined.
    ASSERT_EQ(listener.purchases.size(), 1u);
    const StoreProduct& bought = listener.purchases.front();
    EXPECT_EQ(bought.DefinitionId, "com.test.gems_100");
    EXPECT_EQ(bought.TransactionId.size(), 36u);
    EXPECT_TRUE(bought.HasReceipt);
    EXPECT_FALSE(bought.Receipt.empty());
    EXPECT_EQ(store.FindProduct("com.test.gems_100")->TransactionId, bought.TransactionId);

    store.InitiatePurchase("com.test.unknown");
    Turn();
    EXPECT_EQ(listener.calls.back(), "purchase failed com.test.unknown ProductUnavailable");
}

TEST_F(DesktopStoreTest, AnUnconfirmedPurchaseComesAgainAfterTheNextInitializeAConfirmedOneDoesNot) {
    std::string unconfirmed;
    std::string confirmed;
    {
        // The block ends the first store's life, so whatever the second one knows about these
        // purchases must come from the file.
        DesktopStore store(File(), true);
        RecordingListener listener;
        Start(store, listener);
        Buy(store, "com.test.gems_100");
        Buy(store, "com.test.no_ads");
        ASSERT_EQ(listener.purchases.size(), 2u);
        unconfirmed = listener.purchases[0].TransactionId;
        confirmed = listener.purchases[1].TransactionId;
        // Confirms just the second purchase. The empty transaction id shows that it is closed, and
        // the first one stays open on disk.
        store.ConfirmPendingPurchase(listener.purchases[1]);
        const auto owned = store.FindProduct("com.test.no_ads");
        EXPECT_TRUE(owned->TransactionId.empty());
        EXPECT_TRUE(owned->HasReceipt) << "a non-consumable stays owned";
    }
    // A later run on the same directory.
    DesktopStore store(File(), true);
    RecordingListener listener;
    store.Initialize(listener, Definitions());
    Turns(3);
    ASSERT_EQ(listener.purchases.size(), 1u);
    EXPECT_EQ(listener.calls.front(), "initialized");
    EXPECT_EQ(listener.purchases[0].DefinitionId, "com.test.gems_100");
    // The same transaction id comes back, so a game can recognise a repeat and avoid granting the
    // goods twice.
    EXPECT_EQ(listener.purchases[0].TransactionId, unconfirmed);

    store.ConfirmPendingPurchase(listener.purchases[0]);
    // Opened on the same path while the previous store still exists. The last open purchase was
    // confirmed just above, so three turns bring none.
    DesktopStore third(File(), true);
    RecordingListener thirdListener;
    third.Initialize(thirdListener, Definitions());
    Turns(3);
    EXPECT_TRUE(thirdListener.purchases.empty());
}

TEST_F(DesktopStoreTest, AFailedInitializeDeliversNothingAndAnswersAreDroppedWithTheStore) {
    {
        // Leaves one unconfirmed purchase in the file, so the disabled store below has something
        // it could wrongly deliver.
        DesktopStore store(File(), true);
        RecordingListener listener;
        Start(store, listener);
        Buy(store, "com.test.gems_100");
    }
    DesktopStore disabled(File(), false);
    RecordingListener listener;
    disabled.Initialize(listener, Definitions());
    Turns(2);
    EXPECT_EQ(listener.calls, std::vector<std::string>{"failed PurchasingUnavailable"});

    // Lives longer than the store that is given it. No turn runs before that store is destroyed,
    // so even "initialized" is still waiting and must be dropped.
    RecordingListener gone;
    {
        DesktopStore store(File(), true);
        store.Initialize(gone, Definitions());
    }
    Turns(2);
    EXPECT_TRUE(gone.calls.empty());
}

TEST_F(DesktopStoreTest, ABrokenFileIsLoggedAndIgnored) {
    // Each text breaks a different expectation: JSON syntax, an object at the top, the version, an
    // array of purchases, a text transaction id, a product id that is not empty. The last is
    // 71,680 spaces, which hold no JSON value at all.
    const std::vector<std::string> broken = {
        "{not json",
        "[]",
        R"({"version":2,"purchases":[]})",
        R"({"version":1,"purchases":{}})",
        R"({"version":1,"purchases":[{"productId":"com.test.gems_100","transactionId":7,"receipt":"r"}]})",
        R"({"version":1,"purchases":[{"productId":"","transactionId":"t","receipt":"r"}]})",
        std::string(70 * 1024, ' '),
    };
    for (const auto& text : broken) {
        // Cut to 80 characters so that a failure on the longest text does not flood the output.
        SCOPED_TRACE(text.substr(0, 80));
        ASSERT_TRUE(device::FileSystem::WriteAllText(File(), text));
        // Created anew for each text, so the warning has to come from this round and not an
        // earlier one.
        log::ScopedLogCapture capture;
        DesktopStore store(File(), true);
        RecordingListener listener;
        store.Initialize(listener, Definitions());
        Turns(2);
        // A damaged file costs the purchases recorded in it but not the store: it starts normally
        // and delivers nothing.
        EXPECT_EQ(listener.calls, std::vector<std::string>{"initialized"});
        EXPECT_TRUE(capture.Contains("unconfirmed purchases", log::LogLevel::Warning));
        EXPECT_TRUE(device::FileSystem::FileExists(File().string() + ".broken"))
            << "the broken file is kept aside";
    }
}

TEST_F(DesktopStoreTest, NoReceiptIsLogged) {
    log::ScopedLogCapture capture;
    DesktopStore store(File(), true);
    RecordingListener listener;
    Start(store, listener);
    Buy(store, "com.test.gems_100");
    ASSERT_EQ(listener.purchases.size(), 1u);
    ::tobrins::platform::log::Logger::Log("seen {}", listener.purchases[0].Receipt);
    // The receipt was passed to the logger openly just above, so this also covers code outside the
    // store that logs one by mistake. The capture began before the store was built, which takes in
    // its start and the purchase too.
    for (const auto& message : capture.Messages()) {
        EXPECT_EQ(message.text.find(listener.purchases[0].Receipt), std::string::npos) << message.text;
    }
}

}  // namespace
}  // namespace tobrins::platform::sdk
