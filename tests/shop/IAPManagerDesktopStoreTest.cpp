/*
 * Runs purchases through the development store, which keeps unconfirmed ones in a file, and checks
 * that a restart in the middle pays them once. A run object stands for one start of the game; a
 * test ends its scope to close the game and builds the next run on the same directory. The first
 * fixture uses recorders in place of payout and saving and carries the saved records from run to
 * run itself. The second wires up the purchase manager, the shop's processor and user data that is
 * really written to disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "balance/GemsInfoProvider.h"
#include "common/IInternetReachability.h"
#include "config/PiggyBankABConfigsContainer.h"
#include "config/ShopGemConfig.h"
#include "events/EventsService.h"
#include "meta/rewards/ResourceGiver.h"
#include "platform/device/TemporaryDirectory.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Event.h"
#include "platform/sdk/DesktopStore.h"
#include "platform/task/FrameLoopFixture.h"
#include "promotions/CriteriaInfo.h"
#include "promotions/ShopPromotionsConfig.h"
#include "shop/IAPConfig.h"
#include "shop/IAPManager.h"
#include "shop/Payout.h"
#include "shop/PruvoIapManager.h"
#include "shop/ShopPurchaseProcessor.h"
#include "shop/support/CountingBlackout.h"
#include "shop/support/StoreLayerRecorders.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalConfigSet.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "userdata/HardResource.h"
#include "userdata/IAPData.h"
#include "userdata/ResourceGiverData.h"
#include "userdata/SaverTestSupport.h"

namespace tobrins::shop {
namespace {

// One run of the game: the development store on the data directory and the store layer over it.
struct DesktopRun {
    DesktopRun(const std::filesystem::path& file, std::vector<std::string>& steps,
               std::set<std::string>& recorded)
        : store(file, true), processor(steps), cacher(steps) {
        IAPConfig catalogue;
        catalogue.AllProducts.insert_or_assign("com.test.gems_100", IAPProduct{"0.99", 0, {}, ""});
        manager.Initialize(catalogue);
        // The manager gets plain addresses of members of this run, so the run must not be copied
        // or moved. NewRun therefore creates it on the heap and hands over the pointer.
        manager.PurchaseProcessor = &processor;
        manager.PurchaseCacher = &cacher;
        // Stands for loading the save: the run begins with the success records the previous one
        // left.
        cacher.recorded = recorded;
    }

    platform::sdk::DesktopStore store;
    testing::RecordingAnalytics analytics;
    IAPManager manager{store, analytics, analytics};
    testing::RecordingProcessor processor;
    testing::RecordingCacher cacher;
};

class IAPManagerDesktopStoreTest : public platform::task::FrameLoopFixture {
protected:
    // Starts the game on the fixture's pending file, so what an earlier run left unconfirmed is
    // still there. The frames give the store time to answer the initialization.
    std::unique_ptr<DesktopRun> NewRun() {
        auto run = std::make_unique<DesktopRun>(directory_ / platform::sdk::DesktopStore::PendingFileName,
                                                steps, recorded);
        run->manager.TryInitializePurchasing();
        RunFrames(2);
        EXPECT_TRUE(run->manager.IsInitialized());
        return run;
    }

    // Takes the oldest purchase off the queue and processes it, as the game's loop would. The
    // queue must not be empty: the check only notes a failure and does not stop front() from being
    // called.
    ProcessPurchaseResult ProcessFirst(DesktopRun& run) {
        EXPECT_FALSE(run.manager.PurchasesForProcessing.empty());
        const PurchaseData purchase = run.manager.PurchasesForProcessing.front();
        // The purchase was copied before this, since erasing ends the life of the element in the
        // queue.
        run.manager.PurchasesForProcessing.erase(run.manager.PurchasesForProcessing.begin());
        auto task = run.manager.TryProcessPendingPurchase(purchase, "slot_5", "", "Shop", false);
        EXPECT_TRUE(task.IsCompleted());
        // Handed on even when saving was set to fail. The next run therefore knows the payout
        // although the store was never told of it.
        recorded = run.cacher.recorded;
        return task.GetResult();
    }

    platform::device::test_support::TemporaryDirectory directory_;
    // Shared by the runs of one test, so a second payout after a restart would show up in the same
    // list.
    std::vector<std::string> steps;
    // The success records as saved between runs.
    std::set<std::string> recorded;
};

TEST_F(IAPManagerDesktopStoreTest, APurchaseIsPaidOnceAcrossARestartBeforeItsConfirmation) {
    std::string transaction;
    {
        auto run = NewRun();
        std::string price;
        EXPECT_TRUE(run->manager.TryGetPriceForProductWithId("com.test.gems_100", price));
        EXPECT_EQ(price, "$0.99");
        run->manager.InitiateBuyProductWithId("com.test.gems_100", nullptr, nullptr);
        RunFrames(2);
        ASSERT_EQ(run->manager.PurchasesForProcessing.size(), 1u);
        transaction = run->manager.PurchasesForProcessing[0].TransactionId;
        // Paid and recorded, but the save did not finish before the game was closed.
        run->cacher.saves = false;
        EXPECT_EQ(ProcessFirst(*run), ProcessPurchaseResult::Success);
    }
    {
        // The braces matter: the previous run, and its store with it, is gone before this one
        // opens the same file.
        auto run = NewRun();
        RunFrames(2);
        ASSERT_EQ(run->manager.PurchasesForProcessing.size(), 1u) << "the store delivers it again";
        EXPECT_EQ(run->manager.PurchasesForProcessing[0].TransactionId, transaction);
        // Success here means recognised and confirmed. The transaction is already among the
        // records, so the processor is not called.
        EXPECT_EQ(ProcessFirst(*run), ProcessPurchaseResult::Success);
    }
    {
        auto run = NewRun();
        RunFrames(2);
        EXPECT_TRUE(run->manager.PurchasesForProcessing.empty()) << "confirmed at last";
    }
    // Three runs and two processed deliveries leave a single payout, a single record and a single
    // save.
    EXPECT_EQ(steps, (std::vector<std::string>{"pay " + transaction,
                                               "record " + transaction + " com.test.gems_100", "save"}));
}

// The catalogue, the gem pack and the purchase must name the same product, so they share this
// constant.
constexpr const char* kDevGemPack = "com.test.gems_550";

class AlwaysReachable final : public common::IInternetReachability {
public:
    bool IsInternetReachable() const override { return true; }
};

// Pays the gems into the player's record, as the scene's giver does.
class RecordGemsGiver final : public meta::rewards::ResourceGiver {
public:
    explicit RecordGemsGiver(userdata::IUserDataProxy<userdata::HardResource>& gems) : gems_(gems) {}
    // Adds to the stored balance, which lets the tests read the payout back from the user data,
    // also after a restart.
    void GiveHard(const userdata::ResourceGiverData& data) override {
        gems_.ReadWrite().IncrementWithoutRedraw(data.Amount);
    }

private:
    userdata::IUserDataProxy<userdata::HardResource>& gems_;
};

// One run of the game over the development store: the records loaded from the save directory, the
// store layer, the game's purchase manager and the shop's processor selling one gem pack.
struct DevelopmentStoreRun {
    // Members are built in the order of their declaration, not in the order of this list. The mode
    // container needs the configs and the global data, so it has to stay declared below them.
    DevelopmentStoreRun(const std::filesystem::path& pendingFile, userdata::UserDataSaver& saver)
        : store(pendingFile, true), global(saver, "1.0.0"), mode(configs, saver, global, globalConfigs) {
        // The records are loaded and the wait is over before the constructor changes one of them
        // or gives them to a service.
        global.Initialize().GetResult();
        global.ShopData().ReadWrite().IsWelcomeBonusComplete = true;
        IAPConfig catalogue;
        catalogue.AllProducts.insert_or_assign(kDevGemPack, IAPProduct{"4.99", 0, {}, ""});
        iap.Initialize(catalogue);
        // The key "g2" is the id the test later passes to HandleIapBuy; 550 is the amount it
        // expects to be paid.
        configs.Shop.Gems = {{"g2", config::ShopGemConfig{kDevGemPack, 550, 4.99F}}};
        state::GlobalConfigSet set;
        set.ShopPromotionsConfig = std::make_shared<promotions::ShopPromotionsConfig>();
        // The config set goes in before the gem provider is built on the container; its promotions
        // config is left at its defaults.
        globalConfigs.ReplaceConfigs(std::move(set));
        gems = std::make_unique<balance::GemsInfoProvider>(globalConfigs, configs.Shop, mode.Persistent(),
                                                           global.ShopData(), criteria, events);
        gems->Initialize();

        PruvoIapManager::Services services;
        services.Store = &iap;
        services.IAPData = &global.IAPData();
        services.Statistics = &global.Statistics();
        services.Connection = &connection;
        services.Blackout = &blackout;
        services.Analytics = &analytics;
        services.Errors = &analytics;
        services.IsReloading = [] { return false; };
        services.IsEventEndedOrNotExists = [](const std::string&) { return true; };
        // Looks the provider up at the time of the call through this run, which is another reason
        // why the run must stay at its address.
        services.AllGems = [this] { return gems->AllGems(); };
        services.ConesPremiums = &cones;
        services.ForceSaveAll = [this] {
            global.ForceSave();
            mode.ForceSave();
            // Throwing after both saves imitates a game closed at that moment: the payout is on
            // disk, but the caller never gets the answer that the save succeeded and does not go
            // on to confirm the purchase.
            if (killedAfterSave) {
                throw std::runtime_error("the game was closed");
            }
            return true;
        };
        manager = std::make_unique<PruvoIapManager>(std::move(services));
        manager->Initialize();
        // The processor keeps working with the manager and the gem provider, so both exist and are
        // initialized first.
        processor = std::make_unique<ShopPurchaseProcessor>(*manager, pause, blackout, *gems, giver);
        processor->Initialize();
        subscriptions.Add(processor->RewardPopupRequested().Subscribe(
            [this](const platform::numeric::BigInteger& amount) { popups.push_back(amount.ToString()); }));
        // Comes last, because the store may deliver a purchase left from an earlier run as soon as
        // it has started, and the services and the subscription must be ready by then.
        iap.TryInitializePurchasing();
    }
    // Undoes the set-up from the last step back to the first, so that a service is disposed of
    // before the ones it uses.
    ~DevelopmentStoreRun() {
        subscriptions.Dispose();
        processor->Dispose();
        manager->Dispose();
        gems->Dispose();
    }

    platform::numeric::BigInteger Gems() { return global.HardResource().ReadOnly().Value(); }

    platform::sdk::DesktopStore store;
    testing::RecordingAnalytics analytics;
    IAPManager iap{store, analytics, analytics};
    state::SpecificConfigContainer configs;
    state::GlobalConfigContainer globalConfigs;
    state::GlobalUserDataContainer global;
    state::UserDataContainer mode;
    events::EventsService events;
    promotions::CriteriaInfo criteria{
        global,
        [this]() -> const config::PiggyBankABConfigsContainer* { return &globalConfigs.PiggyBankConfigs(); },
        global};
    config::ConesPremiumConfigs cones;
    AlwaysReachable connection;
    testing::CountingBlackout blackout;
    platform::reactive::Event<bool> pause;
    RecordGemsGiver giver{global.HardResource()};
    std::unique_ptr<balance::GemsInfoProvider> gems;
    std::unique_ptr<PruvoIapManager> manager;
    std::unique_ptr<ShopPurchaseProcessor> processor;
    platform::reactive::CompositeDisposable subscriptions;
    std::vector<std::string> popups;
    // Off by default; a test turns it on for the run that is to end between the save and the
    // confirmation.
    bool killedAfterSave = false;
};

class DevelopmentStorePurchaseTest : public userdata::test_support::SaverFixture {
protected:
    // The saver belongs to the fixture and the pending file lies in its root directory, so
    // successive runs see the same data. Four frames of 0.05 seconds are enough for the store to
    // start.
    std::unique_ptr<DevelopmentStoreRun> NewRun() {
        auto run = std::make_unique<DevelopmentStoreRun>(
            Root() / platform::sdk::DesktopStore::PendingFileName, saver_);
        Frames(*run, 0.2);
        EXPECT_TRUE(run->iap.IsInitialized());
        return run;
    }
    // The purchase loop works for this long, frame by frame.
    void Frames(DevelopmentStoreRun& run, double seconds) {
        run.manager->StartProcessPendingPurchases();
        // Adding 0.05 repeatedly gathers rounding errors; the small margin keeps a sum just short
        // of the target from adding a frame. One second is 20 frames.
        for (double passed = 0; passed < seconds - 1e-9; passed += 0.05) {
            RunFrame(0.05);
        }
    }
    static bool Delivered(const DevelopmentStoreRun& run) { return !run.iap.PurchasesForProcessing.empty(); }
};

// The shop's gem pack bought on the development store: paid once, also when the game is closed after
// the payout was saved and before the store heard of it.
TEST_F(DevelopmentStorePurchaseTest, AGemPackIsPaidOnceAlsoAcrossARestartBeforeItsConfirmation) {
    {
        auto run = NewRun();
        int started = 0;
        int failed = 0;
        run->processor->HandleIapBuy(
            "g2", "", kDevGemPack, Payout{common::ProductType::Gem, ""}, [&started] { ++started; },
            [&failed] { ++failed; });
        EXPECT_EQ(started, 1);
        EXPECT_EQ(failed, 0);
        EXPECT_EQ(run->global.IAPData().ReadOnly().PurchaseCache().count(kDevGemPack), 1U)
            << "the purchase names its processor before the store is asked";
        // Set after the purchase has begun, so that the exception strikes in the save that follows
        // the payout.
        run->killedAfterSave = true;
        Frames(*run, 1.0);
        // The log is shared by the runs of this test. Its being free of the text now proves that
        // the line found later was written by the second run.
        EXPECT_FALSE(log_.Contains("was paid out before"));
        EXPECT_EQ(run->Gems(), platform::numeric::BigInteger(550));
        EXPECT_EQ(run->popups, (std::vector<std::string>{"550"}));
    }
    {
        // The next start reads the records the first left on disk; the store delivers the
        // purchase again, as it was never confirmed.
        auto run = NewRun();
        EXPECT_EQ(run->Gems(), platform::numeric::BigInteger(550));
        // Ten seconds, or 200 frames, leave the loop ample time to pay a second time if the record
        // did not hold it back.
        Frames(*run, 10.0);
        EXPECT_FALSE(Delivered(*run));
        EXPECT_EQ(run->Gems(), platform::numeric::BigInteger(550)) << "confirmed without paying again";
        EXPECT_TRUE(log_.Contains("was paid out before; it is confirmed without paying again"));
        EXPECT_TRUE(run->popups.empty());
        // The entry made before the store was asked is gone once the purchase is confirmed,
        // whichever run began it.
        EXPECT_TRUE(run->global.IAPData().ReadOnly().PurchaseCache().empty());
    }
    {
        auto run = NewRun();
        Frames(*run, 1.0);
        EXPECT_FALSE(Delivered(*run)) << "the store holds it no more";
        EXPECT_EQ(run->Gems(), platform::numeric::BigInteger(550));
        // The success record outlasts the confirmation, and the repeated delivery has not added
        // another.
        EXPECT_EQ(run->global.IAPData().ReadOnly().SuccessTransactions().size(), 1U);
    }
}

}  // namespace
}  // namespace tobrins::shop
