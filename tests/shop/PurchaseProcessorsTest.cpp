/*
 * Checks both halves of a store purchase: starting it and handling it once it is paid. TryBuy
 * passes a request to a recording starter and holds a blackout, which is lifted by a timeout, a
 * pause, a refusal or disposal. ProcessPurchase later receives the paid purchase, and its boolean
 * answer tells whether the purchase was accepted. The processors in a test share one starter, one
 * pause event and one blackout counter, so the counter shows how many locks are held at a time.
 */
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "adventure/AdventureProgressData.h"
#include "adventure/IAdventureProgressProvider.h"
#include "config/ConesPremiumConfig.h"
#include "meta/rewards/ResourceGiver.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Event.h"
#include "platform/task/FrameLoopFixture.h"
#include "shop/AdventurePurchaseProcessor.h"
#include "shop/ChainPromotionPurchaseProcessor.h"
#include "shop/ConesPremiumPurchaseProcessor.h"
#include "shop/DelayedRewardsPromotionPurchaseProcessor.h"
#include "shop/IPurchaseStarter.h"
#include "shop/JettonsShopPurchaseProcessor.h"
#include "shop/MultiContentPromotionPurchaseProcessor.h"
#include "shop/PiggyBankPurchaseProcessor.h"
#include "shop/PurchaseScreenLock.h"
#include "shop/RubyPromotionPurchaseProcessor.h"
#include "shop/support/CountingBlackout.h"
#include "shop/support/RecordingHardGiver.h"
#include "shop/support/RecordingStarter.h"
#include "userdata/ConesUserData.h"
#include "userdata/DetachedUserDataProxy.h"
#include "userdata/ResourceGiverData.h"

