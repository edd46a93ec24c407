/*
 * Tests the layer between the game and the store: starting the store, looking up products, buying,
 * processing queued purchases and restoring. Buying only begins a purchase; the store's callback
 * puts it in a queue, and a separate call pays, records, saves and confirms it. The fake store
 * answers when it is stepped, which lets a test look at the state before and after an answer.
 * Processor, record keeper and confirmation write into one list of steps, so their order can be
 * compared directly. Several tests add the events and reports sent to analytics.
 */
#include "shop/IAPManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/json/Json.h"
#include "platform/log/ScopedLogCapture.h"
#include "shop/IAPConfig.h"
#include "shop/support/FakeStore.h"
#include "shop/support/StoreLayerRecorders.h"

namespace tobrins::shop {
namespace {

using platform::log::LogLevel;
using platform::log::ScopedLogCapture;
using platform::sdk::InitializationFailureReason;
using platform::sdk::PurchaseFailureReason;
using platform::sdk::StoreProduct;
using testing::FakeStore;

constexpr const char* kGems = "com.test.gems_100";
constexpr const char* kNoAds = "com.test.no_ads";

// Two products with different type numbers, so that a lookup returning the wrong entry shows. The
// prices are bare numbers, unlike the store's "$0.99", which tells the tests where a price came
// from.
IAPConfig TestCatalogue() {
    IAPConfig config;
    config.AllProducts.insert_or_assign(kGems, IAPProduct{"0.99", 0, {}, ""});
    config.AllProducts.insert_or_assign(kNoAds, IAPProduct{"4.99", 1, {}, ""});
    return config;
}

// Puts the event's name before its fields, as in received_purchase {"offer_id":...}, so that one
// comparison covers both.
std::string Text(const analytics::AnalyticsEventInfo& event) {
    return event.Name + " " + event.ToString();
}

class IAPManagerTest : public ::testing::Test {
protected:
    IAPManagerTest() {
        // Only makes the catalogue known; a test that needs a running store calls StartStore
        // afterwards and can arrange the store before that.
        manager.Initialize(TestCatalogue());
        manager.PurchaseProcessor = &processor;
        manager.PurchaseCacher = &cacher;
        // Confirmations join the list that processor and record keeper write to; without this
        // their place after the save could not be checked.
        store.onConfirm = [this](const std::string& transaction) {
            steps.push_back("confirm " + transaction);
        };
    }

    void StartStore() {
        manager.TryInitializePurchasing();
        store.StepAll();
        // A failure leaves this helper, not the test that called it, so the test's later checks
        // fail as well.
        ASSERT_TRUE(manager.IsInitialized());
    }

    // Buys the product through the store and gives the queued purchase.
    PurchaseData Buy(const std::string& productId) {
        manager.InitiateBuyProductWithId(productId, nullptr, nullptr);
        store.StepAll();
        EXPECT_FALSE(manager.PurchasesForProcessing.empty());
        return manager.PurchasesForProcessing.empty() ? PurchaseData{}
                                                      : manager.PurchasesForProcessing.back();
    }

    // The processing must finish within the call, because nothing steps the task here. GetResult
    // passes on an exception from the processor, so the test of a throwing processor makes its own
    // call. The purchase is not taken out of the queue.
    ProcessPurchaseResult Process(const PurchaseData& purchase, const std::string& id = "slot_5",
                                  const std::string& contentId = "") {
        auto task = manager.TryProcessPendingPurchase(purchase, id, contentId, "Shop", false);
        EXPECT_TRUE(task.IsCompleted());
        return task.GetResult();
    }

