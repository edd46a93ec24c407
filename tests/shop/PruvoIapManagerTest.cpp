/*
 * Drives the in-game purchase manager and the store layer under it against a fake store, with
 * clock, connection, live event and payout result set by each test. A start writes a cache entry
 * to the user records, stepping the store moves the purchase into PurchasesForProcessing, and the
 * pending loop pays it through the named processor, records the transaction and confirms it. The
 * store and the records outlive the managers, so calling Make again plays the part of a restart.
 * Frames moves the loop's time, while cache ages follow the separate clock value now.
 */
#include "shop/PruvoIapManager.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/EventType.h"
#include "common/IInternetReachability.h"
#include "common/ServerTime.h"
#include "events/EventsService.h"
#include "platform/log/LogLevel.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/Event.h"
#include "shop/IAPConfig.h"
#include "shop/IAPManager.h"
#include "shop/SubscriptionPurchaseProcessor.h"
#include "shop/support/CountingBlackout.h"
#include "shop/support/FakeStore.h"
#include "shop/support/StoreLayerRecorders.h"
#include "state/GlobalUserDataContainer.h"
#include "userdata/HardResource.h"
#include "userdata/IAPData.h"
#include "userdata/SaverTestSupport.h"
#include "userdata/StatisticsData.h"

namespace tobrins::shop {
namespace {

using platform::numeric::BigInteger;
using platform::sdk::PurchaseFailureReason;
using testing::CountingBlackout;
using testing::FakeStore;
using userdata::PurchaseCacheData;

constexpr const char* kGemPack = "com.test.gems_100";
constexpr const char* kPromoPack = "com.test.promo";
constexpr const char* kVipPlan = "com.test.vip_month";
constexpr std::int64_t kStart = 1'710'000'000;
// Clock values are in seconds, so the 121-hour cache lifetime used below is 121 * 3600 = 435,600.
constexpr std::int64_t kHour = 3600;

class ReachabilitySwitch final : public common::IInternetReachability {
public:
    bool IsInternetReachable() const override { return reachable; }
    bool reachable = true;
};

// Pays 100 gems into the player's record, or declines or throws as told.
class GemsProcessor final : public IPurchaseProcessor {
public:
    explicit GemsProcessor(userdata::IUserDataProxy<userdata::HardResource>& gems) : gems_(&gems) {}
    std::string Name() const override { return name; }
    // The attempt is noted before the outcome is chosen, so paid counts calls, including declined
    // and failed ones. Gems are the proof of a successful payout.
    platform::task::Task<bool> ProcessPurchase(PurchaseInfo info) override {
        paid.push_back(info.Id + " " + info.Product.TransactionId);
        if (throws) {
            // The error travels inside the returned task instead of leaving the call itself, so it
            // surfaces where the task's result is taken.
            return platform::task::Task<bool>::FromException(
                std::make_exception_ptr(std::runtime_error("broke")));
        }
        if (answer) {
            gems_->ReadWrite().IncrementWithoutRedraw(BigInteger(100));
        }
        return platform::task::Task<bool>::FromResult(answer);
    }
    // The gems belong to the global container, which a test may replace. Without a new binding the
    // pointer would still lead into the destroyed one.
    void Rebind(userdata::IUserDataProxy<userdata::HardResource>& gems) { gems_ = &gems; }

