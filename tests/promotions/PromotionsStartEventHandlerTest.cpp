/*
 * Checks how game events become trigger pairs that the promotion logic can match against configs.
 * The fixture feeds the handler through subjects, records and small callbacks, and collects what
 * comes out of its three streams: ordinary, registration and mega triggers. A test sends one
 * event, checks which pair types came and in which order, then asks a pair's trigger whether it
 * fits a config. The records outlive the handler, so Start() can imitate a new scene that
 * continues from saved counts. Level indexes in events and records start at 0, while configs count
 * levels from 1.
 */
#include "promotions/PromotionsStartEventHandler.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/ServerTime.h"
#include "field/Shaft.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/Subject.h"
#include "promotions/IMegaPromotionTrigger.h"
#include "promotions/IPromotionTriggerWithLevel.h"
#include "promotions/IShaftAutomateInabilitySource.h"
#include "promotions/MegaPromotionConfig.h"
#include "promotions/PromotionParametersConfig.h"
#include "userdata/DetachedUserDataProxy.h"

namespace tobrins::promotions {
namespace {

using common::PromotionTriggerType;
using common::ShaftType;
using platform::numeric::BigInteger;
using platform::reactive::Subject;
using platform::reactive::Unit;
using Types = std::vector<PromotionTriggerType>;

// The clock stands still at this value, so registration age and end times can be written as
// offsets from it.
constexpr std::int64_t ClockNow = 1'700'000'000;

// Stands in for the lookup of what a shaft lacks: it returns a prepared answer, returns nothing,
// or throws, and remembers the questions it was asked.
class FakeShaftInability final : public IShaftAutomateInabilitySource {
public:
    // The question is noted before a possible throw, so a failing lookup is recorded too. The list
    // is mutable because the interface method is const.
    std::optional<Inability> FindInability(ShaftType type, std::int32_t levelIndex) const override {
        asked.emplace_back(type, levelIndex);
        if (fails) {
            throw std::runtime_error("broken requirements");
        }
        return answer;
    }

    std::optional<Inability> answer;
    bool fails = false;
    mutable std::vector<std::pair<ShaftType, std::int32_t>> asked;
};

// Takes the level as configs count it, so a player at index 4 is matched by LevelConfig(5).
PromotionParametersConfig LevelConfig(std::int32_t level) {
    PromotionParametersConfig config;
    config.LevelToActivate = level;
    return config;
}

// A player at level index 4 in the main mode, registered a day ago, ads on, no tutorial, the level
// loaded and no window open.
class PromotionsStartEventHandlerTest : public ::testing::Test {
protected:
    // The records are filled before Start(), so the handler finds level index 4 and the
    // registration date from its construction on.
    PromotionsStartEventHandlerTest() {
        common::ServerTime::SetCurrentUtcSource([] { return ClockNow; });
        persistent_.ReadWrite().Level = 4;
        firstEnter_.ReadWrite().RegistrationDate = ClockNow - 86400;
        Start();
    }
    // Ends the subscriptions that write into the fixture's lists first, then the handler, and
    // gives the clock back only when the handler is gone.
    ~PromotionsStartEventHandlerTest() override {
        subscriptions_.Clear();
        handler_.reset();
        common::ServerTime::SetCurrentUtcSource({});
    }

    // A new scene over the same records.
    void Start() {
        // The old handler must be gone before the new one is built. With two of them listening to
        // the same subjects, one event would be sent twice and counted twice in the shared
        // records.
        subscriptions_.Clear();
        handler_.reset();
        // The streams and sources are matched by position, and several have the same type, such as
        // the three integer subjects. Swapping two of those would still compile and send the wrong
        // events.
        handler_ = std::make_unique<PromotionsStartEventHandler>(
            PromotionsStartEventHandler::Records{promotions_, persistent_, firstEnter_, noAds_, vip_},
            inability_,
            PromotionsStartEventHandler::Streams{firstEnterStream_, newLevel_, zoneUnlocked_, workerAssigned_,
                                                 popupHiding_, adsDisabled_, giftEnded_, second_},
            PromotionsStartEventHandler::Sources{[this] { return levelLoaded_; },
                                                 [this] { return noClosableWindow_; },
                                                 [this] { return tutorial_; }, [this] { return mainMode_; },
                                                 [](const field::Shaft& shaft) { return shaft.Type(); }});
        // Forgets the pairs of the former scene. The registration and mega lists are kept until
        // Clear() is called.
        pairs_.clear();
        handler_->PromotionTriggersStream()
            .Subscribe([this](const PromotionTriggerPair& pair) { pairs_.push_back(pair); })
            .AddTo(subscriptions_);
        handler_->RegistrationAndLevelTriggerStream()
            .Subscribe([this](const RegistrationTriggerPair& pair) { registration_.push_back(pair); })
            .AddTo(subscriptions_);
        handler_->MegaPromotionTriggersStream()
            .Subscribe([this](const MegaPromotionTriggerPair& pair) { mega_.push_back(pair); })
            .AddTo(subscriptions_);
        // Runs after the three subscriptions, so a pair sent during initialisation would not be
        // missed.
        handler_->Initialize();
    }