    // Every text the store layer wrote or sent: log lines, reports, analytics events.
    std::vector<std::string> EverythingSent(const ScopedLogCapture& log) const {
        std::vector<std::string> texts;
        for (const auto& message : log.Messages()) {
            texts.push_back(message.text + " " + message.details);
        }
        for (const auto& error : analytics.errors) {
            texts.push_back(error.Group + " " + error.Reason);
        }
        for (const auto& event : analytics.events) {
            texts.push_back(Text(event));
        }
        return texts;
    }

public:
    // Public because the arrange functions of the processing cases are plain lambdas outside the
    // class and change these members.
    FakeStore store;
    testing::RecordingAnalytics analytics;
    IAPManager manager{store, analytics, analytics};
    std::vector<std::string> steps;
    testing::RecordingProcessor processor{steps};
    testing::RecordingCacher cacher{steps};
};

TEST_F(IAPManagerTest, BeforeTheStoreAnswersLookupsAndStartsFailWithTheNotInitializedTexts) {
    ScopedLogCapture log;
    std::vector<std::string> failures;
    bool started = false;
    manager.InitiateBuyProductWithId(
        kGems, [&] { started = true; }, [&](const std::string& reason) { failures.push_back(reason); });
    // Both outputs start with a value they must not keep: a failed lookup has to clear them to ""
    // and 0, not leave them as they were.
    std::string price = "x";
    std::int32_t type = 7;
    EXPECT_FALSE(manager.TryGetPriceForProductWithId(kGems, price));
    EXPECT_FALSE(manager.GetProductType(kGems, type));

    EXPECT_FALSE(started);
    EXPECT_EQ(failures, std::vector<std::string>{
                            "Couldn't initiate IAP, Product: com.test.gems_100 IAP is not initialized"});
    EXPECT_EQ(price, "");
    EXPECT_EQ(type, 0);
    EXPECT_TRUE(log.Contains("IAP Find product fail. Reason: IAP is not initialized.", LogLevel::Warning));
    // A lookup before the start is a warning in the log and nothing more; no report goes to
    // analytics.
    EXPECT_TRUE(analytics.errors.empty());
    EXPECT_TRUE(store.purchasesStarted.empty());
    EXPECT_EQ(store.initializeCalls, 0) << "registering the catalogue does not contact the store";
}

TEST_F(IAPManagerTest, TheStoresInitialisationAnswerRaisesTheEvents) {
    std::vector<std::string> raised;
    manager.InitializationComplete().Add([&] { raised.push_back("complete"); });
    manager.InitializationFailed().Add([&](InitializationFailureReason reason) {
        raised.push_back("failed " + std::string(platform::sdk::ToString(reason)));
    });
    // The failure stays in force until it is taken away below, and the second attempt shows that a
    // failed start does not block a later one.
    store.SetInitializationFailure(InitializationFailureReason::AppNotKnown, "no such app");
    manager.TryInitializePurchasing();
    EXPECT_TRUE(raised.empty()) << "the answer comes later";
    store.StepAll();
    EXPECT_FALSE(manager.IsInitialized());
    store.SetInitializationFailure(std::nullopt);
    manager.TryInitializePurchasing();
    store.StepAll();
    EXPECT_TRUE(manager.IsInitialized());
    EXPECT_EQ(raised, (std::vector<std::string>{"failed AppNotKnown", "complete"}));
}

TEST_F(IAPManagerTest, AfterInitialisationStartsAndLookupsFollowTheStore) {
    StartStore();
    store.SetAvailable(kNoAds, false);
    std::vector<std::string> calls;
    auto fail = [&](const std::string& reason) { calls.push_back(reason); };
    manager.InitiateBuyProductWithId(
        kGems,
        [&] { calls.push_back("success, store asked " + std::to_string(store.purchasesStarted.size())); },
        fail);
    manager.InitiateBuyProductWithId(
        kNoAds, [&] { calls.push_back("unexpected"); }, fail);
    // An id the catalogue lacks gives the caller the same text as a store that has not started;
    // the report to analytics is what tells the two apart.
    manager.InitiateBuyProductWithId(
        "com.test.unknown", [&] { calls.push_back("unexpected"); }, fail);
    EXPECT_EQ(calls, (std::vector<std::string>{
                         "success, store asked 0",
                         "Couldn't initiate IAP, Product: com.test.no_ads Not available for purchase",
                         "Couldn't initiate IAP, Product: com.test.unknown IAP is not initialized",
                     }));
    EXPECT_EQ(store.purchasesStarted, std::vector<std::string>{kGems});

    std::string price;
    EXPECT_TRUE(manager.TryGetPriceForProductWithId(kGems, price));
    // This is the store's own price text with its currency sign, not the "0.99" of the catalogue.
    EXPECT_EQ(price, "$0.99");
    std::int32_t type = -1;
    EXPECT_TRUE(manager.GetProductType(kNoAds, type));
    EXPECT_EQ(type, 1);
    EXPECT_FALSE(manager.TryGetPriceForProductWithId("com.test.other", price));
    EXPECT_EQ(price, "");
    // One report comes from the attempt to buy an unknown id and one from the price lookup. The
    // product that was merely unavailable adds none.
    ASSERT_EQ(analytics.errors.size(), 2u);
    EXPECT_EQ(analytics.errors[0].Group, "IAP Processing");
    EXPECT_EQ(analytics.errors[0].Reason,
              "IAP Find product fail with id com.test.unknown. Reason: not found.");
    EXPECT_EQ(analytics.errors[1].Reason, "IAP Find product fail with id com.test.other. Reason: not found.");
}

TEST_F(IAPManagerTest, StoreCallbacksQueueRaiseOrReport) {
    StartStore();
    std::vector<std::string> raised;
    manager.PurchaseFailed().Add([&](std::string id, PurchaseFailureReason reason, std::string) {
        raised.push_back("failed " + id + " " + std::string(platform::sdk::ToString(reason)));
    });
    manager.InvalidPurchase().Add(
        [&](std::string id, std::string text) { raised.push_back("invalid " + id + " " + text); });
    manager.DeferredPurchase().Add(
        [&](StoreProduct product) { raised.push_back("deferred " + product.DefinitionId); });

    // The store is stepped inside the loop, so each outcome is finished before the next purchase
    // starts and the events arrive in the order of this list.
    for (auto outcome : {FakeStore::Outcome::UserCancel, FakeStore::Outcome::Failure,
                         FakeStore::Outcome::Deferred, FakeStore::Outcome::EmptyTransactionId}) {
        store.SetOutcome(kGems, outcome);
        manager.InitiateBuyProductWithId(kGems, nullptr, nullptr);
        store.StepAll();
    }
    EXPECT_EQ(raised, (std::vector<std::string>{
                          "failed com.test.gems_100 UserCancelled",
                          "failed com.test.gems_100 PaymentDeclined",
                          "deferred com.test.gems_100",
                          "invalid com.test.gems_100 Transaction Id is missing",
                      }));
    // None of the four outcomes may reach the queue, not even the one that succeeded without a
    // transaction id, since an id is what the records are kept under.
    EXPECT_TRUE(manager.PurchasesForProcessing.empty());
    // Of the four, only the declined payment is reported; the deferred purchase and the one
    // without an id just raise their events.
    ASSERT_EQ(analytics.errors.size(), 1u) << "a cancel is no fault";
    EXPECT_EQ(analytics.errors[0].Reason, "Failed to purchase product, Reason: PaymentDeclined");
    EXPECT_FALSE(analytics.errors[0].StackTrace.empty());

    store.SetOutcome(kGems, FakeStore::Outcome::Success);
    const PurchaseData bought = Buy(kGems);
    EXPECT_EQ(bought, (PurchaseData{kGems, platform::sdk::StoreProductType::Consumable, "tx-1", "",
                                    FakeStore::ReceiptOf("tx-1")}));
    EXPECT_TRUE(store.confirmed.empty()) << "every purchase is left pending";
    ASSERT_FALSE(analytics.events.empty());
    EXPECT_EQ(Text(analytics.events.back()),
              R"(received_purchase {"offer_id":"com.test.gems_100","transaction_id":"tx-1"})");
}

TEST_F(IAPManagerTest, AnUnconfirmedPurchaseIsQueuedAgainAtEachDelivery) {
    // Added before the start, as if left over from an earlier session.
    const std::string left = store.AddUnconfirmed(kGems);
    StartStore();
    ASSERT_EQ(manager.PurchasesForProcessing.size(), 1u) << "delivered after the store started";
    EXPECT_EQ(manager.PurchasesForProcessing[0].TransactionId, left);
    store.RedeliverUnconfirmed();
    store.StepAll();
    // The queue does not filter duplicates: the same transaction now stands in it twice. Telling
    // them apart is left to processing, which asks the records whether the transaction was paid.
    ASSERT_EQ(manager.PurchasesForProcessing.size(), 2u);
    EXPECT_EQ(manager.PurchasesForProcessing[1].TransactionId, left);

    // Paid out and recorded, but the confirmation never got through (the save did not finish):
    // the next copy is confirmed without paying again.
    cacher.saves = false;
    EXPECT_EQ(Process(manager.PurchasesForProcessing[0]), ProcessPurchaseResult::Success);
    EXPECT_TRUE(store.confirmed.empty());
    cacher.saves = true;
    // The entry is still at index 1, because processing the first one did not remove it from the
    // queue.
    EXPECT_EQ(Process(manager.PurchasesForProcessing[1]), ProcessPurchaseResult::Success);
    // Two results of Success but one payout: the second means that the transaction was already
    // recorded.
    EXPECT_EQ(processor.received.size(), 1u);
    EXPECT_EQ(store.confirmed, std::vector<std::string>{left});
    EXPECT_TRUE(store.UnconfirmedTransactions().empty());
}

TEST_F(IAPManagerTest, APaidPurchaseIsRecordedAndSavedBeforeTheStoreIsConfirmed) {
    StartStore();
    const PurchaseData bought = Buy(kGems);
    // Buying has sent its own received_purchase event, which would otherwise stand first in the
    // names compared below.
    analytics.events.clear();
    EXPECT_EQ(Process(bought, "slot_5", "content_a"), ProcessPurchaseResult::Success);

    // The order guards against both a loss and a double payout. If the game stops before the save
    // is done, the store still holds the purchase and delivers it again; if it stops between save
    // and confirmation, the record keeps the new delivery from being paid. Confirming first would
    // lose the purchase in the first case.
    EXPECT_EQ(steps, (std::vector<std::string>{"pay tx-1", "record tx-1 com.test.gems_100", "save",
                                               "confirm tx-1"}));
    ASSERT_EQ(processor.received.size(), 1u);
    const PurchaseInfo& info = processor.received[0];
    // The product info carries the catalogue's price, without the currency sign of the store's
    // text.
    EXPECT_EQ(info.BoughtProductInfo.Price, "0.99");
    EXPECT_EQ(info.Product.TransactionId, "tx-1");
    EXPECT_EQ(info.Processor, "Shop");
    EXPECT_EQ(info.Id, "slot_5");
    EXPECT_EQ(info.ContentId, "content_a");
    EXPECT_FALSE(info.IsRestoring);
    EXPECT_EQ(analytics.Names(), (std::vector<std::string>{"process_instant_purchase", "purchase_confirmed",
                                                           "purchase_processing_finish"}));
    EXPECT_TRUE(analytics.errors.empty());
}

// What the processor or the records say decides what is confirmed.
struct ProcessingCase {
    const char* name;
    std::function<void(IAPManagerTest&)> arrange;
    ProcessPurchaseResult result;
    std::vector<std::string> steps;
    bool reported;
};

// The fixture already derives from the test base class, so just the parameter interface is added;
// TestWithParam would bring in that base a second time.
class IAPManagerProcessingTest : public IAPManagerTest,
                                 public ::testing::WithParamInterface<ProcessingCase> {};

TEST_P(IAPManagerProcessingTest, ConfirmsOnlyWhatIsPaidAndOnDisk) {
    const ProcessingCase& c = GetParam();
    StartStore();
    const PurchaseData bought = Buy(kGems);
    analytics.events.clear();
    // The change is made after the purchase was queued, so each case starts from the same
    // transaction tx-1 and differs only in how it is processed.
    c.arrange(*this);
    EXPECT_EQ(Process(bought), c.result);
    EXPECT_EQ(steps, c.steps);
    EXPECT_EQ(!analytics.errors.empty(), c.reported);
    const auto names = analytics.Names();
    const bool confirmed = std::find(c.steps.begin(), c.steps.end(), "confirm tx-1") != c.steps.end();
    const bool paid = std::find(c.steps.begin(), c.steps.end(), "pay tx-1") != c.steps.end();
    // The event belongs to a purchase that was paid and confirmed in the same call. A recorded one
    // is confirmed without payment and a failed save is paid without confirmation, so both expect
    // 0, as do the declined cases.
    EXPECT_EQ(std::count(names.begin(), names.end(), "purchase_confirmed"), confirmed && paid ? 1 : 0);
}

// Without a processor or without records nothing is paid: a payout that can't be recorded could be
// repeated at the next delivery. A failed save still counts as Success, since the player has the
// goods, but the confirmation waits. The names become parts of the test names, so they hold
// letters only.
INSTANTIATE_TEST_SUITE_P(
    Cases, IAPManagerProcessingTest,
    ::testing::Values(ProcessingCase{"ProcessorDeclines",
                                     [](IAPManagerTest& t) { t.processor.answer = false; },
                                     ProcessPurchaseResult::ProcessorDeclined,
                                     {"pay tx-1"},
                                     true},
                      ProcessingCase{"AlreadyRecorded",
                                     [](IAPManagerTest& t) { t.cacher.recorded.insert("tx-1"); },
                                     ProcessPurchaseResult::Success,
                                     {"confirm tx-1"},
                                     false},
                      ProcessingCase{"SaveFails",
                                     [](IAPManagerTest& t) { t.cacher.saves = false; },
                                     ProcessPurchaseResult::Success,
                                     {"pay tx-1", "record tx-1 com.test.gems_100", "save"},
                                     false},
                      ProcessingCase{"NoProcessor",
                                     [](IAPManagerTest& t) { t.manager.PurchaseProcessor = nullptr; },
                                     ProcessPurchaseResult::ProcessorDeclined,
                                     {},
                                     true},
                      ProcessingCase{"NoRecords",
                                     [](IAPManagerTest& t) { t.manager.PurchaseCacher = nullptr; },
                                     ProcessPurchaseResult::ProcessorDeclined,
                                     {},
                                     true}),
    [](const ::testing::TestParamInfo<ProcessingCase>& info) { return std::string(info.param.name); });

TEST_F(IAPManagerTest, UnknownDroppedAndThrowingPurchasesAreNeitherConfirmedNorRecorded) {
    StartStore();
    // Built by hand, since the catalogue does not contain this product. The lookup fails before
    // the processor is reached.
    PurchaseData foreign{"com.test.foreign", platform::sdk::StoreProductType::Consumable, "tx-9", "", "r"};
    EXPECT_EQ(Process(foreign), ProcessPurchaseResult::ProductNotFound);
    ASSERT_EQ(analytics.errors.size(), 1u);
    EXPECT_EQ(analytics.errors[0].Reason, "Couldn't find product com.test.foreign while processing.");

    // The purchase does arrive in the queue, but by the time it is processed the store no longer
    // holds it, and so nothing may be paid for it.
    store.SetOutcome(kGems, FakeStore::Outcome::Dropped);
    const PurchaseData dropped = Buy(kGems);
    EXPECT_EQ(Process(dropped), ProcessPurchaseResult::PurchaseCancelledFromStore);

    store.SetOutcome(kGems, FakeStore::Outcome::Success);
    const PurchaseData bought = Buy(kGems);
    processor.throws = true;
    auto task = manager.TryProcessPendingPurchase(bought, "slot_5", "", "Shop", true);
    // The exception is kept in the task and not thrown by the call itself; it appears when the
    // result is asked for.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_THROW(task.GetResult(), std::runtime_error);
    // Three purchases were processed and the list shows one attempt to pay, so the first two ended
    // before the processor. The throw then prevented record, save and confirmation, which leaves
    // the purchase with the store for another try.
    EXPECT_EQ(steps, std::vector<std::string>{"pay " + bought.TransactionId});
    EXPECT_TRUE(store.confirmed.empty());
    EXPECT_TRUE(cacher.recorded.empty());
}

// A content id is left out of the events when it is empty or merely repeats the id. With an empty
// id a filled content id still counts as new.
struct ContentIdCase {
    std::string id;
    std::string contentId;
    bool sent;
};

class IAPManagerContentIdTest : public IAPManagerTest, public ::testing::WithParamInterface<ContentIdCase> {};

TEST_P(IAPManagerContentIdTest, ContentIdIsSentOnlyWhenItSaysSomethingNew) {
    StartStore();
    const PurchaseData bought = Buy(kGems);
    analytics.events.clear();
    Process(bought, GetParam().id, GetParam().contentId);
    // The three events of a successful processing, as the one sent on buying was cleared above.
    // The field must be present in each of them or in none.
    ASSERT_EQ(analytics.events.size(), 3u);
    for (const auto& event : analytics.events) {
        SCOPED_TRACE(event.Name);
        EXPECT_EQ(event.Find("offer_id")->AsString(), kGems);
        EXPECT_EQ(event.Find("transaction_id")->AsString(), "tx-1");
        EXPECT_EQ(event.Find("content_id") != nullptr, GetParam().sent);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, IAPManagerContentIdTest,
                         ::testing::Values(ContentIdCase{"promo_1", "", false},
                                           ContentIdCase{"promo_1", "promo_1", false},
                                           ContentIdCase{"promo_1", "content_2", true},
                                           ContentIdCase{"", "content_2", true}));

TEST_F(IAPManagerTest, RestoreFindsTheFirstConfiguredProductWithAReceiptAndIgnoresARestoreInProgress) {
    StartStore();
    // The store holds a purchase the catalogue does not know and one it does; kGems is configured
    // but was never bought.
    store.AddUnconfirmed("com.test.foreign");
    store.AddUnconfirmed(kNoAds);
    store.RedeliverUnconfirmed();
    store.StepAll();

    std::vector<std::string> calls;
    // The list is searched in its order: kGems has no purchase, the foreign product is not
    // configured and is reported, and kNoAds is the first match. The second text of the pair
    // becomes both Id and ContentId, and the processor name stays empty.
    manager.Restore({{kGems, "promo_gems"}, {"com.test.foreign", "promo_foreign"}, {kNoAds, "promo_no_ads"}},
                    [&](bool found, const PurchaseInfo& info) {
                        calls.push_back((found ? "found " : "none ") + info.Id + " " + info.ContentId +
                                        (info.IsRestoring ? " restoring" : "") + " [" + info.Processor + "]");
                        // The restore still counts as running during its callback, so this nested
                        // call is dropped without calling back. If it ran, "inner" would appear in
                        // the list below.
                        manager.Restore({{kNoAds, "again"}},
                                        [&](bool, const PurchaseInfo&) { calls.push_back("inner"); });
                    });
    EXPECT_EQ(calls, std::vector<std::string>{"found promo_no_ads promo_no_ads restoring []"});
    EXPECT_FALSE(manager.IsRestoreInProcess());
    ASSERT_EQ(analytics.errors.size(), 1u);
    EXPECT_EQ(analytics.errors[0].Reason,
              "CreatePurchaseInfoForRestore, Couldn't find IAP Product com.test.foreign for restoring.");

    calls.clear();
    manager.Restore({{kGems, "promo_gems"}}, [&](bool found, const PurchaseInfo& info) {
        calls.push_back((found ? "found " : "none ") + info.Id);
    });
    // Finding nothing still calls back, with false and an empty info, so a caller waiting for an
    // answer gets one. It also shows that the first restore has ended and a new one is accepted.
    EXPECT_EQ(calls, std::vector<std::string>{"none "});
}

TEST_F(IAPManagerTest, SubscriptionStateIsGivenOnlyForABoughtSubscription) {
    IAPConfig catalogue = TestCatalogue();
    catalogue.AllProducts.insert_or_assign("com.test.vip", IAPProduct{"9.99", 2, {}, ""});
    catalogue.AllProducts.insert_or_assign("com.test.vip_never", IAPProduct{"9.99", 2, {}, ""});
    // Replaces the fixture's catalogue with one that has two subscriptions, before the store
    // starts and takes the products over.
    manager.Initialize(catalogue);
    StartStore();
    platform::sdk::SubscriptionInfo active;
    active.ProductId = "com.test.vip";
    active.IsSubscribed = platform::sdk::StoreFlag::True;
    store.SetSubscriptionInfo("com.test.vip", active);
    // A subscription without state stands for one that was never bought: the call returns false
    // and leaves a line in the log.
    store.SetSubscriptionInfo("com.test.vip_never", std::nullopt);

    ScopedLogCapture log;
    platform::sdk::SubscriptionInfo info;
    EXPECT_TRUE(manager.GetSubscriptionInfo("com.test.vip", info));
    EXPECT_EQ(info, active);
    EXPECT_FALSE(manager.GetSubscriptionInfo("com.test.vip_never", info));
    EXPECT_TRUE(log.Contains("Has no subscription info cause of subscription is not active at all"));
    EXPECT_FALSE(manager.GetSubscriptionInfo(kNoAds, info)) << "no subscription";
}

TEST_F(IAPManagerTest, NoReceiptReachesALogLineAReportOrAnEvent) {
    // Captures from before the start, so that texts written during initialization are searched
    // too.
    ScopedLogCapture log;
    StartStore();
    store.SetOutcome(kNoAds, FakeStore::Outcome::Failure, PurchaseFailureReason::SignatureInvalid);
    manager.InitiateBuyProductWithId(kNoAds, nullptr, nullptr);
    store.StepAll();
    const PurchaseData bought = Buy(kGems);
    processor.answer = false;
    // The same purchase is processed twice, first declined and then paid, so that the report of a
    // refusal and the events of a success are both among the texts.
    Process(bought);
    processor.answer = true;
    Process(bought);
    manager.Restore({{kGems, "promo"}}, nullptr);
    // Hands the receipt to the logger on purpose: the check below passes only if the logger itself
    // keeps it out of the message, whatever the caller writes.
    platform::log::Logger::Log("the receipt {}", bought.Receipt);

    const auto texts = EverythingSent(log);
    // An empty list would let the loop pass without checking anything, so at least five texts are
    // required.
    ASSERT_GT(texts.size(), 4u);
    for (const auto& text : texts) {
        EXPECT_EQ(text.find("RECEIPT-"), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace tobrins::shop
