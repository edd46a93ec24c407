/*
 * Drives a chain controller through its public calls and through hand-fed streams of seconds and
 * triggers, then checks the links it offers, the rewards it pays and the record it leaves. The
 * harness owns the configs, the record and the clock, and its callbacks write what the controller
 * asks for into plain vectors and counters that the tests compare. A test fills in rows and links
 * first, then calls Start, which hands the rows to the configs and builds the controller, then
 * Trigger, which may launch a chain. After that it takes links, moves the clock and ticks, or
 * delivers a purchase. Destroying the controller and calling Start again over the same record
 * plays the part of a restart.
 */
#include "promotions/PromotionChainsController.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/GlobalSerializerSettings.h"
#include "common/ServerTime.h"
#include "platform/json/Json.h"
#include "platform/log/LogLevel.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/Subject.h"
#include "platform/task/TaskCompletionSource.h"
#include "promotions/PromotionControllerTestSupport.h"
#include "promotions/PromotionSegmentationController.h"
#include "userdata/DetachedUserDataProxy.h"

namespace tobrins::promotions {
namespace {

using common::PromotionTriggerType;
using platform::log::LogLevel;
using platform::reactive::Unit;
using Price = ChainContentItemPriceType;

// The harness clock starts here, so a chain launched at once with the default duration of 3600
// ends at ChainT0 + 3600.
constexpr std::int64_t ChainT0 = 1'700'000'000;

// A chain controller over an in-memory record on a fixed clock; rewards and ads wait on sources the
// test completes.
class ChainHarness {
public:
    // The time source is static, so the harness built last supplies the time to every controller.
    // A test that builds a second harness must therefore be done with the fixture's own clock by
    // then.
    ChainHarness() {
        common::ServerTime::SetCurrentUtcSource([this] { return now_; });
    }
    // The time source and the controller's callbacks capture this, so a copy would leave them
    // reading and writing the first object.
    ChainHarness(const ChainHarness&) = delete;
    ChainHarness& operator=(const ChainHarness&) = delete;
    // The controller goes first, while the clock and the streams it was built on still exist. The
    // time source is then cleared because its lambda points into this object.
    virtual ~ChainHarness() {
        controller_.reset();
        common::ServerTime::SetCurrentUtcSource({});
    }

    // A chain row with a segment naming its content.
    PromotionParametersConfig& AddChain(const std::string& id, const std::string& contentId,
                                        PromotionTriggerType trigger = PromotionTriggerType::Level) {
        // The row is returned by reference so that a test can adjust it, but only changes made
        // before Start hands rows_ to the configs are sure to count.
        auto& row = rows_[id];
        row.Id = id;
        row.Type = PromotionType::Chain;
        row.Trigger = trigger;
        row.TimerDuration = 3600;
        PromotionSegmentationConfig segment;
        segment.PromotionContentId = contentId;
        configs_.PromotionsSegmentationConfig[id] = {segment};
        return row;
    }
    // Links of the given numbers and prices, each with one gem reward of its number times ten.
    void AddLinks(const std::string& contentId, const std::vector<std::pair<std::int32_t, Price>>& links) {
        // The number is the key under which a link is stored, so a list may leave gaps, and a
        // repeated number replaces the earlier link.
        for (const auto& [number, price] : links) {
            PromotionChainContentItemsConfig link;
            link.PriceType = price;
            // Only a Real link gets a store id. Link 1 becomes "store.1", which is the product
            // PurchaseOf must name to pay for it.
            link.AndroidId = price == Price::Real ? "store." + std::to_string(number) : "";
            config::ContentConfig reward;
            reward.RewardType = config::UniversalRewardType::Gem;
            // Amounts differ by link, so the entries of paid_ tell which links were paid: "10" is
            // link 1 and "20" is link 2.
            reward.Amount = std::to_string(number * 10);
            link.Items.push_back(reward);
            configs_.PromotionChainContentConfig[contentId].insert_or_assign(number, link);
        }
    }

