#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/device/TemporaryDirectory.h"
#include "platform/sdk/DesktopStore.h"
#include "platform/task/FrameLoopFixture.h"
#include "shop/IAPConfig.h"
#include "shop/IAPManager.h"
#include "shop/support/StoreLayerRecorders.h"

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
        manager.PurchaseProcessor = &processor;
        manager.PurchaseCacher = &cacher;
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
    std::unique_ptr<DesktopRun> NewRun() {
        auto run = std::make_unique<DesktopRun>(directory_ / platform::sdk::DesktopStore::PendingFileName,
                                                steps, recorded);
        run->manager.TryInitializePurchasing();
        RunFrames(2);
        EXPECT_TRUE(run->manager.IsInitialized());
        return run;
    }

    ProcessPurchaseResult ProcessFirst(DesktopRun& run) {
        EXPECT_FALSE(run.manager.PurchasesForProcessing.empty());
        const PurchaseData purchase = run.manager.PurchasesForProcessing.front();
        run.manager.PurchasesForProcessing.erase(run.manager.PurchasesForProcessing.begin());
        auto task = run.manager.TryProcessPendingPurchase(purchase, "slot_5", "", "Shop", false);
        EXPECT_TRUE(task.IsCompleted());
        recorded = run.cacher.recorded;
        return task.GetResult();
    }

    platform::device::test_support::TemporaryDirectory directory_;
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
        auto run = NewRun();
        RunFrames(2);
        ASSERT_EQ(run->manager.PurchasesForProcessing.size(), 1u) << "the store delivers it again";
        EXPECT_EQ(run->manager.PurchasesForProcessing[0].TransactionId, transaction);
        EXPECT_EQ(ProcessFirst(*run), ProcessPurchaseResult::Success);
    }
    {
        auto run = NewRun();
        RunFrames(2);
        EXPECT_TRUE(run->manager.PurchasesForProcessing.empty()) << "confirmed at last";
    }
    EXPECT_EQ(steps, (std::vector<std::string>{"pay " + transaction,
                                               "record " + transaction + " com.test.gems_100", "save"}));
}

}  // namespace
}  // namespace tobrins::shop