    std::string name = "Shop";
    bool answer = true;
    bool throws = false;
    std::vector<std::string> paid;

private:
    userdata::IUserDataProxy<userdata::HardResource>* gems_;
};

// Prices here differ from those the fixture gives for gem packs, promotions and cones premiums, so
// a price check shows which source answered.
IAPConfig Catalogue() {
    IAPConfig config;
    config.AllProducts.insert_or_assign(kGemPack, IAPProduct{"0.99", 0, {}, ""});
    config.AllProducts.insert_or_assign(kPromoPack, IAPProduct{"4.99", 0, {}, ""});
    config.AllProducts.insert_or_assign("com.test.cones", IAPProduct{"2.99", 0, {}, ""});
    // A price that is not a number; GetPrice is expected to give 0 for it.
    config.AllProducts.insert_or_assign("com.test.odd", IAPProduct{"n/a", 0, {}, ""});
    config.AllProducts.insert_or_assign("com.test.no_ads", IAPProduct{"2.49", 1, {}, ""});
    config.AllProducts.insert_or_assign(kVipPlan, IAPProduct{"9.99", 2, {}, ""});
    return config;
}

class PruvoIapManagerTest : public userdata::test_support::SaverFixture {
protected:
    // The clock and the current event are set before Make, because starting the manager already
    // judges cached entries by age and event. The log is cleared before Make too, so messages from
    // the start itself can still be checked.
    PruvoIapManagerTest() {
        common::ServerTime::SetCurrentUtcSource([this] { return now; });
        events::EventsService::SetCurrentEventId("Main");
        log_.Clear();
        Make();
    }
    ~PruvoIapManagerTest() override {
        // The manager holds a raw pointer to the store layer, so it goes first. The clock source
        // captures this fixture and is taken out last, or it would outlive the object it reads.
        manager.reset();
        iap.reset();
        common::ServerTime::SetCurrentUtcSource({});
    }

    // A run of the game: the store layer over the (lasting) store, and the game manager over the
    // records, initialised and with the store started.
    void Make() {
        // The old manager points at the old store layer and must be gone before that is replaced.
        manager.reset();
        iap = std::make_unique<IAPManager>(store, analytics, analytics);
        iap->Initialize(Catalogue());
        PruvoIapManager::Services services;
        services.Store = iap.get();
        // These are plain addresses inside the current global container, so a test that replaces
        // the container has to call Make before using the manager again.
        services.IAPData = &global->IAPData();
        services.Statistics = &global->Statistics();
        services.Connection = &connection;
        services.Blackout = &blackout;
        services.Analytics = &analytics;
        services.Errors = &analytics;
        // The callbacks read the fixture's fields at the time of the call, so a test can flip a
        // flag in the middle of a run without another Make.
        services.IsReloading = [this] { return reloading; };
        services.IsEventEndedOrNotExists = [this](const std::string& id) { return id != liveEvent; };
        services.AllGems = [] { return std::vector<config::ShopGemConfig>{{kGemPack, 100, 1.49F}}; };
        services.PromotionPrice = [](const std::string& id) -> std::optional<float> {
            return id == kPromoPack ? std::optional<float>(5.5F) : std::nullopt;
        };
        services.PromotionOfferIds = [] { return std::vector<std::string>{kPromoPack}; };
        services.ConesPremiums = &cones;
        services.IsConesLogicWithPremium = [this] { return conesWithPremium; };
        services.ShowNoInternet = [this] { ++noInternet; };
        // The save happens before the throw: the records reach the disk, but the caller never gets
        // an answer. This is how a kill between saving and confirming is played.
        services.ForceSaveAll = [this] {
            global->ForceSave();
            if (killAtSave) {
                throw std::runtime_error("killed");
            }
            return true;
        };
        manager = std::make_unique<PruvoIapManager>(services);
        manager->Initialize();
        // Binding precedes registration and the store starts last, so a purchase the store
        // delivers again on start meets an initialised manager and a processor that pays into the
        // current records.
        processor.Rebind(global->HardResource());
        manager->RegisterProcessor(processor);
        iap->TryInitializePurchasing();
        store.StepAll();
    }