    // Rows must be in the configs before the controller is built. A test that restarts resets
    // controller_ beforehand, so that the old controller and the new one do not both listen to the
    // same streams.
    void Start() {
        configs_.SetAllPromotionsParameters(rows_);
        configs_.DistributePromotionsParameters();
        PromotionChainsController::Sources sources;
        sources.SecondPassed = seconds_.AsObservable();
        sources.PromotionTriggers = triggers_.AsObservable();
        sources.RegistrationAndLevelTriggers = registration_.AsObservable();
        sources.NewLevelShowed = newLevel_.AsObservable();
        // Keeps the name of the group asked for, so a test can check which tutorial the controller
        // consults.
        sources.TutorialStep = [this](const std::string& group) {
            tutorialGroup_ = group;
            return tutorialStep_;
        };
        sources.IsMainMode = [this] { return mainMode_; };
        sources.WillEventBeOverSoon = [this] { return eventEndsSoon_; };
        sources.ShowInfoPopup = [this](const std::string& text, const std::string&) {
            infoPopups_.push_back(text);
        };
        sources.ShowRewardedAd = [this] { return ad_.Task(); };
        sources.StartPurchase = [this](const std::string& promotion, const std::string& content,
                                       const std::string& product) {
            purchases_.push_back(promotion + "/" + content + "/" + product);
        };
        // Counts the calls. Links made by AddLinks have one reward each, so for them the count
        // equals the number of links whose amounts were worked out.
        sources.EvaluateAmount = [this](const std::string& formula) {
            ++evaluations_;
            return platform::numeric::BigInteger::Parse(formula);
        };
        // An empty result is still a present one, which is enough for a test to see that a roll
        // was stored.
        sources.RollChest = [](const std::string&) {
            return std::optional<config::ChestRewards>(config::ChestRewards{});
        };
        // The payment is noted when the call is made, not when it completes. Without a source in
        // reward_ the task is already finished and a take runs to its end inside the call; with
        // one, the take hangs until the test completes it.
        sources.GiveReward = [this](const PromotionContentData& reward, bool) {
            paid_.push_back(reward.RewardAmount.ToString());
            return reward_ ? reward_->Task() : platform::task::Task<>::FromResult();
        };
        sources.MarkPromotionShown = [this] { ++shownMarks_; };
        sources.ClearNextItemPresented = [this] { ++presentedCleared_; };
        controller_ = std::make_unique<PromotionChainsController>(
            [](const std::vector<std::string>&) { return false; }, configs_, data_, segmentation_, sources);
        controller_->Initialize();
        // Subscribed after Initialize, so events_ holds nothing that is sent out during it. All
        // three streams write into one list, which lets tests check the order between them.
        subscriptions_.Add(
            controller_->FinishedStream().Subscribe([this] { events_.push_back("finished"); }));
        subscriptions_.Add(controller_->NextLinkAvailableStream().Subscribe(
            [this](std::int32_t index) { events_.push_back("next " + std::to_string(index)); }));
        subscriptions_.Add(controller_->ActivatedStream().Subscribe(
            [this](const auto& ids) { events_.push_back("activated " + ids.first + "/" + ids.second); }));
    }

    void Trigger(PromotionTriggerType type = PromotionTriggerType::Level) {
        triggers_.OnNext(test_support::Pair(type));
    }
    std::vector<std::int32_t> WindowNumbers() const {
        std::vector<std::int32_t> numbers;
        for (const auto& link : controller_->GetAllRemainingLinks()) {
            numbers.push_back(link.Number);
        }
        return numbers;
    }
    ChainLinkPurchase PurchaseOf(const std::string& product) const {
        return ChainLinkPurchase{"chain", "chain_content", product, "$0.99", 0};
    }

