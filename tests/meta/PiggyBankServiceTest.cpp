/*
 * Drives the piggy bank service through its life: the AB group and config open it, collected
 * entities fill the jar, and a product id on the purchase stream empties it and pays the gems. The
 * fixture owns the user data containers, the config container and a fake store, and the service
 * works on them by reference, so a test sets up a case by writing a record and then calling the
 * service or pushing into a subject. Group, config and level must be in place before Initialize,
 * and SetLateDependencies comes after it. Results are read from the service's state, the record,
 * the log, the analytics and, for the save order, the file on the disk.
 */
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analytics/AnalyticsEventInfo.h"
#include "analytics/MiniGameEvents.h"
#include "config/PiggyBankABConfigsContainer.h"
#include "events/EventsService.h"
#include "meta/RewardsTestSupport.h"
#include "meta/piggybank/PiggyBankEvents.h"
#include "meta/piggybank/PiggyBankService.h"
#include "meta/rewards/ResourceGiver.h"
#include "platform/json/Json.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/Subject.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "userdata/AbTestData.h"
#include "userdata/PersistentData.h"
#include "userdata/PiggyBankData.h"
#include "userdata/SaverTestSupport.h"

namespace tobrins::meta::piggybank {
namespace {

using config::AbTestGroup;
using platform::numeric::BigInteger;

// Goes into the config as the product id and is also what the fake store announces as bought; a
// purchase counts for the bank when the two are equal.
constexpr const char* kBankProduct = "com.test.piggybank";

// The store side: records what the bank asked for and delivers purchases on demand.
class FakePiggyBankPurchases final : public IPiggyBankPurchases {
public:
    // Joins both ids into one string, so a single comparison checks the segment and the product
    // together, as in "everyone|com.test.piggybank".
    void TryBuy(const std::string& segmentId, const std::string& definitionId) override {
        requests.push_back(segmentId + "|" + definitionId);
    }
    // The answer contains the id it was asked for, which lets a test see that the service passed
    // on the config's product.
    std::string GetIapPrice(const std::string& definitionId) override { return "$ " + definitionId; }
    platform::reactive::Observable<std::string> PurchasedStream() const override { return purchased; }

    std::vector<std::string> requests;
    // A test pushes a product id here to play a finished purchase; subscribers run inside OnNext,
    // so results can be checked on the next line.
    platform::reactive::Subject<std::string> purchased;
};

// With the defaults the bank opens at once for a new player, whose level index 0 is level 1, and
// the jar can be bought from 50 gems and is full at 100.
config::PiggyBankConfig BankConfig(std::int32_t unlockLevel = 1, std::int32_t minimum = 50,
                                   std::int32_t maximum = 100) {
    config::PiggyBankConfig config;
    config.UnlockLevel = unlockLevel;
    config.Bonus = 20;
    config.AndroidId = kBankProduct;
    // Deliberately not a whole number of cents: the raw price stays 2.994 while the analytics
    // report 2.99.
    config.Price = 2.994f;
    config.MinimumThreshold = minimum;
    config.MaximumThreshold = maximum;
    // The two amounts differ so that the jar's value tells which mode's amount was added.
    config.GemsCountForMiningEntityInMain = 10;
    config.GemsCountForMiningEntityInEvent = 25;
    return config;
}

// Holds one service on real data containers, with the store, the level loads and the segment
// criteria under the test's control. Tests that loop over cases build their own service on the
// same containers instead.
class PiggyBankServiceTest : public userdata::test_support::SaverFixture {
protected:
    // Runs after the members below are built, so messages logged while building them cannot
    // satisfy a later check of the log.
    PiggyBankServiceTest() { log_.Clear(); }

    // Replaces the whole list, so tests of an earlier case do not linger. A name given twice keeps
    // its last group.
    void SetTests(std::vector<std::pair<std::string, AbTestGroup>> tests) {
        auto& record = global.AbTestData().ReadWrite();
        record.Tests.clear();
        for (const auto& [name, group] : tests) {
            record.Tests.insert_or_assign(name, group);
        }
    }
    // Stores a fresh copy, so the caller may go on changing its config. The service reaches the
    // container through a getter, and a config swapped in here later is seen by a service that is
    // already running.
    void SetConfig(AbTestGroup group, const config::PiggyBankConfig& config) {
        configs.insert_or_assign(group, std::make_shared<config::PiggyBankConfig>(config));
    }
    // The saved level is an index from 0, one less than the level that UnlockLevel is compared
    // with.
    void SetLevelIndex(std::int32_t level) { mode.Persistent().ReadWrite().Level = level; }