    // Keeps the sending order, which the tests compare as well as the types themselves.
    Types TypesSent() const {
        Types types;
        for (const auto& pair : pairs_) {
            types.push_back(pair.first);
        }
        return types;
    }
    // Searches from the newest pair back, since one type can be sent several times. If none is
    // found, the test is marked as failed without stopping, and a static pair keeps the returned
    // reference valid.
    const PromotionTriggerPair& Last(PromotionTriggerType type) const {
        for (auto pair = pairs_.rbegin(); pair != pairs_.rend(); ++pair) {
            if (pair->first == type) {
                return *pair;
            }
        }
        ADD_FAILURE() << "no pair of type " << static_cast<int>(type);
        static const PromotionTriggerPair none;
        return none;
    }
    // Empties only what the test has collected, so the next checks see just the pairs sent
    // afterwards. The handler and the records are untouched.
    void Clear() {
        pairs_.clear();
        registration_.clear();
        mega_.clear();
    }
    const PromotionsEventData& EventData() const { return promotions_.ReadOnly().PromotionsEventData(); }

    // These five records are the saved state. They belong to the fixture and not to the handler,
    // so their contents carry over when Start() builds a new one.
    userdata::DetachedUserDataProxy<PromotionsData> promotions_;
    userdata::DetachedUserDataProxy<userdata::PersistentData> persistent_;
    userdata::DetachedUserDataProxy<userdata::FirstEnterData> firstEnter_;
    userdata::DetachedUserDataProxy<userdata::NoAdsData> noAds_;
    userdata::DetachedUserDataProxy<userdata::VIPSubscriptionData> vip_;
    FakeShaftInability inability_;
    Subject<std::int32_t> firstEnterStream_;
    Subject<std::int32_t> newLevel_;
    Subject<std::int32_t> zoneUnlocked_;
    Subject<Unit> workerAssigned_;
    Subject<ShaftType> popupHiding_;
    Subject<bool> adsDisabled_;
    Subject<std::string> giftEnded_;
    Subject<Unit> second_;
    // The callbacks read these flags when asked, so a test can change them without building a new
    // handler.
    bool levelLoaded_ = true;
    bool noClosableWindow_ = true;
    bool tutorial_ = false;
    bool mainMode_ = true;
    std::unique_ptr<PromotionsStartEventHandler> handler_;
    std::vector<PromotionTriggerPair> pairs_;
    std::vector<RegistrationTriggerPair> registration_;
    std::vector<MegaPromotionTriggerPair> mega_;
    platform::reactive::CompositeDisposable subscriptions_;
};

TEST_F(PromotionsStartEventHandlerTest, AShownLevelSendsItsPassPairsByNumberThenATimeStep) {
    // Showing a level produces two groups in a fixed order: five pairs for the level itself, from
    // Level to Zone, and then the three pairs of a time step. The same step adds one registration
    // pair and one mega pair.
    newLevel_.OnNext(4);
    EXPECT_EQ(TypesSent(),
              (Types{PromotionTriggerType::Level, PromotionTriggerType::LevelRange,
                     PromotionTriggerType::LevelWithDivisor, PromotionTriggerType::LevelWithoutNoAds,
                     PromotionTriggerType::Zone, PromotionTriggerType::Time,
                     PromotionTriggerType::PermanentNoAdsStateByRegistrationAndLevels,
                     PromotionTriggerType::AllNoAdsStateByRegistrationAndLevels}));
    EXPECT_EQ(registration_.size(), 1U);
    EXPECT_EQ(mega_.size(), 1U);
    // Level index 4 is the config's level 5; the zone pair of a level show is zone 0.
    EXPECT_TRUE(Last(PromotionTriggerType::Level).second->IsTriggered(LevelConfig(5)));
    EXPECT_FALSE(Last(PromotionTriggerType::Level).second->IsTriggered(LevelConfig(4)));
    // The zone number keeps its default here, and that default fits the zone 0 pair.
    PromotionParametersConfig zone = LevelConfig(5);
    EXPECT_TRUE(Last(PromotionTriggerType::Zone).second->IsTriggered(zone));
    // The mark is stored under the config's level number, 5 for index 4. False means the level was
    // shown but no work has started on it yet.
    EXPECT_EQ(EventData().HasFirstWorkOnLevel.at(5), false);

    // A zone unlocked on the level carries its number with the level's.
    Clear();
    // Unlocking a zone sends this one pair only: no level pairs and no time step follow.
    zoneUnlocked_.OnNext(2);
    ASSERT_EQ(TypesSent(), Types{PromotionTriggerType::Zone});
    zone.ZoneToActivate = 2;
    EXPECT_TRUE(pairs_.front().second->IsTriggered(zone));
}

TEST_F(PromotionsStartEventHandlerTest, OnlyTheFirstEntryIntoTheModeSendsTheFirstLevelsPairs) {
    // Index 3 is not the first level of the mode, so the event is ignored completely. Only index 0
    // sends anything.
    firstEnterStream_.OnNext(3);
    EXPECT_TRUE(pairs_.empty());
    firstEnterStream_.OnNext(0);
    ASSERT_EQ(pairs_.size(), 5U);
    // The pair fits level 1 although the player's record says index 4: the level comes from the
    // event, not from the record.
    EXPECT_TRUE(pairs_.front().second->IsTriggered(LevelConfig(1)));
    EXPECT_TRUE(registration_.empty()) << "no time step on the first entry";
    EXPECT_EQ(EventData().HasFirstWorkOnLevel.at(1), false);
}

TEST_F(PromotionsStartEventHandlerTest, TheTimeStepWaitsForTheLevelWindowsTutorialAndMode) {
    struct Case {
        const char* name;
        bool levelLoaded;
        bool noClosableWindow;
        bool tutorial;
        bool mainMode;
        std::size_t standard;
        std::size_t registration;
        std::size_t mega;
    };
    // The count of 3 stands for the time pair and the two no-ads pairs. A level that is not loaded
    // or an open closable window stops everything. A tutorial stops everything in an event, but in
    // the main mode it holds back only the registration pair.
    const std::vector<Case> cases{
        {"free to run", true, true, false, true, 3, 1, 1},
        {"level not loaded", false, true, false, true, 0, 0, 0},
        {"a closable window open", true, false, false, true, 0, 0, 0},
        {"tutorial in the main mode", true, true, true, true, 3, 0, 1},
        {"tutorial in an event", true, true, true, false, 0, 0, 0},
        {"an event without tutorial", true, true, false, false, 3, 1, 1},
    };
    for (const Case& row : cases) {
        levelLoaded_ = row.levelLoaded;
        noClosableWindow_ = row.noClosableWindow;
        tutorial_ = row.tutorial;
        mainMode_ = row.mainMode;
        // All rows share one handler, so the pairs of the previous row have to go before the next
        // second is sent.
        Clear();
        second_.OnNext();
        EXPECT_EQ(pairs_.size(), row.standard) << row.name;
        EXPECT_EQ(registration_.size(), row.registration) << row.name;
        EXPECT_EQ(mega_.size(), row.mega) << row.name;
    }
}

TEST_F(PromotionsStartEventHandlerTest, LongLivedTriggersFollowTheLevelAndNoAdsPairsTheAdsState) {
    second_.OnNext();
    ASSERT_EQ(registration_.size(), 1U);
    ASSERT_EQ(mega_.size(), 1U);
    // Keeps the triggers themselves, not copies, so the test can later see whether the handler
    // sends the same objects again.
    const auto registration = registration_.front().second;
    const auto mega = mega_.front().second;
    const auto permanent = Last(PromotionTriggerType::PermanentNoAdsStateByRegistrationAndLevels).second;
    const auto all = Last(PromotionTriggerType::AllNoAdsStateByRegistrationAndLevels).second;

    // Fits config level 6, which is index 5, and a registration less than 172800 seconds ago. The
    // player registered 86400 seconds ago, so the level alone decides at first.
    PromotionParametersConfig atLevel6;
    atLevel6.LevelRangeString = "[6]";
    atLevel6.TimeSinceRegistration = "[0-172800)";
    MegaPromotionConfig megaAt6;
    megaAt6.StartLevel = 6;
    // Ends one second after the fixed clock, so the mega offer is still running and its start
    // level is what holds it back.
    megaAt6.EndTimestamp = ClockNow + 1;
    EXPECT_FALSE(registration->IsTriggered(atLevel6));
    EXPECT_FALSE(mega->IsTriggered(megaAt6));

    // The same objects come again, now at the new level; the no-ads pairs are built anew.
    persistent_.ReadWrite().Level = 5;
    // The record was moved to index 5 before the event is sent, so the handler and its long-lived
    // triggers agree on the level.
    Clear();
    newLevel_.OnNext(5);
    EXPECT_EQ(registration_.front().second, registration);
    EXPECT_EQ(mega_.front().second, mega);
    // These objects were obtained at index 4 and fitted nothing then. They fit now because they
    // follow the level instead of keeping the one they were first sent with.
    EXPECT_TRUE(registration->IsTriggered(atLevel6));
    EXPECT_TRUE(mega->IsTriggered(megaAt6));
    EXPECT_NE(Last(PromotionTriggerType::PermanentNoAdsStateByRegistrationAndLevels).second, permanent);
    EXPECT_TRUE(
        Last(PromotionTriggerType::PermanentNoAdsStateByRegistrationAndLevels).second->IsTriggered(atLevel6));

    // Unchanged from second to second until the ads state changes.
    const auto rebuilt = Last(PromotionTriggerType::AllNoAdsStateByRegistrationAndLevels).second;
    Clear();
    second_.OnNext();
    // Compares pointers: a passing second sends the stored pair again and does not build a new
    // one.
    EXPECT_EQ(Last(PromotionTriggerType::AllNoAdsStateByRegistrationAndLevels).second, rebuilt);
    // The record changes first and the event follows, so the pairs built in response already see
    // the new ads state.
    noAds_.ReadWrite().AdsDisabledEndTimeLocal = ClockNow + 1000;
    adsDisabled_.OnNext(true);
    Clear();
    second_.OnNext();
    const auto afterPurchase = Last(PromotionTriggerType::PermanentNoAdsStateByRegistrationAndLevels).second;
    EXPECT_NE(afterPurchase, permanent);
    // Level and registration age still fit, so the refusal comes from the ads state alone. Setting
    // PermanentNoAdsState in the same config turns the answer to true.
    EXPECT_FALSE(afterPurchase->IsTriggered(atLevel6));
    atLevel6.PermanentNoAdsState = true;
    EXPECT_TRUE(afterPurchase->IsTriggered(atLevel6));
    EXPECT_NE(Last(PromotionTriggerType::AllNoAdsStateByRegistrationAndLevels).second, all);
}

TEST_F(PromotionsStartEventHandlerTest, TheFirstWorkOnEachShownLevelCountsOnce) {
    // The record and the event both say index 2, so the expected pair belongs to config level 3.
    persistent_.ReadWrite().Level = 2;
    newLevel_.OnNext(2);
    Clear();
    // Two assignments and one pair: the first sets the level's mark in the record, and the second
    // finds it set.
    workerAssigned_.OnNext();
    workerAssigned_.OnNext();
    ASSERT_EQ(TypesSent(), Types{PromotionTriggerType::FirstStartWorkOnLevel});
    EXPECT_TRUE(pairs_.front().second->IsTriggered(LevelConfig(3)));

    // Kept in the record: a new scene on the same level sends nothing more.
    Start();
    workerAssigned_.OnNext();
    EXPECT_TRUE(pairs_.empty());

    // Another level has its own mark, so work on it counts again even though level 3 is done.
    persistent_.ReadWrite().Level = 3;
    newLevel_.OnNext(3);
    Clear();
    workerAssigned_.OnNext();
    ASSERT_EQ(TypesSent(), Types{PromotionTriggerType::FirstStartWorkOnLevel});
    EXPECT_TRUE(pairs_.front().second->IsTriggered(LevelConfig(4)));
}

TEST_F(PromotionsStartEventHandlerTest, ShaftsSendTheirPairsWithTheCountsOfTheRecord) {
    PromotionParametersConfig third = LevelConfig(5);
    // The shaft is named by text in the config and by type on the shaft. With the player at index
    // 4, level 5 fits as well, so the counts decide the results below.
    third.ShaftId = "Third";
    field::Shaft shaft;
    shaft.SetType(ShaftType::Third);

    // One activation sends two pairs, a general one and one for the first activation. Both fit,
    // and the record's count goes from 0 to 1.
    handler_->ShaftActivated(shaft);
    ASSERT_EQ(TypesSent(),
              (Types{PromotionTriggerType::ShaftActivation, PromotionTriggerType::FirstShaftActivation}));
    EXPECT_TRUE(pairs_[0].second->IsTriggered(third));
    EXPECT_TRUE(pairs_[1].second->IsTriggered(third));
    EXPECT_EQ(EventData().ShaftActivationCount, 1);

    Clear();
    handler_->ShaftAutomated(shaft);
    ASSERT_EQ(TypesSent(), Types{PromotionTriggerType::FirstShaftAutomations});
    EXPECT_TRUE(pairs_.front().second->IsTriggered(third)) << "the first automation";

    // The counts live in the record, so a later scene goes on from them.
    Start();
    handler_->ShaftAutomated(shaft);
    ASSERT_EQ(TypesSent(), Types{PromotionTriggerType::FirstShaftAutomations});
    // The pair is still sent for the second automation, but its trigger no longer fits. The count
    // it carries makes the decision, not the handler by staying silent.
    EXPECT_FALSE(pairs_.front().second->IsTriggered(third)) << "the second automation";
    EXPECT_EQ(EventData().ShaftAutomationsCount, 2);
}

TEST_F(PromotionsStartEventHandlerTest, AHidingAutomationPopupSendsWhatTheShaftLacks) {
    platform::log::ScopedLogCapture log;
    // The answer says the shaft lacks two Epic cards "card_3" and no magic dust.
    inability_.answer = IShaftAutomateInabilitySource::Inability{"card_3", common::RarityType::Epic,
                                                                 BigInteger(2), BigInteger(0)};
    popupHiding_.OnNext(ShaftType::Second);
    ASSERT_EQ(TypesSent(), Types{PromotionTriggerType::ShaftAutomateInability});
    EXPECT_EQ(pairs_.front().second->ToString(),
              "PromotionShaftAutomateInabilityTrigger { RequiredCardId = card_3 }");
    // The lookup receives the raw level index 4, whereas the config below has to name the same
    // level as "5".
    EXPECT_EQ(inability_.asked.back(), std::make_pair(ShaftType::Second, 4));
    PromotionParametersConfig config;
    config.Trigger = PromotionTriggerType::ShaftAutomateInability;
    config.CardRarity = common::RarityType::Epic;
    // The missing count of 2 lies within "1-3", and the missing dust of 0 matches "0". Rarity and
    // level have to fit as well.
    config.CardCountRangeString = "1-3";
    config.MagicDustCountRangeString = "0";
    config.RequiredLevelsRangeString = "5";
    EXPECT_TRUE(pairs_.front().second->IsTriggered(config));

    Clear();
    // An empty answer is a normal result, so nothing is sent for it.
    inability_.answer.reset();
    popupHiding_.OnNext(ShaftType::Second);
    EXPECT_TRUE(pairs_.empty()) << "automated already, or nothing fits";

    // The exception must not escape through the subject to whoever hides the popup. The handler
    // turns it into an error log line with the shaft's name and the reason, and sends no pair.
    inability_.fails = true;
    popupHiding_.OnNext(ShaftType::Second);
    EXPECT_TRUE(pairs_.empty());
    EXPECT_TRUE(
        log.Contains("Promotions> The Second shaft's automation needs cannot be read: broken requirements",
                     platform::log::LogLevel::Error));
}

TEST_F(PromotionsStartEventHandlerTest, GiftsSendTheirIdsAndDisposeEndsEverything) {
    giftEnded_.OnNext("Gift1");
    ASSERT_EQ(TypesSent(), Types{PromotionTriggerType::GiftTimerEnded});
    PromotionParametersConfig gift;
    gift.GiftId = "Gift1";
    EXPECT_TRUE(pairs_.front().second->IsTriggered(gift));

    // Ends the handler's work while the object still exists, so the events below reach a disposed
    // handler, not a destroyed one.
    handler_->Dispose();
    // Removes the gift pair from before, so the empty lists at the end speak only of events sent
    // after Dispose().
    Clear();
    giftEnded_.OnNext("Gift1");
    second_.OnNext();
    newLevel_.OnNext(5);
    EXPECT_TRUE(pairs_.empty());
    EXPECT_TRUE(registration_.empty());
    EXPECT_TRUE(mega_.empty());
}

}  // namespace
}  // namespace tobrins::promotions