namespace tobrins::shop {
namespace {

using testing::CountingBlackout;
using testing::RecordingStarter;
using Start = RecordingStarter::Start;

// Builds on the frame loop fixture, so the lock's time limit is reached by running frames and not
// by waiting.
class PurchaseLockTest : public platform::task::FrameLoopFixture {
protected:
    // Runs frames of 0.1 s until the time has passed. The small tolerance absorbs rounding: ten
    // additions of 0.1 give slightly less than 1.0, and without it Seconds(1) would run an
    // eleventh frame. Seconds(0) runs none.
    void Seconds(double seconds) {
        for (double passed = 0; passed < seconds - 1e-9; passed += 0.1) {
            RunFrame(0.1);
        }
    }

public:
    // Public for the cases of the tables, which reach the fixture by reference.
    CountingBlackout blackout;
    platform::reactive::Event<bool> pause;
    RecordingStarter starter;
};

// Each case holds one lock beside a blackout owned by someone else, so the count goes from 2 to 1
// and must not reach 0, whichever events follow.
TEST_F(PurchaseLockTest, LiftsOnceByWhicheverComesFirstAndLeavesOtherHoldersBlackedOut) {
    struct Case {
        const char* name;
        std::function<void(PurchaseLockTest&)> before;
        // 3.4 means the lock is still held after 3.4 s and gone 0.2 s later, so the time limit
        // lies between 3.4 and 3.6 s. 0 means that before() itself lifts it, without a frame being
        // run.
        double heldAfter;  // seconds the lock still holds after before()
    };
    const std::vector<Case> cases{
        {"time runs out", [](PurchaseLockTest&) {}, 3.4},
        {"paused by the store dialog", [](PurchaseLockTest& t) { t.pause.Invoke(true); }, 0},
        {"resumed only", [](PurchaseLockTest& t) { t.pause.Invoke(false); }, 3.4},
        {"store refused the start", [](PurchaseLockTest& t) { t.starter.fail(); }, 0},
        {"refused, then paused",
         [](PurchaseLockTest& t) {
             t.starter.fail();
             t.pause.Invoke(true);
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Assigning a new value resets the counters but keeps the object, which the processor
        // below is given by reference.
        blackout = CountingBlackout{};
        blackout.Register();  // another feature's blackout
        {
            PiggyBankPurchaseProcessor processor(starter, pause, blackout);
            processor.TryBuy("segment", "com.piggy");
            EXPECT_EQ(blackout.count, 2);
            EXPECT_TRUE(blackout.waiting);
            c.before(*this);
            Seconds(c.heldAfter);
            // This is checked before the extra 0.2 s, so it catches both a lock lifted too early
            // and one that should have gone at once.
            EXPECT_EQ(blackout.count, c.heldAfter > 0 ? 2 : 1);
            Seconds(0.2);
            EXPECT_EQ(blackout.count, 1);
            EXPECT_FALSE(blackout.waiting);
            // Whatever else arrives later lifts nothing more.
            Seconds(4);
            // By now the lock has ended, and the time limit, a pause and a refusal all come once
            // more. A second lift would take away the other holder's blackout and bring the count
            // to 0.
            pause.Invoke(true);
            starter.fail();
            EXPECT_EQ(blackout.count, 1);
            // The count alone could hide an extra pair of register and unregister calls, so the
            // number of lifts is checked as well.
            EXPECT_EQ(blackout.unregisters, 1);
        }
    }
}

// Disposal has to do two things: lift the lock straight away, and cut the processor off from
// whatever the starter, the clock or the pause event report later.
TEST_F(PurchaseLockTest, DisposedProcessorLiftsItsLockAndIgnoresALateFailure) {
    blackout.Register();
    auto processor = std::make_unique<JettonsShopPurchaseProcessor>(starter, pause, blackout);
    processor->TryBuy("jettons_1", "content", "com.jettons");
    processor->Dispose();
    // Destroys the processor before the refusal arrives, so a callback that still used it would
    // reach a dead object. This is why it is held by a pointer and not as a local.
    processor.reset();
    EXPECT_EQ(blackout.count, 1);
    starter.fail();
    Seconds(4);
    pause.Invoke(true);
    EXPECT_EQ(blackout.count, 1);
    EXPECT_EQ(blackout.unregisters, 1);
}

// Pins the name and product type that each processor hands to the starter, both when it registers
// and when it starts a purchase.
TEST_F(PurchaseLockTest, ProcessorsStartUnderTheirNameAndKind) {
    PiggyBankPurchaseProcessor piggy(starter, pause, blackout);
    ChainPromotionPurchaseProcessor chain(starter, pause, blackout);
    DelayedRewardsPromotionPurchaseProcessor delayed(starter, pause, blackout);
    MultiContentPromotionPurchaseProcessor multi(starter, pause, blackout);
    RubyPromotionPurchaseProcessor ruby(starter, pause, blackout);
    JettonsShopPurchaseProcessor jettons(starter, pause, blackout);
    AdventurePurchaseProcessor adventure(starter, pause, blackout);
    // The names are expected in the order of this list, which differs from the order of
    // construction above. That shows registration happening in Initialize and not in the
    // constructor.
    for (AbstractPurchaseProcessor* processor : std::vector<AbstractPurchaseProcessor*>{
             &jettons, &piggy, &chain, &delayed, &ruby, &multi, &adventure}) {
        processor->Initialize();
    }
    piggy.TryBuy("seg_b", "com.piggy");
    chain.TryBuy("chain_1", "c1", "com.chain");
    delayed.TryBuy("delayed_1", "c2", "com.delayed");
    multi.TryBuy("multi_1", "c3", "com.multi");
    ruby.TryBuy("ruby_1", "c4", "com.ruby");
    jettons.TryBuy("jettons_1", "c5", "com.jettons");
    adventure.TryBuy("pass", "com.pass");

    using common::ProductType;
    EXPECT_EQ(
        starter.registered,
        (std::vector<std::string>{"JettonsShop", "PiggyBank", "ChainPromotion", "DelayedRewardsPromotion",
                                  "RubyPromotionPurchaseProcessor", "MultiContentPromotion", "Adventure"}));
    // Each start holds an id, a content id, a store id and the product type with the processor's
    // name. The piggy bank uses its own name as id and its segment as content, while the adventure
    // leaves the content empty.
    EXPECT_EQ(starter.starts,
              (std::vector<Start>{
                  {"PiggyBank", "seg_b", "com.piggy", {ProductType::PiggyBank, "PiggyBank"}},
                  {"chain_1", "c1", "com.chain", {ProductType::ChainPromotion, "ChainPromotion"}},
                  {"delayed_1", "c2", "com.delayed", {ProductType::Promotion, "DelayedRewardsPromotion"}},
                  {"multi_1", "c3", "com.multi", {ProductType::Promotion, "MultiContentPromotion"}},
                  {"ruby_1", "c4", "com.ruby", {ProductType::Promotion, "RubyPromotionPurchaseProcessor"}},
                  {"jettons_1", "c5", "com.jettons", {ProductType::Jetton, "JettonsShop"}},
                  {"pass", "", "com.pass", {ProductType::Adventure, "Adventure"}},
              }));
    EXPECT_EQ(piggy.GetIapPrice("com.piggy"), "$com.piggy");
    // Each of the seven processors holds a lock of its own, and after 3.6 s all of them have run
    // out.
    EXPECT_EQ(blackout.count, 7);
    Seconds(3.6);
    EXPECT_EQ(blackout.count, 0);
}

// The transaction id is the same each time, so two results built from the same id and content
// compare equal. The expectations below rely on that.
PurchaseInfo Paid(std::string id, std::string contentId = "") {
    PurchaseInfo info;
    info.Id = std::move(id);
    info.ContentId = std::move(contentId);
    info.Product.TransactionId = "tx-1";
    return info;
}

// The adventure's progress record in memory, counting its forced saves.
class PendingPassesRecord final : public adventure::IAdventureProgressProvider,
                                  public userdata::IUserDataProxy<adventure::AdventureProgressData> {
public:
    // The record acts as provider and proxy at once. Reads and writes go on to the detached proxy,
    // while save calls end here, where the forced ones can be counted.
    userdata::IUserDataProxy<adventure::AdventureProgressData>& AdventureProgress() override { return *this; }
    adventure::AdventureProgressData& ReadWrite() override { return proxy.ReadWrite(); }
    void SetReadWrite(adventure::AdventureProgressData record) override {
        proxy.SetReadWrite(std::move(record));
    }
    const adventure::AdventureProgressData::ReadOnly& ReadOnly() const override { return proxy.ReadOnly(); }
    // Does nothing, so an ordinary save request cannot be mistaken for the forced one a test looks
    // for.
    void RequestSave() override {}
    void ForceSave() override { ++saves; }
    void ForceIsDirty() override {}

    userdata::DetachedUserDataProxy<adventure::AdventureProgressData> proxy;
    int saves = 0;
};

// Takes the result of a task that has to be complete already, as no frames are run here. It uses
// EXPECT because ASSERT cannot be used in a function that returns a value.
bool Await(platform::task::Task<bool> task) {
    EXPECT_TRUE(task.IsCompleted());
    return task.GetResult();
}

TEST_F(PurchaseLockTest, PaidPurchasesReachTheirFeature) {
    RubyPromotionPurchaseProcessor ruby(starter, pause, blackout);
    AdventurePurchaseProcessor adventure(starter, pause, blackout);
    std::vector<PromotionPurchase> promotions;
    platform::reactive::CompositeDisposable subscriptions;
    subscriptions.Add(ruby.PurchasedStream().Subscribe(
        [&promotions](const PromotionPurchase& purchase) { promotions.push_back(purchase); }));

    // The ruby pass is handed the purchase with its promotion and content named, and publishes what it took.
    EXPECT_FALSE(Await(ruby.ProcessPurchase(Paid("ruby_1", "c4"))));
    std::vector<PromotionPurchase> delivered;
    // The deliverer's answer becomes the result of ProcessPurchase. It is called for c5 and c4
    // alike but accepts just c4, so one purchase reaches the stream.
    ruby.SetDeliverer([&delivered](const PromotionPurchase& purchase) {
        delivered.push_back(purchase);
        return purchase.ContentId == "c4";
    });
    EXPECT_FALSE(Await(ruby.ProcessPurchase(Paid("ruby_1", "c5"))));
    EXPECT_TRUE(Await(ruby.ProcessPurchase(Paid("ruby_1", "c4"))));
    EXPECT_EQ(delivered, (std::vector<PromotionPurchase>{{Paid("ruby_1", "c5"), "ruby_1", "c5"},
                                                         {Paid("ruby_1", "c4"), "ruby_1", "c4"}}));
    ASSERT_EQ(promotions.size(), 1U);
    EXPECT_EQ(promotions[0], (PromotionPurchase{Paid("ruby_1", "c4"), "ruby_1", "c4"}));

    // A default PurchaseInfo is the value for "no pass waiting", and PurchaseHandled returns the
    // property to it.
    EXPECT_EQ(adventure.PurchaseProperty().Value(), PurchaseInfo{});
    EXPECT_TRUE(Await(adventure.ProcessPurchase(Paid("pass"))));
    EXPECT_EQ(adventure.PurchaseProperty().Value(), Paid("pass"));
    // The adventure sees the waiting pass when it subscribes, and the clearing once it is handled.
    std::vector<std::string> passIds;
    subscriptions.Add(
        adventure.PurchasedPassIds().Subscribe([&passIds](const std::string& id) { passIds.push_back(id); }));
    adventure.PurchaseHandled();
    EXPECT_EQ(adventure.PurchaseProperty().Value(), PurchaseInfo{});
    // "pass" was bought before the subscription and is delivered on subscribing. The empty string
    // is the clearing.
    EXPECT_EQ(passIds, (std::vector<std::string>{"pass", ""}));

    // A pass the adventure does not know is declined, so the store keeps it unconfirmed.
    adventure.SetPassCheck([](const std::string& id) { return id == "pass"; });
    EXPECT_FALSE(Await(adventure.ProcessPurchase(Paid("retired_pass"))));
    EXPECT_EQ(passIds, (std::vector<std::string>{"pass", ""}));
    EXPECT_TRUE(Await(adventure.ProcessPurchase(Paid("pass"))));
    EXPECT_EQ(passIds, (std::vector<std::string>{"pass", "", "pass"}));

    // With the adventure's record, a paid pass is noted there (once) and saved before the store is told.
    PendingPassesRecord record;
    adventure.SetPendingPasses(&record);
    EXPECT_TRUE(Await(adventure.ProcessPurchase(Paid("pass"))));
    EXPECT_TRUE(Await(adventure.ProcessPurchase(Paid("pass"))));
    // Two purchases of the same pass leave a single entry, but each of them forces a save, so a
    // repeat is written out as well.
    EXPECT_EQ(record.proxy.ReadOnly().PendingPremiumPasses(), std::vector<std::string>{"pass"});
    EXPECT_EQ(record.saves, 2);
    // passIds is declared after the subscriptions and would be destroyed before them, so they are
    // ended here while it still exists.
    subscriptions.Dispose();
}

// Without a deliverer a paid purchase is declined. With one, the deliverer's answer is returned,
// and a purchase it refuses is not published.
TEST_F(PurchaseLockTest, APromotionProcessorAnswersWhatItsFeatureDelivered) {
    ChainPromotionPurchaseProcessor chain(starter, pause, blackout);
    MultiContentPromotionPurchaseProcessor multi(starter, pause, blackout);
    std::vector<PurchaseInfo> published;
    platform::reactive::CompositeDisposable subscriptions;
    subscriptions.Add(chain.PurchasedStream().Subscribe(
        [&published](const PurchaseInfo& info) { published.push_back(info); }));
    // No feature to pay it: nothing is confirmed.
    EXPECT_FALSE(Await(chain.ProcessPurchase(Paid("chain_1", "c1"))));
    EXPECT_FALSE(Await(multi.ProcessPurchase(Paid("multi_1", "c3"))));

    std::vector<std::string> seen;
    const auto deliverOnly = [&seen](std::string accepted) {
        // The accepted id is copied into the returned function, because the parameter is gone once
        // deliverOnly returns. The list is shared by reference, so both processors write to the
        // same one.
        return [&seen, accepted](const PurchaseInfo& info) {
            seen.push_back(info.Id + "/" + info.ContentId);
            return info.ContentId == accepted;
        };
    };
    chain.SetDeliverer(deliverOnly("c1"));
    multi.SetDeliverer(deliverOnly("c3"));
    EXPECT_FALSE(Await(chain.ProcessPurchase(Paid("chain_1", "other"))));
    EXPECT_TRUE(Await(chain.ProcessPurchase(Paid("chain_1", "c1"))));
    EXPECT_TRUE(Await(multi.ProcessPurchase(Paid("multi_1", "c3"))));
    // "chain_1/other" was offered and refused, which is why it appears here but not among the
    // published ones. The two purchases processed before a deliverer was set left no trace.
    EXPECT_EQ(seen, (std::vector<std::string>{"chain_1/other", "chain_1/c1", "multi_1/c3"}));
    // Only the delivered one reaches the save points.
    ASSERT_EQ(published.size(), 1U);
    EXPECT_EQ(published[0].ContentId, "c1");
    subscriptions.Dispose();
}

// The processor is declared last because it is given references to the config, the user data and
// the giver. The tests change the running line between calls and expect the next call to notice.
class ConesPremiumTest : public PurchaseLockTest {
protected:
    ConesPremiumTest() {
        config::ConesPremiumConfig premium;
        premium.StoreID = "com.cones.premium";
        premium.HardAmount = 250;
        premiums.insert_or_assign("premium_1", premium);
        cones.ReadWrite().CurrentLine.Line = "line_1";
    }

    config::ConesPremiumConfigs premiums;
    userdata::DetachedUserDataProxy<userdata::ConesUserData> cones;
    testing::RecordingHardGiver giver;
    ConesPremiumPurchaseProcessor processor{starter, pause, blackout, premiums, cones, giver};
};

TEST_F(ConesPremiumTest, StartsOnlyWithItsConfigAndARunningLine) {
    // Each of the two refusals lacks a single condition: first the config is unknown while a line
    // runs, then the config is known but the line is empty. Neither reaches the starter or takes a
    // blackout.
    processor.TryBuy("premium_unknown");
    cones.ReadWrite().CurrentLine.Line.clear();
    processor.TryBuy("premium_1");
    EXPECT_TRUE(starter.starts.empty());
    EXPECT_EQ(blackout.count, 0);

    cones.ReadWrite().CurrentLine.Line = "line_1";
    processor.TryBuy("premium_1");
    // TryBuy gets just the config key, so the store id in the start must come from the config's
    // StoreID.
    EXPECT_EQ(starter.starts,
              (std::vector<Start>{
                  {"premium_1", "", "com.cones.premium", {common::ProductType::ConesPremium, "Cones"}}}));
    EXPECT_EQ(blackout.count, 1);
}

// The conditions are checked again when the paid purchase arrives, since the config or the line
// may have gone since the start. A declined purchase gives no gems, leaves the line unmarked and
// publishes nothing.
TEST_F(ConesPremiumTest, PaysGemsAndMarksTheLineOrDeclinesWhenItsConfigOrLineIsGone) {
    std::vector<std::string> published;
    platform::reactive::CompositeDisposable subscriptions;
    subscriptions.Add(processor.PurchasedStream().Subscribe(
        [&published](const PurchaseInfo& info) { published.push_back(info.Id); }));

    EXPECT_FALSE(Await(processor.ProcessPurchase(Paid("premium_unknown"))));
    cones.ReadWrite().CurrentLine.Line.clear();
    EXPECT_FALSE(Await(processor.ProcessPurchase(Paid("premium_1"))));
    EXPECT_TRUE(giver.given.empty());
    EXPECT_TRUE(published.empty());
    EXPECT_EQ(cones.ReadOnly().Line().Premium, "");

    cones.ReadWrite().CurrentLine.Line = "line_1";
    EXPECT_TRUE(Await(processor.ProcessPurchase(Paid("premium_1"))));
    // The 250 comes from HardAmount in the config. The single entry also shows that the two
    // declined attempts paid nothing.
    EXPECT_EQ(giver.given, (std::vector<std::string>{"250 conesPremium"}));
    // The line is marked with the config key and not with the store id.
    EXPECT_EQ(cones.ReadOnly().Line().Premium, "premium_1");
    EXPECT_EQ(published, (std::vector<std::string>{"premium_1"}));
    subscriptions.Dispose();
}

}  // namespace
}  // namespace tobrins::shop