    // Takes a purchase as far as the queue. Nothing is paid until the loop runs, which lets tests
    // look at the cache entry in between. The payout names the processor by its present name, so a
    // test that needs a mismatch has to call the manager directly.
    void Start(const std::string& storeId = kGemPack, common::ProductType kind = common::ProductType::Gem,
               const std::string& productId = "gems_slot_1") {
        manager->TryInitiatePurchaseWithId(productId, "", storeId, Payout{kind, processor.name}, {}, {});
        store.StepAll();
    }
    void Frames(double seconds) {
        // Adding 0.05 repeatedly gathers rounding error, and a sum just under the target would
        // cost an extra frame. The small margin prevents that: 0.5 seconds gives ten frames.
        for (double passed = 0; passed < seconds - 1e-9; passed += 0.05) {
            RunFrame(0.05);
            // The store is stepped after each frame so that its answers reach the loop by the next
            // one. The clock value now does not move here.
            store.StepAll();
        }
    }
    // The loop keeps running after this returns, so later calls to Frames alone carry it on.
    void RunLoop(double seconds = 0.5) {
        manager->StartProcessPendingPurchases();
        Frames(seconds);
    }
    BigInteger Gems() { return global->HardResource().ReadOnly().Value(); }
    const userdata::IAPData::ReadOnly& Ledger() { return global->IAPData().ReadOnly(); }
    // Gives each cache event as status/source, in sending order, for example "deleted/Success".
    // The recorder belongs to the fixture, so events from earlier Make calls are included.
    std::vector<std::string> Payouts() {
        std::vector<std::string> texts;
        for (const auto& event : analytics.events) {
            if (event.Name == "payout_cache") {
                texts.push_back(event.Parameters.at("status").AsString() + "/" +
                                event.Parameters.at("source").AsString());
            }
        }
        return texts;
    }
    // Writes straight to the records, past the manager, to set up what an earlier run would have
    // left. An entry of the same store id and mode is replaced; those of other modes stay.
    void CacheEntry(const std::string& storeId, common::EventType mode, PurchaseCacheData entry) {
        global->IAPData().ReadWrite().PurchaseCache[storeId].insert_or_assign(mode, std::move(entry));
    }

public:
    std::int64_t now = kStart;
    FakeStore store;
    testing::RecordingAnalytics analytics;
    ReachabilitySwitch connection;
    CountingBlackout blackout;
    config::ConesPremiumConfigs cones;
    bool conesWithPremium = false;
    bool reloading = false;
    bool killAtSave = false;
    std::string liveEvent = "Event7";
    int noInternet = 0;
    std::unique_ptr<state::GlobalUserDataContainer> global =
        std::make_unique<state::GlobalUserDataContainer>(saver_, "1.0.0");
    // Must stay declared after global, whose gems it is built from.
    GemsProcessor processor{global->HardResource()};
    std::unique_ptr<IAPManager> iap;
    std::unique_ptr<PruvoIapManager> manager;
};

TEST_F(PruvoIapManagerTest, APurchaseIsCachedPaidRecordedAndConfirmedInThatOrder) {
    Start();
    ASSERT_EQ(Ledger().PurchaseCache().size(), 1U);
    // The entry exists before any payout and sits under Main, the mode the fixture starts in.
    EXPECT_EQ(Ledger().PurchaseCache().at(kGemPack).at(common::EventType::Main).Processor, "Shop");
    RunLoop();

    EXPECT_EQ(processor.paid, (std::vector<std::string>{"gems_slot_1 tx-1"}));
    EXPECT_EQ(Gems(), BigInteger(100));
    EXPECT_EQ(store.confirmed, (std::vector<std::string>{"tx-1"}));
    EXPECT_TRUE(Ledger().PurchaseCache().empty());
    EXPECT_TRUE(Ledger().SuccessTransactions().contains("tx-1"));
    EXPECT_EQ(global->Statistics().ReadOnly().Purchases, 1);
    EXPECT_TRUE(iap->PurchasesForProcessing.empty());
    // Back at zero, so no blackout is left over the screen after the payout.
    EXPECT_EQ(blackout.count, 0);
    // The list is compared whole, so an extra, missing or reordered event fails the test. The
    // first entry comes from the start, the last from removing the cache entry after payment.
    EXPECT_EQ(analytics.Names(),
              (std::vector<std::string>{"payout_cache", "received_purchase", "process_instant_purchase",
                                        "purchase_confirmed", "purchase_processing_finish", "payout_cache"}));
    EXPECT_EQ(Payouts(), (std::vector<std::string>{"false/initiate_success", "deleted/Success"}));

    // A second start of a gem pack while one is cached adds nothing.
    store.SetOutcome(kGemPack, FakeStore::Outcome::Deferred);
    Start();
    // Emptied so that any event seen next could only come from the repeated start.
    analytics.events.clear();
    Start();
    EXPECT_TRUE(analytics.events.empty());
}

TEST_F(PruvoIapManagerTest, StoreFailuresDropTheOwnModesEntryExceptAPendingOne) {
    struct Case {
        FakeStore::Outcome outcome;
        PurchaseFailureReason reason;
        bool entryKept;
    };
    const std::vector<Case> cases{
        {FakeStore::Outcome::UserCancel, PurchaseFailureReason::UserCancelled, false},
        {FakeStore::Outcome::Failure, PurchaseFailureReason::PaymentDeclined, false},
        {FakeStore::Outcome::Failure, PurchaseFailureReason::ExistingPurchasePending, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(platform::sdk::ToString(c.reason));
        // The records last across the cases, so an entry kept by one would otherwise be found by
        // the next.
        global->IAPData().ReadWrite().PurchaseCache.clear();
        // The same pack started in a live event stays.
        CacheEntry(kGemPack, common::EventType::Candy, PurchaseCacheData{});
        store.SetOutcome(kGemPack, c.outcome, c.reason);
        manager->TryInitiatePurchaseWithId("gems_slot_1", "", kGemPack,
                                           Payout{common::ProductType::Promotion, "Shop"}, {}, {});
        store.StepAll();
        // The Candy entry keeps this store id present even when the Main one is dropped; without
        // it at() would throw.
        const auto& byMode = Ledger().PurchaseCache().at(kGemPack);
        EXPECT_EQ(byMode.contains(common::EventType::Main), c.entryKept);
        EXPECT_TRUE(byMode.contains(common::EventType::Candy));
        EXPECT_TRUE(processor.paid.empty());
    }
}

TEST_F(PruvoIapManagerTest, ADeferredPurchaseOutlivesTheCacheLifetimeAndIsPaidOnApproval) {
    store.SetOutcome(kGemPack, FakeStore::Outcome::Deferred);
    Start();
    EXPECT_TRUE(Ledger().PurchaseCache().at(kGemPack).at(common::EventType::Main).IsDeferred);
    // One second past the lifetime, at which an ordinary entry would be removed on the next start.
    // The deferred flag is what keeps this one.
    now += 121 * kHour + 1;
    Make();
    ASSERT_TRUE(Ledger().PurchaseCache().contains(kGemPack));
    store.ApproveDeferred(kGemPack);
    RunLoop();
    EXPECT_EQ(Gems(), BigInteger(100));
    EXPECT_EQ(store.confirmed.size(), 1U);
}

TEST_F(PruvoIapManagerTest, CacheEntriesExpireAtExactly121Hours) {
    struct Case {
        std::int64_t age;
        bool kept;
    };
    // The limit itself already counts as expired: an age of 435,599 seconds is kept, 435,600 is
    // not.
    for (const Case& c : std::vector<Case>{{121 * kHour - 1, true}, {121 * kHour, false}}) {
        SCOPED_TRACE(c.age);
        PurchaseCacheData entry;
        entry.Id = "gems_slot_1";
        entry.CreationTime = now - c.age;
        CacheEntry(kGemPack, common::EventType::Main, entry);
        // Expiry is judged on a start, so the managers are built anew after the entry is placed.
        Make();
        EXPECT_EQ(Ledger().PurchaseCache().contains(kGemPack), c.kept);
        global->IAPData().ReadWrite().PurchaseCache.clear();
    }
    // A promotion of an event that is over goes too; that of the running event stays.
    PurchaseCacheData ended;
    ended.EventType = common::EventType::Candy;
    ended.EventId = "Event6";
    ended.ProductType = common::ProductType::Promotion;
    // Created just now, so age cannot be the cause of the removal.
    ended.CreationTime = now;
    // The same but for its event id, which leaves the event's state as the deciding difference.
    PurchaseCacheData running = ended;
    running.EventId = liveEvent;
    CacheEntry(kPromoPack, common::EventType::Candy, ended);
    CacheEntry(kGemPack, common::EventType::Candy, running);
    Make();
    EXPECT_FALSE(Ledger().PurchaseCache().contains(kPromoPack));
    EXPECT_TRUE(Ledger().PurchaseCache().contains(kGemPack));
    // Two deletions over all the starts above: the entry of exactly 121 hours, then the promotion
    // of the finished event. Clearing the map by hand sends nothing.
    EXPECT_EQ(Payouts(), (std::vector<std::string>{"deleted/old", "deleted/event_finished"}));
}

TEST_F(PruvoIapManagerTest, ARecordedTransactionDeliveredAgainIsConfirmedOnceAndNotPaid) {
    const std::string tx = store.AddUnconfirmed(kGemPack);
    // The state after a payout was recorded but not confirmed. The record is keyed by transaction
    // id, not by product, so it blocks this one delivery and not a later purchase of the same
    // pack. No cache entry is needed for the confirmation.
    global->IAPData().ReadWrite().SuccessTransactions.insert_or_assign(tx, kGemPack);
    Make();
    RunLoop();
    EXPECT_TRUE(processor.paid.empty());
    EXPECT_EQ(Gems(), BigInteger(0));
    EXPECT_EQ(store.confirmed, (std::vector<std::string>{tx}));
    EXPECT_TRUE(iap->PurchasesForProcessing.empty());
}

TEST_F(PruvoIapManagerTest, ADeclinedPurchaseStaysCachedUnconfirmedAndIsRetriedAfterEightSeconds) {
    processor.answer = false;
    Start();
    RunLoop(0.5);
    EXPECT_EQ(processor.paid.size(), 1U);
    EXPECT_TRUE(store.confirmed.empty());
    EXPECT_FALSE(Ledger().SuccessTransactions().contains("tx-1"));
    EXPECT_TRUE(Ledger().PurchaseCache().contains(kGemPack));
    // A declined purchase leaves the queue, so only another delivery by the store can bring it
    // back. One whose processor throws stays queued instead.
    EXPECT_TRUE(iap->PurchasesForProcessing.empty());
    EXPECT_FALSE(analytics.errors.empty());
    EXPECT_EQ(global->Statistics().ReadOnly().Purchases, 0);
    EXPECT_EQ(Payouts(), (std::vector<std::string>{"false/initiate_success", "false/ProcessorDeclined"}));

    processor.answer = true;
    store.RedeliverUnconfirmed();
    // With the first half second, 7.5 seconds of loop time have passed, short of the eight-second
    // interval. One more second makes 8.5 and lets the retry through.
    Frames(7.0);
    EXPECT_EQ(processor.paid.size(), 1U) << "the retry interval holds it back";
    Frames(1.0);
    EXPECT_EQ(processor.paid.size(), 2U);
    EXPECT_EQ(Gems(), BigInteger(100));
    EXPECT_EQ(store.confirmed, (std::vector<std::string>{"tx-1"}));
    EXPECT_TRUE(Ledger().PurchaseCache().empty());
}

TEST_F(PruvoIapManagerTest, AMissingProcessorDeclinesToo) {
    // Renamed before Make, which registers the processor with a new manager, so that nothing is
    // registered there as "Shop".
    processor.name = "Elsewhere";
    Make();
    platform::log::ScopedLogCapture log;
    // Called directly because Start would put the new name into the payout and the processor would
    // be found.
    manager->TryInitiatePurchaseWithId("gems_slot_1", "", kGemPack, Payout{common::ProductType::Gem, "Shop"},
                                       {}, {});
    store.StepAll();
    RunLoop();
    EXPECT_TRUE(store.confirmed.empty());
    EXPECT_TRUE(Ledger().PurchaseCache().contains(kGemPack));
    EXPECT_TRUE(log.Contains("No purchase processor found for 'Shop'. Available processors: Elsewhere."));
}

TEST_F(PruvoIapManagerTest, AThrowingProcessorIsReportedLiftsTheBlackoutAndStaysQueued) {
    processor.throws = true;
    Start();
    RunLoop(0.5);
    EXPECT_EQ(blackout.count, 0);
    EXPECT_EQ(iap->PurchasesForProcessing.size(), 1U);
    EXPECT_TRUE(Ledger().PurchaseCache().contains(kGemPack));
    EXPECT_TRUE(store.confirmed.empty());
    ASSERT_FALSE(analytics.errors.empty());
    EXPECT_EQ(analytics.errors.back().Group, "IAP Processing");

    processor.throws = false;
    // No delivery is asked of the store here: the purchase is still queued, and the retry comes
    // once the interval has run out.
    Frames(8.5);
    EXPECT_EQ(Gems(), BigInteger(100));
    EXPECT_EQ(store.confirmed, (std::vector<std::string>{"tx-1"}));
}

TEST_F(PruvoIapManagerTest, APurchaseWaitingForItsModeLetsTheOnesBehindItThrough) {
    // The live event is made current for a moment only to read which mode it maps to, so the test
    // does not fix that mode itself.
    events::EventsService::SetCurrentEventId(liveEvent);
    const common::EventType eventMode = events::EventsService::CurrentEventType();
    events::EventsService::SetCurrentEventId("Main");
    PurchaseCacheData promotion;
    promotion.Id = "promo_1";
    promotion.EventType = eventMode;
    promotion.EventId = liveEvent;
    promotion.ProductType = common::ProductType::Promotion;
    promotion.Processor = "Shop";
    promotion.CreationTime = now;
    CacheEntry(kPromoPack, eventMode, promotion);
    // Added first, so the promotion becomes tx-1 and stands at the head of the queue; the gem pack
    // started later is tx-2 behind it.
    store.AddUnconfirmed(kPromoPack);
    Make();
    Start();
    ASSERT_EQ(iap->PurchasesForProcessing.size(), 2U);
    RunLoop(1.0);
    EXPECT_EQ(processor.paid, (std::vector<std::string>{"gems_slot_1 tx-2"}));
    ASSERT_EQ(iap->PurchasesForProcessing.size(), 1U);
    EXPECT_EQ(iap->PurchasesForProcessing.front().DefinitionId, kPromoPack);

    // In its own event it is paid.
    events::EventsService::SetCurrentEventId(liveEvent);
    Frames(0.5);
    EXPECT_EQ(processor.paid.back(), "promo_1 tx-1");
    EXPECT_TRUE(iap->PurchasesForProcessing.empty());
    // The current event is shared by the whole process, not owned by the fixture, so it is put
    // back.
    events::EventsService::SetCurrentEventId("Main");
}

TEST_F(PruvoIapManagerTest, TheLoopWaitsOutAReloadAndALostConnectionThenGoesOn) {
    Start();
    reloading = true;
    manager->StartProcessPendingPurchases();
    Frames(0.5);
    EXPECT_TRUE(processor.paid.empty());
    // The connection is cut before the reload ends, so no frame runs with both conditions met and
    // each wait is tested by itself.
    connection.reachable = false;
    reloading = false;
    Frames(0.5);
    EXPECT_TRUE(processor.paid.empty());
    connection.reachable = true;
    // Half a second is enough here: waiting for a reload or a connection does not set off the
    // eight-second retry interval.
    Frames(0.5);
    EXPECT_EQ(processor.paid.size(), 1U);
}

TEST_F(PruvoIapManagerTest, AKillBeforeTheConfirmationNeitherPaysTwiceNorLosesTheGems) {
    killAtSave = true;
    Start();
    RunLoop();
    EXPECT_EQ(processor.paid.size(), 1U);
    EXPECT_TRUE(store.confirmed.empty());

    // The next start reads what the first left on disk.
    killAtSave = false;
    // Both managers go before the container, since they hold addresses inside it. The processor's
    // pointer is stale as well until Make binds it again.
    manager.reset();
    iap.reset();
    global = std::make_unique<state::GlobalUserDataContainer>(saver_, "1.0.0");
    global->Initialize().GetResult();
    // Checked before Make, so the gems can only come from the disk and not from a second payout.
    EXPECT_EQ(Gems(), BigInteger(100));
    // The store delivers the unconfirmed purchase again once it is initialised.
    Make();
    RunLoop();
    // The transaction record was saved together with the gems. The purchase delivered again is
    // therefore recognised by its id and only confirmed.
    EXPECT_EQ(processor.paid.size(), 1U);
    EXPECT_EQ(Gems(), BigInteger(100));
    EXPECT_EQ(store.confirmed, (std::vector<std::string>{"tx-1"}));
    EXPECT_TRUE(iap->PurchasesForProcessing.empty());
}

TEST_F(PruvoIapManagerTest, PricesFallBackFromTheGemPacksToTheCatalogue) {
    config::ConesPremiumConfig premium;
    premium.StoreID = "com.test.cones";
    premium.Price = 3.25F;
    cones.insert_or_assign("premium_1", premium);
    struct Case {
        const char* offer;
        bool conesWithPremium;
        float price;
    };
    // The gem pack gives 1.49 from the gem list, not the catalogue's 0.99, and the promotion 5.5,
    // not 4.99. The cones offer gives 3.25 only while premium logic is on and otherwise falls back
    // to 2.99. An unreadable price and an unknown offer both give 0.
    const std::vector<Case> cases{
        {kGemPack, false, 1.49F},         {kPromoPack, false, 5.5F},  {"com.test.cones", true, 3.25F},
        {"com.test.cones", false, 2.99F}, {"com.test.odd", false, 0}, {"com.test.none", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offer);
        conesWithPremium = c.conesWithPremium;
        Make();
        EXPECT_FLOAT_EQ(manager->GetPrice(c.offer), c.price);
    }
    EXPECT_TRUE(log_.Contains(
        R"(Offer "com.test.none" not found. Gems: com.test.gems_100 Promotions: com.test.promo)"));

    const std::string storePrice = manager->GetIAPPriceForItem(kGemPack);
    EXPECT_FALSE(storePrice.empty());
    EXPECT_EQ(manager->GetIAPPriceForItem("com.test.none"), "");
    EXPECT_TRUE(log_.Contains("No product found in IAP config with ID: com.test.none"));
    // Before the store answers, the catalogue's price.
    store.SetInitializationFailure(platform::sdk::InitializationFailureReason::PurchasingUnavailable);
    Make();
    // With the store unavailable the text is built from the catalogue price 0.99 with a dollar
    // sign, not from the gem list's 1.49.
    EXPECT_EQ(manager->GetIAPPriceForItem(kGemPack), "$0.99");
}

TEST_F(PruvoIapManagerTest, APurchaseWithoutACacheEntryIsReportedAndOnlyANonConsumableIsConfirmed) {
    const std::string noAds = store.AddUnconfirmed("com.test.no_ads");
    store.AddUnconfirmed(kGemPack);
    Make();
    RunLoop(1.0);
    EXPECT_TRUE(processor.paid.empty());
    // Without an entry it is not known what to pay out, so the gem pack stays unconfirmed with the
    // store although it leaves the queue. The non-consumable is confirmed without any payout.
    EXPECT_EQ(store.confirmed, (std::vector<std::string>{noAds}));
    EXPECT_TRUE(iap->PurchasesForProcessing.empty());
    std::vector<std::string> reasons;
    for (const auto& error : analytics.errors) {
        reasons.push_back(error.Reason);
    }
    EXPECT_EQ(reasons,
              (std::vector<std::string>{
                  "Confirmed Non Consumable Product After reinstallation definitionId: com.test.no_ads.",
                  "PruvoIapManager Purchase Not Found In Cache id: com.test.gems_100."}));
}

TEST_F(PruvoIapManagerTest, ASecondProcessorOfOneNameIsRefused) {
    GemsProcessor other{global->HardResource()};
    // Had the second processor taken the place of the first, it would decline and the gems would
    // stay at 0.
    other.answer = false;
    manager->RegisterProcessor(other);
    EXPECT_TRUE(log_.Contains("Attempted to register duplicate processor: Shop!"));
    EXPECT_EQ(manager->Name(), "Main");
    Start();
    RunLoop();
    EXPECT_EQ(Gems(), BigInteger(100)) << "the first one registered pays";
    EXPECT_TRUE(other.paid.empty());
}

TEST_F(PruvoIapManagerTest, RefreshedReceiptsAreKeptOnceEachUpToEleven) {
    // Receipts 0 to 10 fill the eleven places, so 11 and 12 are turned away; older ones are not
    // pushed out. Sending receipt-0 again each round shows that a repeat takes no place.
    for (int i = 0; i < 13; ++i) {
        iap->ReceiptRefreshed().Invoke("receipt-" + std::to_string(i));
        iap->ReceiptRefreshed().Invoke("receipt-0");
    }
    const auto& receipts = Ledger().UpdatedReceipts();
    EXPECT_EQ(receipts.size(), 11U);
    EXPECT_EQ(receipts.at("receipt-0"), now);
    EXPECT_FALSE(receipts.contains("receipt-11"));
}

TEST_F(PruvoIapManagerTest, AnInvalidPurchaseIsSentAndDropsItsEntry) {
    // The store reports success but without a transaction id, which the manager treats as a failed
    // purchase.
    store.SetOutcome(kGemPack, FakeStore::Outcome::EmptyTransactionId);
    Start();
    EXPECT_FALSE(Ledger().PurchaseCache().contains(kGemPack));
    ASSERT_FALSE(analytics.events.empty());
    EXPECT_EQ(analytics.events.back().Name, "purchase_failed");
    EXPECT_EQ(analytics.events.back().Parameters.at("reason").AsString(), "Transaction Id is missing");
}

TEST_F(PruvoIapManagerTest, StartsWithoutConnectionShowTheNoInternetPopupAndFail) {
    connection.reachable = false;
    int failed = 0;
    manager->TryInitiatePurchaseWithId("gems_slot_1", "", kGemPack, Payout{}, {}, [&failed] { ++failed; });
    // The failure callback has run although the store was never stepped, so the refusal happens
    // within the call itself.
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(noInternet, 1);
    EXPECT_TRUE(store.purchasesStarted.empty());
}

TEST_F(PruvoIapManagerTest, AVipPlanIsPaidOutThroughTheSubscriptionProcessorUnderItsPromotionAndContent) {
    // Declared before the subscription processor that is given it, so it is destroyed after it.
    platform::reactive::Event<bool> pause;
    const IAPConfig catalogue = Catalogue();
    SubscriptionPurchaseProcessor vip(*manager, pause, blackout, *iap, catalogue, global->IAPData(),
                                      manager->AutoRenewSuccessStream());
    vip.Initialize();
    // The offer id and content id given to TryBuy are not the store id. They have to come back
    // through the cache entry, which is what the checks on the delivered info show.
    std::vector<PurchaseInfo> paid;
    auto subscription =
        vip.PurchasedStream().Subscribe([&paid](const PurchaseInfo& info) { paid.push_back(info); });

    EXPECT_EQ(vip.TryBuy("vip", "vip_month", kVipPlan, common::ProductType::VipSubscription),
              SubscriptionInitializeBuyResult::Success);
    store.StepAll();
    // Under way, the plan cannot be bought a second time.
    EXPECT_TRUE(vip.IsSubscriptionExistsInPurchaseCache(kVipPlan));
    EXPECT_FALSE(vip.CanBuyThisSubscription(kVipPlan));
    RunLoop();

    ASSERT_EQ(paid.size(), 1U);
    EXPECT_EQ(paid[0].Id, "vip");
    EXPECT_EQ(paid[0].ContentId, "vip_month");
    EXPECT_EQ(paid[0].Processor, "Subscription");
    EXPECT_EQ(store.confirmed, (std::vector<std::string>{"tx-1"}));
    // Ownership now rests on the recorded transaction, since the cache entry was removed on
    // payment.
    EXPECT_TRUE(vip.HasTheProductBeenPurchasedPreviously(kVipPlan));
    EXPECT_FALSE(vip.IsSubscriptionExistsInPurchaseCache(kVipPlan));
    vip.Dispose();
}

}  // namespace
}  // namespace tobrins::shop