    // Group B with the given config, unlocked at once and handed the scene's objects.
    void StartUnlocked(const config::PiggyBankConfig& config = BankConfig()) {
        // The group and the config come first because Initialize decides from them whether the
        // bank opens; the late dependencies then connect the level loads and the purchases.
        SetTests({{"piggybank", AbTestGroup::B}});
        SetConfig(AbTestGroup::B, config);
        service.Initialize();
        service.SetLateDependencies({levelLoads, &giver, &purchases});
    }

    const userdata::PiggyBankData::ReadOnly& Bank() const {
        // The cast removes the const that this method puts on the member. The container itself is
        // not const, so the call is well defined.
        return const_cast<state::GlobalUserDataContainer&>(global).PiggybankData().ReadOnly();
    }

    // The piggy bank's record as it stands on the disk.
    std::optional<platform::json::Value> BankOnDisk() const {
        // Searches by file name, so the test does not depend on the folder the saver chose. A
        // missing file and one that cannot be read both give nullopt.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Root())) {
            if (entry.path().filename() == "PiggyBank.json") {
                const std::optional<std::string> text = Read(entry.path());
                return text ? std::optional(platform::json::Parse(*text)) : std::nullopt;
            }
        }
        return std::nullopt;
    }

    // Members are built from top to bottom and the later ones take references to the earlier: mode
    // uses global and both config containers, the giver uses the analytics, and the service uses
    // global and mode. Keep that order when adding or moving a member.
    state::SpecificConfigContainer modeConfigs;
    state::GlobalConfigContainer globalConfigs;
    state::GlobalUserDataContainer global{saver_, "1.0.0"};
    state::UserDataContainer mode{modeConfigs, saver_, global, globalConfigs};
    rewards::test_support::RecordingAnalytics analytics;
    analytics::MiniGameEvents miniGames{analytics};
    rewards::ResourceGiver giver{analytics, mode, global, mode,   global,   global,
                                 global,    mode, global, global, miniGames};
    config::PiggyBankABConfigsContainer configs;
    // The answer to whatever criterion a segment asks about. It is read at the moment of asking,
    // so it must be set before the jar starts.
    double criterionValue = 0;
    // Gets one entry per question, which shows how many segments were looked at.
    std::vector<config::Criteria> criteriaAsked;
    PiggyBankService service{[this] { return &configs; }, global,
                             [this](config::Criteria criteria, std::int32_t) {
                                 criteriaAsked.push_back(criteria);
                                 return criterionValue;
                             },
                             mode};
    platform::reactive::Subject<std::int32_t> levelLoads;
    FakePiggyBankPurchases purchases;
};

// The bank opens only for a group other than A that has a config; the AB test is found by a name
// holding "piggybank" in any case, the first such test deciding.
TEST_F(PiggyBankServiceTest, TheAbGroupAndItsConfigDecideWhetherTheBankOpens) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, AbTestGroup>> tests;
        PiggyBankState expected;
        const char* logged;
    };
    const std::vector<Case> cases{
        {"no test", {{"shop_prices", AbTestGroup::B}}, PiggyBankState::Locked, "Can't get AB test group"},
        {"group A",
         {{"piggybank", AbTestGroup::A}},
         PiggyBankState::Locked,
         "For group A functional is not available"},
        {"a group without a config",
         {{"piggybank", AbTestGroup::C}},
         PiggyBankState::Locked,
         "Config not found for group: C"},
        {"mixed case",
         {{"Test_PiggyBank_2025", AbTestGroup::B}},
         PiggyBankState::Collecting,
         "Start with ab group: B;"},
        {"the first of two",
         {{"PIGGYBANK_new", AbTestGroup::A}, {"piggybank", AbTestGroup::B}},
         PiggyBankState::Locked,
         "For group A functional is not available"},
    };
    // Group B alone gets a config, which is what makes group C the case without one.
    SetConfig(AbTestGroup::B, BankConfig());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two cases expect the same message about group A, so a line left from the earlier one
        // would let the later pass without logging anything.
        log_.Clear();
        // An empty record keeps the state that the previous case saved from deciding this one.
        global.PiggybankData().SetReadWrite({});
        PiggyBankService fresh{[this] { return &configs; }, global,
                               [](config::Criteria, std::int32_t) { return 0.0; }, mode};
        // Set after the service is built and before Initialize, since the groups are looked up
        // there and not in the constructor.
        SetTests(c.tests);
        fresh.Initialize();
        EXPECT_EQ(fresh.State().Value(), c.expected);
        EXPECT_TRUE(log_.Contains(c.logged));
        EXPECT_EQ(fresh.MechanicsUnlocked(), c.expected != PiggyBankState::Locked);
    }
}