    std::int64_t now_ = ChainT0;
    // The highest possible value counts as past any tutorial step, so the tutorial holds back a
    // launch only in the test that lowers it.
    std::int64_t tutorialStep_ = std::numeric_limits<std::int64_t>::max();
    std::string tutorialGroup_;
    bool mainMode_ = true;
    bool eventEndsSoon_ = false;
    PromotionModeConfigs configs_;
    PromotionsParametersConfig rows_;
    // Belongs to the harness and not to the controller, so it survives controller_.reset() and the
    // next controller picks up the running chain from it.
    userdata::DetachedUserDataProxy<ChainPromotionData> data_;
    userdata::DetachedUserDataProxy<PromotionSegmentationData> segmentationData_;
    // Declared after the two members it is built from, since members are constructed in order of
    // declaration. The predicate accepts any criteria, so a segment is never refused for them.
    PromotionSegmentationController segmentation_{segmentationData_, configs_,
                                                  [](const CriteriaArray&) { return true; }};
    platform::reactive::Subject<Unit> seconds_;
    platform::reactive::Subject<PromotionTriggerPair> triggers_;
    platform::reactive::Subject<RegistrationTriggerPair> registration_;
    platform::reactive::Subject<std::int32_t> newLevel_;
    platform::task::TaskCompletionSource<bool> ad_;
    // Empty means rewards finish at once. A test fills it to hold a take open.
    std::optional<platform::task::TaskCompletionSource<>> reward_;
    std::vector<std::string> infoPopups_;
    std::vector<std::string> purchases_;
    std::vector<std::string> paid_;
    std::vector<std::string> events_;
    std::int32_t evaluations_ = 0;
    std::int32_t shownMarks_ = 0;
    std::int32_t presentedCleared_ = 0;
    platform::reactive::CompositeDisposable subscriptions_;
    std::unique_ptr<PromotionChainsController> controller_;
};

// The harness is a base so that tests can use its fields directly. Its members are public so that
// a test can also build separate harnesses, for example one for each case in a table.
class PromotionChainsControllerTest : public ::testing::Test, protected ChainHarness {};

TEST_F(PromotionChainsControllerTest, LaunchesWithTheSavedWindowOfTenLinksAndMovesItOnEachTake) {
    AddChain("chain", "chain_content");
    std::vector<std::pair<std::int32_t, Price>> links;
    for (std::int32_t number = 1; number <= 25; ++number) {
        links.emplace_back(number, Price::Free);
    }
    AddLinks("chain_content", links);
    Start();
    Trigger();

    ASSERT_TRUE(controller_->IsActive());
    // The notice carries an index counted from 0, while links are numbered from 1: "next 0"
    // announces link 1.
    EXPECT_EQ(events_, (std::vector<std::string>{"activated chain/chain_content", "next 0"}));
    EXPECT_EQ(WindowNumbers(), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // Later links cost nothing until they join the window.
    EXPECT_EQ(evaluations_, 10);
    EXPECT_EQ(controller_->EndPromotionTime(), ChainT0 + 3600);

    controller_->TryBuyCurrentReward();
    EXPECT_EQ(paid_, (std::vector<std::string>{"10"}));
    EXPECT_EQ(controller_->CurrentIndex(), 1);
    // Taking link 1 removes it from the front and lets link 11 in at the back. Only the newcomer
    // is evaluated, which brings the count from 10 to 11.
    EXPECT_EQ(WindowNumbers(), (std::vector<std::int32_t>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(evaluations_, 11);
    EXPECT_EQ(events_.back(), "next 1");
    EXPECT_EQ(presentedCleared_, 1);
    // The record round-trips through its file form.
    const auto& settings = common::GlobalSerializerSettings::Default();
    const std::string saved = platform::json::ToJson(data_.ReadOnly().Data(), settings);
    EXPECT_NE(saved.find("\"currentContentData\""), std::string::npos);
    EXPECT_NE(saved.find("\"Free\""), std::string::npos);
    // Filled from the text alone, so the equality below fails if a field that differs from its
    // default is lost on the way.
    ChainPromotionData loaded;
    platform::json::PopulateObject(std::string_view(saved), loaded, settings);
    EXPECT_TRUE(loaded == data_.ReadOnly().Data());
}

TEST_F(PromotionChainsControllerTest, AGapInTheLinkNumbersEndsTheChainAfterTheLastConsecutiveLink) {
    // A duration of 0 makes the chain infinite. Its end time is then just its start, ChainT0 + 0,
    // and must not be read as a deadline.
    AddChain("chain", "chain_content").TimerDuration = 0;
    AddLinks("chain_content", {{1, Price::Free}, {2, Price::Free}, {4, Price::Free}});
    Start();
    Trigger();
    ASSERT_TRUE(controller_->IsInfinite());
    EXPECT_EQ(controller_->EndPromotionTime(), ChainT0);
    // Link 4 is configured but never reached, because there is no link 3 to lead to it.
    EXPECT_EQ(WindowNumbers(), (std::vector<std::int32_t>{1, 2}));

    controller_->TryBuyCurrentReward();
    controller_->TryBuyCurrentReward();
    EXPECT_FALSE(controller_->IsActive());
    EXPECT_EQ(paid_, (std::vector<std::string>{"10", "20"}));
    // The last link's next-link notice comes before the end.
    EXPECT_EQ(events_.back(), "finished");
    // Index 2 lies one past the last link, so a listener must expect a "next" notice for which no
    // link exists.
    EXPECT_EQ(events_[events_.size() - 2], "next 2");
    // The history stores the time of the end. The clock has not moved in this test, so that equals
    // the start.
    EXPECT_EQ(data_.ReadOnly().History().at("chain"), (std::vector<std::int64_t>{ChainT0}));
    // A start date of 0 is what the record holds once no chain is running.
    EXPECT_EQ(data_.ReadOnly().StartDate(), 0);
}

TEST_F(PromotionChainsControllerTest, LaunchRulesOfRepeatAndFirstStartDelays) {
    struct Case {
        const char* name;
        std::int64_t repeat;
        std::int64_t firstDelay;
        bool otherEndedBefore;  // "other" ended at T0 - 100
        bool ranBefore;         // this chain ended at T0 - 100
        // The row itself always has the Level trigger from AddChain, so Time stands for a trigger
        // that is not its own.
        PromotionTriggerType trigger;
        bool launches;
    };
    // Both limits are inclusive. With an end 100 seconds ago, a pause or delay of 100 launches and
    // one of 101 does not.
    const Case cases[] = {
        {"never ran, no delay, empty history", 0, 0, false, false, PromotionTriggerType::Level, true},
        {"never ran, a delay and an empty history never starts", 0, 10, false, false,
         PromotionTriggerType::Level, false},
        {"never ran, delay passed since another chain ended", 0, 100, true, false,
         PromotionTriggerType::Level, true},
        {"never ran, delay not yet passed", 0, 101, true, false, PromotionTriggerType::Level, false},
        {"ran once with repeat 0 runs no more", 0, 0, false, true, PromotionTriggerType::Level, false},
        {"repeat pause passed", 100, 0, false, true, PromotionTriggerType::Level, true},
        {"repeat pause one second short", 101, 0, false, true, PromotionTriggerType::Level, false},
        {"a repeat may start on a time trigger", 100, 0, false, true, PromotionTriggerType::Time, true},
        {"a first run needs its own trigger", 100, 0, false, false, PromotionTriggerType::Time, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new harness for each case keeps the history of one case out of the next.
        ChainHarness h;
        auto& row = h.AddChain("chain", "chain_content");
        row.AfterHowManySecondsToRepeat = c.repeat;
        row.DelaySecondsBeforeFirstStart = c.firstDelay;
        h.AddLinks("chain_content", {{1, Price::Free}});
        if (c.otherEndedBefore) {
            // The delay counts from the latest entry. Counted from ChainT0 - 500, the case with a
            // delay of 101 would launch, and it must not.
            h.data_.ReadWrite().History["other"] = {ChainT0 - 500, ChainT0 - 100};
        }
        if (c.ranBefore) {
            h.data_.ReadWrite().History["chain"] = {ChainT0 - 100};
        }
        h.Start();
        h.Trigger(c.trigger);
        EXPECT_EQ(h.controller_->IsActive(), c.launches);
    }
}

TEST_F(PromotionChainsControllerTest, TheMainGameWaitsForTheTimeSpeedUpTutorialAndEventModesDoNot) {
    AddChain("chain", "chain_content");
    AddLinks("chain_content", {{1, Price::Free}});
    // Below the step the controller requires, so the trigger in the main game is turned down.
    tutorialStep_ = 2;
    Start();
    Trigger();
    EXPECT_FALSE(controller_->IsActive());
    EXPECT_EQ(tutorialGroup_, "Tutorial 10 Time Speed Up");
    // The mode is asked for again on a later trigger, so switching it takes effect without a new
    // controller.
    mainMode_ = false;
    Trigger();
    EXPECT_TRUE(controller_->IsActive());
}

TEST_F(PromotionChainsControllerTest, OfTwoMatchingChainsTheFirstInConfigOrderRuns) {
    AddChain("first", "chain_content");
    AddChain("second", "other_content");
    AddLinks("chain_content", {{1, Price::Free}});
    AddLinks("other_content", {{1, Price::Free}});
    Start();
    // Both rows answer this one trigger, and the record names a single running promotion, so one
    // of them has to win.
    Trigger();
    EXPECT_EQ(data_.ReadOnly().PromotionId(), "first");
}

TEST_F(PromotionChainsControllerTest, EndsOnTheFirstTickAtItsEndTime) {
    AddChain("chain", "chain_content");
    AddLinks("chain_content", {{1, Price::Free}, {2, Price::Free}});
    Start();
    Trigger();
    now_ = ChainT0 + 3599;
    seconds_.OnNext(Unit{});
    EXPECT_TRUE(controller_->IsActive());
    // The end second itself already counts as over: at 3599 the chain still runs, at 3600 it ends.
    // The clock alone ends nothing here; the tick does the check.
    now_ = ChainT0 + 3600;
    seconds_.OnNext(Unit{});
    EXPECT_FALSE(controller_->IsActive());
    EXPECT_TRUE(controller_->GetAllRemainingLinks().empty());
    // With no chain running the link number is -1 and the list is empty, so callers need not test
    // IsActive first.
    EXPECT_EQ(controller_->GetCurrentLinkNumber(), -1);
}

TEST_F(PromotionChainsControllerTest, ARestartedTimedChainEndsOnItsFirstTickWhenItsTimeRanOutMeanwhile) {
    AddChain("chain", "chain_content");
    AddLinks("chain_content", {{1, Price::Free}});
    Start();
    Trigger();
    controller_.reset();
    now_ = ChainT0 + 10'000;
    Start();
    // Resumed from the record without a trigger. Although 10000 seconds exceed the duration of
    // 3600, the chain still reads as active until a tick compares the times.
    EXPECT_TRUE(controller_->IsActive());
    seconds_.OnNext(Unit{});
    EXPECT_FALSE(controller_->IsActive());
}

TEST_F(PromotionChainsControllerTest, ARealLinkIsPaidOnlyForTheRunningChainsCurrentLinkAndItsStoreId) {
    AddChain("chain", "chain_content");
    AddLinks("chain_content", {{1, Price::Real}, {2, Price::Real}});
    Start();
    Trigger();
    // For a Real link this only starts the purchase. The index stays at 0 and nothing is paid
    // until DeliverPurchase accepts the result.
    controller_->TryBuyCurrentReward();
    EXPECT_EQ(purchases_, (std::vector<std::string>{"chain/chain_content/store.1"}));
    EXPECT_EQ(controller_->CurrentIndex(), 0);

    platform::log::ScopedLogCapture logs;
    struct Case {
        const char* name;
        ChainLinkPurchase purchase;
    };
    // Each case differs from the valid purchase in one of the three ids, so each id is shown to be
    // checked by itself.
    const Case refused[] = {
        {"another product", PurchaseOf("store.2")},
        {"another promotion", {"other", "chain_content", "store.1", "", 0}},
        {"another content", {"chain", "other_content", "store.1", "", 0}},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(controller_->DeliverPurchase(c.purchase));
    }
    EXPECT_TRUE(paid_.empty());
    EXPECT_TRUE(
        logs.Contains("PromotionChainsController> OnPromotionPurchased issue Number: 1", LogLevel::Error));

    std::vector<ChainLinkPurchase> bought;
    subscriptions_.Add(
        controller_->BoughtStream().Subscribe([&bought](const auto& p) { bought.push_back(p); }));
    std::vector<std::string> prices;
    subscriptions_.Add(controller_->ChainLinkGivenStream().Subscribe(
        [&prices](const auto& given) { prices.push_back(given.second); }));
    EXPECT_TRUE(controller_->DeliverPurchase(PurchaseOf("store.1")));
    EXPECT_EQ(paid_, (std::vector<std::string>{"10"}));
    ASSERT_EQ(bought.size(), 1U);
    // PurchaseOf passes 0 as its only number, so the 1 comes from the controller, which fills in
    // the link it paid.
    EXPECT_EQ(bought[0].Number, 1);
    // The price text is taken from the delivered purchase and passed on unchanged.
    EXPECT_EQ(prices, (std::vector<std::string>{"$0.99"}));
    // Delivered again (the store repeats itself): the chain has moved on, so nothing is paid twice.
    EXPECT_FALSE(controller_->DeliverPurchase(PurchaseOf("store.1")));
    EXPECT_EQ(paid_.size(), 1U);
}

TEST_F(PromotionChainsControllerTest, ALateLinkPurchaseIsPaidWhileItsChainRunsAndRefusedOnceItEnded) {
    AddChain("chain", "chain_content");
    AddLinks("chain_content", {{1, Price::Real}, {2, Price::Free}});
    Start();
    Trigger();
    controller_->TryBuyCurrentReward();
    // The store answers late, after a restart, but before the end.
    controller_.reset();
    // 3000 seconds is still inside the duration of 3600, so the resumed chain is running and link
    // 1 is still current.
    now_ = ChainT0 + 3000;
    Start();
    EXPECT_TRUE(controller_->DeliverPurchase(PurchaseOf("store.1")));
    EXPECT_EQ(controller_->GetCurrentLinkNumber(), 2);

    // From here the new harness supplies the time, and the fixture's controller is not used again.
    ChainHarness ended;
    ended.AddChain("chain", "chain_content");
    ended.AddLinks("chain_content", {{1, Price::Real}, {2, Price::Free}});
    ended.Start();
    ended.Trigger();
    ended.controller_->TryBuyCurrentReward();
    ended.now_ = ChainT0 + 4000;
    // The tick is needed: it ends the chain, after which there is no current link for the purchase
    // to match.
    ended.seconds_.OnNext(Unit{});
    EXPECT_FALSE(ended.controller_->DeliverPurchase(ended.PurchaseOf("store.1")));
    EXPECT_TRUE(ended.paid_.empty());
}

TEST_F(PromotionChainsControllerTest, ASecondTakeWhileOneIsBeingPaidIsIgnored) {
    AddChain("chain", "chain_content");
    AddLinks("chain_content", {{1, Price::Free}, {2, Price::Free}, {3, Price::Free}});
    // Holds the first reward open. Without it the first take would be finished before the second
    // began, and both would be paid.
    reward_.emplace();
    Start();
    Trigger();
    std::int32_t before = 0;
    subscriptions_.Add(controller_->BeforeRewardsGivingStream().Subscribe([&before] { ++before; }));
    controller_->TryBuyCurrentReward();
    EXPECT_TRUE(controller_->IsGivingRewards());
    controller_->TryBuyCurrentReward();
    EXPECT_EQ(paid_.size(), 1U);
    EXPECT_EQ(before, 1);
    // The index has already moved on although the reward is still pending, so a moved index does
    // not mean that payment is complete.
    EXPECT_EQ(controller_->CurrentIndex(), 1);

    // The rest of the take runs inside this call, so the checks below need no waiting.
    reward_->TrySetResult();
    EXPECT_FALSE(controller_->IsGivingRewards());
    EXPECT_EQ(events_.back(), "next 1");
    // Later rewards finish at once again, so the next take completes within its call.
    reward_.reset();
    controller_->TryBuyCurrentReward();
    EXPECT_EQ(paid_, (std::vector<std::string>{"10", "20"}));
}

TEST_F(PromotionChainsControllerTest, AnAdLinkIsTakenOnlyWhenTheAdWasWatched) {
    for (const bool watched : {false, true}) {
        SCOPED_TRACE(watched ? "watched" : "no fill");
        ChainHarness h;
        h.AddChain("chain", "chain_content");
        h.AddLinks("chain_content", {{1, Price::Ads}, {2, Price::Free}});
        h.Start();
        h.Trigger();
        h.controller_->TryBuyCurrentReward();
        // The ad has been asked for but has no result yet, so nothing may be paid.
        EXPECT_TRUE(h.paid_.empty());
        h.ad_.TrySetResult(watched);
        // An unwatched ad leaves link 1 current and unpaid; a watched one pays it and moves to
        // link 2.
        EXPECT_EQ(h.controller_->GetCurrentLinkNumber(), watched ? 2 : 1);
        EXPECT_EQ(h.paid_.size(), watched ? 1U : 0U);
    }
}

TEST_F(PromotionChainsControllerTest, ARealLinkNearALiveEventsEndShowsTheInfoPopupAndBuysNothing) {
    AddChain("chain", "chain_content");
    AddLinks("chain_content", {{1, Price::Real}});
    // Set before the trigger: the chain launches in event mode, and the nearing end of the event
    // blocks the purchase, not the launch.
    mainMode_ = false;
    eventEndsSoon_ = true;
    Start();
    Trigger();
    controller_->TryBuyCurrentReward();
    EXPECT_EQ(infoPopups_, (std::vector<std::string>{"ShopPopup_WillEventBeOverSoon"}));
    EXPECT_TRUE(purchases_.empty());
}

TEST_F(PromotionChainsControllerTest, MissingContentOrSegmentLogsAndStartsNothing) {
    platform::log::ScopedLogCapture logs;
    // AddLinks is left out on purpose: the row and its segment are found, but the content they
    // name has no links.
    AddChain("chain", "missing_content");
    Start();
    Trigger();
    EXPECT_FALSE(controller_->IsActive());
    EXPECT_TRUE(logs.Contains("Content for chain with id missing_content not found", LogLevel::Error));

    ChainHarness noSegment;
    noSegment.AddChain("chain", "chain_content");
    // AddChain always adds a segment, so it has to be removed again before Start. The links exist
    // here, which leaves the segment as the only thing lacking.
    noSegment.configs_.PromotionsSegmentationConfig.clear();
    noSegment.Start();
    noSegment.Trigger();
    EXPECT_FALSE(noSegment.controller_->IsActive());
    EXPECT_TRUE(logs.Contains("PromotionChainsController> Content not found: NoResult", LogLevel::Error));
}

TEST_F(PromotionChainsControllerTest, ShownPopupSetsTheFlagsAndChestsKeepTheirRolledContents) {
    AddChain("chain", "chain_content");
    // Built by hand because AddLinks makes gem rewards only.
    PromotionChainContentItemsConfig link;
    config::ContentConfig chest;
    chest.RewardType = config::UniversalRewardType::Chest;
    chest.RewardQueryId = "wooden_chest";
    chest.Amount = "1";
    link.Items.push_back(chest);
    configs_.PromotionChainContentConfig["chain_content"].insert_or_assign(1, link);
    Start();
    Trigger();
    ASSERT_EQ(controller_->GetAllRemainingLinks().size(), 1U);
    // The chest is rolled by the time its link is in the window, before anyone takes it, so the
    // contents can be shown in advance.
    EXPECT_TRUE(controller_->GetAllRemainingLinks()[0].Items[0].ChestRewards.has_value());
    controller_->HandlePromotionShown();
    EXPECT_EQ(shownMarks_, 1);
}

}  // namespace
}  // namespace tobrins::promotions