// A saved bank whose player has fallen into group A is locked again at the start.
TEST_F(PiggyBankServiceTest, ASavedBankIsLockedAgainWhenThePlayerLeftTheTest) {
    // Written straight into the record to stand for a jar saved in an earlier session, before the
    // service has read it.
    global.PiggybankData().ReadWrite().State = userdata::PiggyBankState::CollectingButCanBuy;
    SetTests({{"piggybank", AbTestGroup::A}});
    service.Initialize();
    EXPECT_EQ(service.State().Value(), PiggyBankState::Locked);
    // The lock must reach the record as well as the live state, or the saved bank would still
    // count as one that can be bought.
    EXPECT_EQ(Bank().State(), userdata::PiggyBankState::Locked);
}

TEST_F(PiggyBankServiceTest, ALockedBankOpensAtTheLevelLoadThatReachesItsUnlockLevel) {
    SetTests({{"piggybank", AbTestGroup::B}});
    // Unlock level 5 is reached at index 4: index 3 is level 4 and one short, index 4 is level 5.
    SetConfig(AbTestGroup::B, BankConfig(5));
    SetLevelIndex(3);
    service.Initialize();
    service.SetLateDependencies({levelLoads, &giver, &purchases});
    EXPECT_EQ(service.State().Value(), PiggyBankState::Locked);
    levelLoads.OnNext(3);
    EXPECT_EQ(service.State().Value(), PiggyBankState::Locked);
    // The record and the event carry the same index, so the test holds whichever of the two the
    // service reads.
    SetLevelIndex(4);
    levelLoads.OnNext(4);
    EXPECT_EQ(service.State().Value(), PiggyBankState::Collecting);
    // The new jar takes the config's thresholds and amounts.
    EXPECT_EQ(Bank().MinimumThreshold(), 50);
    EXPECT_EQ(Bank().MaximumThreshold(), 100);
    EXPECT_EQ(Bank().GemsCountForMiningEntityInMain(), 10);
    EXPECT_EQ(Bank().CurrentValue(), 0);
}

// Each collected entity adds the mode's amount; the thresholds move the state, the full jar takes
// no more, and the bank-full message comes once per jar.
TEST_F(PiggyBankServiceTest, CollectingFillsTheJarUpToItsCapacity) {
    struct Case {
        const char* name;
        std::int32_t current;
        bool eventMode;
        std::int32_t adds;
        std::int32_t expectedValue;
        PiggyBankState expectedState;
        int filledMessages;
    };
    // The main game adds 10 and the event 25. So 40 + 10 = 50 already meets the minimum, 95 + 10 =
    // 105 is cut to 100, and 2 * 25 = 50 in the event. With three adds from 95 the first fills the
    // jar and the other two change nothing and send no second message.
    const std::vector<Case> cases{
        {"below the minimum", 20, false, 1, 30, PiggyBankState::Collecting, 0},
        {"reaching the minimum", 40, false, 1, 50, PiggyBankState::CollectingButCanBuy, 0},
        {"past the maximum", 95, false, 1, 100, PiggyBankState::Filled, 1},
        {"collecting on when full", 95, false, 3, 100, PiggyBankState::Filled, 1},
        {"the event's amount", 0, true, 2, 50, PiggyBankState::CollectingButCanBuy, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The event id is static and outlives the service, so a case must not inherit the one left
        // by the case before it.
        events::EventsService::SetCurrentEventId("Main");
        global.PiggybankData().SetReadWrite({});
        PiggyBankService fresh{[this] { return &configs; }, global,
                               [](config::Criteria, std::int32_t) { return 0.0; }, mode};
        SetTests({{"piggybank", AbTestGroup::B}});
        SetConfig(AbTestGroup::B, BankConfig());
        fresh.Initialize();
        ASSERT_EQ(fresh.State().Value(), PiggyBankState::Collecting);
        // Has to follow Initialize, because opening the bank starts a new jar and sets its value.
        global.PiggybankData().ReadWrite().CurrentValue = c.current;
        int filled = 0;
        auto subscription = fresh.PiggyBankFilledSendMessageStream().Subscribe(
            [&filled](const platform::reactive::Unit&) { ++filled; });
        if (c.eventMode) {
            events::EventsService::SetCurrentEventId("Event1");
        }
        for (std::int32_t i = 0; i < c.adds; ++i) {
            fresh.TryAddGems();
        }
        EXPECT_EQ(Bank().CurrentValue(), c.expectedValue);
        EXPECT_EQ(fresh.State().Value(), c.expectedState);
        // The service and the record have separate enums, compared here by number, so their
        // enumerators must keep the same values.
        EXPECT_EQ(Bank().State(), static_cast<userdata::PiggyBankState>(c.expectedState));
        EXPECT_EQ(filled, c.filledMessages);
        // The callback holds a reference to a local of this pass, so it is cut off before that
        // local goes away.
        subscription.Dispose();
    }
    // Puts the static id back for the tests that run later in the same process.
    events::EventsService::SetCurrentEventId("Main");
}

TEST_F(PiggyBankServiceTest, TheFirstMatchingSegmentGivesTheNewJarItsStartGems) {
    // The minimum of 25 lies below the 30 start gems, so the new jar can be bought without a
    // single entity collected.
    config::PiggyBankConfig config = BankConfig(1, 25, 100);
    // A count of 3 falls outside "[0-1)" and inside "[1+", so "payers" wins with 30 gems.
    // "also_payers" would match too, and its 60 would show up if the walk went on or the last
    // match won.
    config.SegmentedContent = {{"non_payers", {config::Criteria::PaymentsCountByDays, 30, "[0-1)"}, {0}},
                               {"payers", {config::Criteria::PaymentsCountByDays, 30, "[1+"}, {30}},
                               {"also_payers", {config::Criteria::PaymentsCountByDays, 30, "[1+"}, {60}}};
    criterionValue = 3;
    StartUnlocked(config);
    EXPECT_EQ(Bank().SegmentId(), std::optional<std::string>("payers"));
    EXPECT_EQ(Bank().CurrentValue(), 30);
    EXPECT_EQ(Bank().InitialGemCountForAnalytics(), 30);
    EXPECT_EQ(service.State().Value(), PiggyBankState::CollectingButCanBuy);
    EXPECT_EQ(criteriaAsked.size(), 2u) << "the walk stops at the first match";
}

TEST_F(PiggyBankServiceTest, NoMatchingSegmentStartsAnEmptyJarWithoutASegment) {
    config::PiggyBankConfig config = BankConfig();
    // The criterion answers 0 here, which "[1+" does not take, so the jar starts with nothing and
    // stays below the minimum of 50.
    config.SegmentedContent = {{"payers", {config::Criteria::PaymentsCountByDays, 30, "[1+"}, {30}}};
    StartUnlocked(config);
    EXPECT_EQ(Bank().SegmentId(), std::optional<std::string>(""));
    EXPECT_EQ(Bank().CurrentValue(), 0);
    EXPECT_EQ(service.State().Value(), PiggyBankState::Collecting);
}

TEST_F(PiggyBankServiceTest, APurchaseIsAskedForOnlyOnceTheJarCanBeBought) {
    config::PiggyBankConfig config = BankConfig();
    // "[0+" takes the criterion's 0, so the jar has a segment whose id can be recognised in the
    // request.
    config.SegmentedContent = {{"everyone", {config::Criteria::PaymentsCountByDays, 30, "[0+"}, {0}}};
    StartUnlocked(config);
    service.TryBuyPiggyBank();
    EXPECT_TRUE(purchases.requests.empty()) << "below the minimum";
    // Writing the value does not move the state; the add does, by bringing 45 to 55 and past the
    // minimum of 50.
    global.PiggybankData().ReadWrite().CurrentValue = 45;
    service.TryAddGems();
    ASSERT_TRUE(service.CanBuy());
    service.TryBuyPiggyBank();
    EXPECT_EQ(purchases.requests, std::vector<std::string>{std::string("everyone|") + kBankProduct});
    EXPECT_EQ(service.GetIapPrice(), std::string("$ ") + kBankProduct);
    EXPECT_EQ(service.Bonus(), 20);
    EXPECT_FLOAT_EQ(service.GetConfigPrice(), 2.994f);
}

TEST_F(PiggyBankServiceTest, WithoutAConfigThereIsNoPriceBonusProductOrPurchase) {
    SetTests({{"piggybank", AbTestGroup::B}});
    service.Initialize();
    // The store is connected, so the purchase that never arrives is held back by the absent config
    // and not by an absent store.
    service.SetLateDependencies({levelLoads, &giver, &purchases});
    EXPECT_EQ(service.Bonus(), 0);
    EXPECT_EQ(service.GetConfigPrice(), 0.0f);
    EXPECT_EQ(service.DefinitionId(), "");
    service.TryBuyPiggyBank();
    EXPECT_TRUE(purchases.requests.empty());
    EXPECT_TRUE(log_.Contains("TryBuyPiggyBank Config not found"));
}

// The bought jar pays exactly its gems, counts the purchase and starts anew; all of it is on the
// disk before anyone hears of the purchase, so a kill from then on pays nothing twice.
TEST_F(PiggyBankServiceTest, ABoughtJarPaysItsGemsOnceAndIsSavedBeforeItIsAnnounced) {
    StartUnlocked();
    global.PiggybankData().ReadWrite().CurrentValue = 120 - 10;
    service.TryAddGems();  // capped at the jar's 100
    // Above the maximum of 100 on purpose: the payout of 120 shows that the gems in the record are
    // paid, not the jar's capacity.
    global.PiggybankData().ReadWrite().CurrentValue = 120;
    const BigInteger gemsBefore = global.HardResource().ReadOnly().Value();
    std::vector<std::string> heard;
    std::optional<platform::json::Value> onDiskWhenBought;
    // The disk is read inside the callback because only there does it prove the order; a read
    // after OnNext would also find a save made later than the announcement.
    auto bought = service.PiggyBankBought().Subscribe([&](const platform::reactive::Unit&) {
        heard.push_back("bought");
        onDiskWhenBought = BankOnDisk();
    });
    auto after = service.PiggyBankAfterBought().Subscribe(
        [&](const platform::reactive::Unit&) { heard.push_back("after"); });

    purchases.purchased.OnNext(kBankProduct);

    EXPECT_EQ(global.HardResource().ReadOnly().Value(), gemsBefore + BigInteger(120));
    EXPECT_EQ(analytics.Last("hard_get", "source"), "piggyBank");
    EXPECT_EQ(Bank().PurchaseCountForAnalytics(), 1);
    EXPECT_EQ(Bank().CurrentValue(), 0);
    EXPECT_EQ(service.State().Value(), PiggyBankState::Collecting);
    EXPECT_EQ((std::vector<std::string>{"bought", "after"}), heard);
    // Stops the test before the optional is dereferenced below.
    ASSERT_TRUE(onDiskWhenBought.has_value()) << "the record is written before the announcement";
    EXPECT_EQ(onDiskWhenBought->Find("currentValue")->AsInt64(), 0);
    EXPECT_EQ(onDiskWhenBought->Find("purchaseCountForAnalytics")->AsInt64(), 1);
    // The state is stored as a number, and 1 is Collecting, the state the service shows above.
    EXPECT_EQ(onDiskWhenBought->Find("state")->AsInt64(), 1);
    // Both callbacks refer to locals of this test, while the service belongs to the fixture and
    // lives longer.
    bought.Dispose();
    after.Dispose();
}

TEST_F(PiggyBankServiceTest, APurchaseOfAnotherProductLeavesTheJarAsItIs) {
    StartUnlocked();
    global.PiggybankData().ReadWrite().CurrentValue = 60;
    const BigInteger gemsBefore = global.HardResource().ReadOnly().Value();
    int bought = 0;
    auto subscription =
        service.PiggyBankBought().Subscribe([&bought](const platform::reactive::Unit&) { ++bought; });
    purchases.purchased.OnNext("com.test.gems_pack");
    EXPECT_EQ(global.HardResource().ReadOnly().Value(), gemsBefore);
    EXPECT_EQ(Bank().CurrentValue(), 60);
    EXPECT_EQ(Bank().PurchaseCountForAnalytics(), 0);
    EXPECT_EQ(bought, 0);
    // The ignored product is named in the log, so a purchase meant for something else leaves a
    // trace.
    EXPECT_TRUE(log_.Contains("com.test.gems_pack"));
    subscription.Dispose();
}

// A scene that ended takes its subscriptions with it: the next scene's purchase pays once.
TEST_F(PiggyBankServiceTest, EachSceneStartSubscribesThePurchasesAnew) {
    StartUnlocked();
    FakePiggyBankPurchases nextScene;
    // The second call must drop the subscriptions of the first; if they were kept, the purchase
    // from the old store below would already be counted.
    service.SetLateDependencies({levelLoads, &giver, &nextScene});
    global.PiggybankData().ReadWrite().CurrentValue = 70;
    purchases.purchased.OnNext(kBankProduct);
    EXPECT_EQ(Bank().PurchaseCountForAnalytics(), 0) << "the old scene's processor is no longer heard";
    nextScene.purchased.OnNext(kBankProduct);
    EXPECT_EQ(Bank().PurchaseCountForAnalytics(), 1);
}

TEST_F(PiggyBankServiceTest, ABankBuiltWithoutItsRecordsStaysLocked) {
    // Built without a config getter, records or store: the calls below must return without
    // touching them and leave the bank locked.
    PiggyBankService locked;
    locked.Initialize();
    locked.TryAddGems();
    locked.TryBuyPiggyBank();
    EXPECT_EQ(locked.State().Value(), PiggyBankState::Locked);
    EXPECT_FALSE(locked.MechanicsUnlocked());
}

// The popup's opening and closing both report the jar as it stands; the price is in cents, a half
// cent going to the even one, and 0 while no variant applies.
TEST_F(PiggyBankServiceTest, ThePopupsOpeningAndClosingReportTheJarAsItStands) {
    struct Case {
        float price;
        bool configured;
        const char* reported;
    };
    // In cents, 2.994 is 299.4 and goes to 299; 2.125 is 212.5 and goes to the even 212; 2.375 is
    // 237.5 and goes to the even 238. Both halves are exact in binary, so they are true ties. The
    // case without a config must stay first, because nothing takes a config away once it is set.
    const std::vector<Case> cases{
        {4.99f, false, "0.0"}, {2.994f, true, "2.99"}, {2.125f, true, "2.12"}, {2.375f, true, "2.38"}};
    bool started = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        config::PiggyBankConfig config = BankConfig();
        config.Price = c.price;
        if (c.configured && !started) {
            StartUnlocked(config);
            started = true;
        } else if (c.configured) {
            // The running service is not started again: it looks the config up when the price is
            // asked for.
            SetConfig(AbTestGroup::B, config);
        }
        // The five values all differ, so a field reported under the wrong key changes the text
        // compared below.
        auto& bank = global.PiggybankData().ReadWrite();
        bank.CurrentValue = 64;
        bank.MinimumThreshold = 50;
        bank.MaximumThreshold = 100;
        bank.PurchaseCountForAnalytics = 3;
        bank.InitialGemCountForAnalytics = 12;
        // Drops the events of the case before, so that exactly the opening and the closing are
        // counted.
        analytics.events.clear();
        PiggyBankEvents events(analytics, global, service);
        events.PiggyBankPopupOpened();
        events.PiggyBankPopupClosed();

        ASSERT_EQ(analytics.events.size(), 2u);
        // Compared as text, so the order of the keys matters too. The id is the purchase count,
        // value and value2 are the thresholds, and amount is what the jar started with.
        const std::string values = std::string(R"({"amount_current":64,"price":)") + c.reported +
                                   R"(,"id":3,"value":50,"value2":100,"amount":12})";
        EXPECT_EQ(analytics.events[0].Name, "piggy_open");
        EXPECT_EQ(analytics.events[1].Name, "piggy_close");
        for (const analytics::AnalyticsEventInfo& event : analytics.events) {
            EXPECT_EQ(event.ToString(), values) << event.Name;
            EXPECT_EQ(event.AnalyticsToSend, analytics::AnalyticsEventInfo::AllAnalytics());
        }
        EXPECT_EQ(Bank().CurrentValue(), 64) << "reporting changes nothing";
    }
}

}  // namespace
}  // namespace tobrins::meta::piggybank
