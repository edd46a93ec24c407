/*
 * Checks the containers of cards, rare items and legendary items, together with the levels,
 * notifications and saved text of their entries. The card fixture sets up a container whose ids
 * differ from its config and records what the container reports. Its tests run the integrity check
 * before they change a card, since the check brings the contents in line with the config. The
 * remaining tests build their own containers and compare order, counts and values exactly. A new
 * entry starts at level -1, and unlocking a card raises it to 0.
 */
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "ResourceTestSupport.h"
#include "common/LegendaryItemType.h"
#include "common/RareItemType.h"
#include "config/CardsConfig.h"
#include "platform/json/Json.h"
#include "platform/log/LogLevel.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/numeric/BigInteger.h"
#include "userdata/CardContainer.h"
#include "userdata/CardResource.h"
#include "userdata/LegendaryItemResource.h"
#include "userdata/LegendaryItemsContainer.h"
#include "userdata/MagicLevelResource.h"
#include "userdata/RareItemResource.h"
#include "userdata/RareItemsContainer.h"

namespace tobrins::userdata {
namespace {

namespace json = platform::json;
using common::LegendaryItemType;
using common::RareItemType;
using platform::numeric::BigInteger;
using test_support::Counter;

// The config names A and B while the container starts with B and C, so one check meets three
// cases: A has to be made, B is kept and C is removed.
class CardIntegrityTest : public ::testing::Test {
protected:
    CardIntegrityTest() {
        // These levels are set before the handlers below are attached, so the recorders start
        // empty whatever a level change reports.
        cards_.Cards().try_emplace("B").first->second.Level = 3;
        cards_.Cards().try_emplace("C").first->second.Level = 2;
        levelChanges_ = cards_.CardLevelChanged().Subscribe(
            [this](const std::string& id) { levelChanged_.push_back(id); });
        dataChanged_ = cards_.AddCardDataChanged([this] { ++dataChanges_; });
    }
    // Both handlers capture this and write to members declared after cards_, which are destroyed
    // before it. Detaching them in the destructor body, while the members are still alive, keeps a
    // late notification from reaching a dead recorder.
    ~CardIntegrityTest() override {
        levelChanges_.Dispose();
        cards_.RemoveCardDataChanged(dataChanged_);
    }

    const config::CardsConfig config_{{{"A"}, {"B"}}};
    CardContainer cards_;
    std::vector<std::string> removed_;
    std::vector<std::string> levelChanged_;
    int dataChanges_ = 0;
    platform::reactive::Disposable levelChanges_;
    CardContainer::DataChangedHandlers::Token dataChanged_{};
};

TEST_F(CardIntegrityTest, KeptCardsReportTheirChangesThroughTheContainerAndRemovedOnesAreListed) {
    cards_.CheckCardsIntegrity(config_, removed_);

    // The order is part of the contract: B keeps its place and the newly made A goes behind it, so
    // the keys are not sorted.
    EXPECT_EQ(cards_.Keys(), (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(cards_["A"].Level, -1);
    EXPECT_EQ(removed_, std::vector<std::string>{"C"});

    cards_.Cards().at("B").Level = 4;
    EXPECT_EQ(levelChanged_, std::vector<std::string>{"B"});
    // The count runs from the fixture's constructor, so a total of 1 leaves no room for a report
    // from the check itself.
    EXPECT_EQ(dataChanges_, 1);
    // A was made by the check, so this second report shows that new cards are subscribed as well
    // as kept ones.
    cards_.Cards().at("A").SetValue(2);
    EXPECT_EQ(dataChanges_, 2);
}

// A balance-version change runs the check again over the same container.
TEST_F(CardIntegrityTest, CheckingAgainSubscribesEveryKeptCardOnlyOnce) {
    // If every run subscribed again, each change below would be reported three times, giving B
    // three times in levelChanged_ and 6 data changes instead of 2.
    for (int run = 0; run < 3; ++run) {
        cards_.CheckCardsIntegrity(config_, removed_);
    }
    // The same list goes into all three runs. The first adds C, and the later ones find nothing to
    // remove and leave the list as it is; a check that cleared it would leave it empty here.
    EXPECT_EQ(removed_, std::vector<std::string>{"C"});

    cards_.Cards().at("B").Level = 4;
    cards_.Cards().at("A").IncrementWithRedraw(1, false);
    EXPECT_EQ(levelChanged_, std::vector<std::string>{"B"});
    EXPECT_EQ(dataChanges_, 2);
}

TEST_F(CardIntegrityTest, ACardBackInTheConfigAfterItsRemovalIsSubscribedAnew) {
    cards_.CheckCardsIntegrity(config::CardsConfig{{{"A"}}}, removed_);
    EXPECT_FALSE(cards_.ContainsKey("B"));
    EXPECT_EQ(removed_, (std::vector<std::string>{"B", "C"}));

    // B comes back as a new card, so its level change must arrive once, through a new
    // subscription. The list of removed ids is not revised: B stays in it and is not added twice.
    cards_.CheckCardsIntegrity(config_, removed_);
    cards_.Cards().at("B").Level = 1;
    EXPECT_EQ(levelChanged_, std::vector<std::string>{"B"});
    EXPECT_EQ(removed_, (std::vector<std::string>{"B", "C"}));
}

TEST(CardContainerOperationsTest, AddingCopiesFindsTheCardAndAlwaysCallsTheValueAddedHandlers) {
    // Adding 5 copies takes the card from level -1 to 1. Adding 0 leaves it at -1 and causes no
    // redraw, yet the handler still gets one call with the amount 0.
    const struct {
        int amount;
        int level;
    } cases[] = {{5, 1}, {0, -1}};
    for (const auto& testCase : cases) {
        test_support::RecordingSounds sounds;
        CardContainer cards;
        // The card has to be made first, because adding copies to an absent id throws, as the last
        // check shows.
        cards.GetItemSafe("A");
        Counter redraws(cards["A"].RedrawStream());
        std::vector<std::tuple<std::string, BigInteger, std::string>> added;
        cards.AddCardValueAdded([&](std::string id, BigInteger amount, std::string source) {
            added.emplace_back(std::move(id), std::move(amount), std::move(source));
        });

        cards.AddValueToCard("A", testCase.amount, "chest");

        EXPECT_EQ(cards["A"].Level, testCase.level) << testCase.amount;
        EXPECT_EQ(cards["A"].Value(), testCase.amount);
        EXPECT_EQ(cards["A"].CumulativeValue, testCase.amount);
        EXPECT_EQ(redraws.count, testCase.amount == 0 ? 0 : 1);
        EXPECT_TRUE(sounds.played.empty());
        ASSERT_EQ(added.size(), 1u);
        EXPECT_EQ(added[0],
                  std::make_tuple(std::string("A"), BigInteger(testCase.amount), std::string("chest")));
    }
    CardContainer empty;
    EXPECT_THROW(empty.AddValueToCard("missing", 1, "chest"), std::out_of_range);
}

TEST(CardContainerOperationsTest, UnlockingAndInfoMarksChangeOnlyWhatIsDue) {
    CardContainer cards;
    // Unlocking must not lower a card that is already past level 0, so "found" stays at 2, while
    // the absent "new" is made and set to 0.
    cards.Cards().try_emplace("found").first->second.Level = 2;
    cards.TryUnlockCard("found");
    cards.TryUnlockCard("new");
    EXPECT_EQ(cards["found"].Level, 2);
    EXPECT_EQ(cards["new"].Level, 0);
    EXPECT_EQ(cards.GetUnlockedCards(), (std::vector<std::string>{"found", "new"}));
    // Merely asking for a card makes it at level -1, which doesn't count as unlocked. The
    // predicate Level < 1 then matches both "new" at 0 and "locked" at -1.
    cards.GetItemSafe("locked");
    EXPECT_EQ(cards.GetUnlockedCards(), (std::vector<std::string>{"found", "new"}));
    EXPECT_EQ(cards.GetCardsId([](const std::string&, const CardResource& card) { return card.Level < 1; }),
              (std::vector<std::string>{"new", "locked"}));

    Counter stream(cards.CardDataChangedStream());
    // Only the first call changes anything. Repeating it, or naming an id the container lacks,
    // reports nothing, so the stream counts 1.
    cards.SetInfoShowed("found");
    cards.SetInfoShowed("found");
    cards.SetInfoShowed("unknown");
    EXPECT_TRUE(cards["found"].IsInfoShowed);
    EXPECT_EQ(stream.count, 1);
}

TEST(LeveledResourceTest, StateFollowsTheLevelByKind) {
    // Cards, rare items and magic levels share one rule: exactly -1 is Locked, 1 and above is
    // Found, and both 0 and -2 give NotFound. Legendary items are split at 0 instead, with
    // anything below it Locked, so the -2 and 0 rows are the ones that tell the two rules apart.
    const struct {
        int level;
        LockingState card;
        LockingState legendary;
    } cases[] = {
        {-2, LockingState::NotFound, LockingState::Locked}, {-1, LockingState::Locked, LockingState::Locked},
        {0, LockingState::NotFound, LockingState::Found},   {1, LockingState::Found, LockingState::Found},
        {5, LockingState::Found, LockingState::Found},
    };
    for (const auto& testCase : cases) {
        CardResource card;
        RareItemResource rare;
        MagicLevelResource magic;
        LegendaryItemResource legendary;
        card.Level = rare.Level = magic.Level = legendary.Level = testCase.level;
        EXPECT_EQ(card.State(), testCase.card) << testCase.level;
        EXPECT_EQ(rare.State(), testCase.card) << testCase.level;
        EXPECT_EQ(magic.State(), testCase.card) << testCase.level;
        EXPECT_EQ(legendary.State(), testCase.legendary) << testCase.level;
    }
}

TEST(ItemsContainerTest, ScrollsForAnAbsentItemMakeAndFindIt) {
    RareItemsContainer items;
    std::vector<std::tuple<RareItemType, BigInteger, std::string>> added;
    items.ScrollsAdded().Add([&](RareItemType type, BigInteger amount, std::string source) {
        added.emplace_back(type, std::move(amount), std::move(source));
    });

    // Unlike adding copies to a card, adding scrolls makes the absent item. The 3 scrolls count
    // both as its current and its lifetime value, and the item goes straight to level 1.
    items.AddScrolls(RareItemType::WorkerLimit, 3, "chest");

    const RareItemResource& item = items.Items().at(RareItemType::WorkerLimit);
    EXPECT_EQ(item.Level, 1);
    EXPECT_EQ(item.Value(), 3);
    EXPECT_EQ(item.ScrollCount(), 3);
    EXPECT_EQ(item.LifetimeValue, 3);
    EXPECT_EQ(added, (std::vector<std::tuple<RareItemType, BigInteger, std::string>>{
                         {RareItemType::WorkerLimit, BigInteger(3), "chest"}}));
}

TEST(ItemsContainerTest, IntegrityKeepsTheConfiguredTypesAndSubscribesThemOnce) {
    LegendaryItemsContainer items;
    items.GetItemSafe(LegendaryItemType::GeneratorIncome).Level = 2;
    items.GetItemSafe(LegendaryItemType::CriticalHitDamageBonus).Level = 1;
    std::vector<LegendaryItemType> levelChanged;
    auto levels =
        items.LevelChangedStream().Subscribe([&](LegendaryItemType type) { levelChanged.push_back(type); });
    Counter changed(items.ChangedStream());

    const std::vector<LegendaryItemType> types{LegendaryItemType::GeneratorSpeed,
                                               LegendaryItemType::GeneratorIncome};
    // The second run is there for the subscriptions: if it added another set, the three changes
    // below would count as 6.
    items.CheckIntegrity(types);
    items.CheckIntegrity(types);

    EXPECT_EQ(items.Items().size(), 2u);
    EXPECT_EQ(items.Items().at(LegendaryItemType::GeneratorSpeed).Level, -1);
    EXPECT_FALSE(items.Contains(LegendaryItemType::CriticalHitDamageBonus));

    items.Items().at(LegendaryItemType::GeneratorIncome).Level = 3;
    items.TryUnlock(LegendaryItemType::GeneratorSpeed);
    // An info mark counts as a change but not as a level change, so changed reaches 3 while
    // levelChanged holds two entries.
    items.SetInfoShowed(LegendaryItemType::GeneratorSpeed);
    EXPECT_EQ(levelChanged, (std::vector<LegendaryItemType>{LegendaryItemType::GeneratorIncome,
                                                            LegendaryItemType::GeneratorSpeed}));
    EXPECT_EQ(changed.count, 3);
    levels.Dispose();
}

TEST(ItemsContainerTest, RareItemsAreKeyedByNameAndLegendaryItemsByNumber) {
    RareItemsContainer rare;
    rare.GetItemSafe(RareItemType::ObstacleReward).Level = 2;
    LegendaryItemsContainer legendary;
    legendary.GetItemSafe(LegendaryItemType::GeneratorSpeed).Level = 0;

    // The enum's text form is part of the saved format: a rare key is written as its name, a
    // legendary key as its number, here 1. Rare items also carry lifetimeValue, which legendary
    // ones lack.
    const std::string rareText = json::ToJson(rare);
    const std::string legendaryText = json::ToJson(legendary);
    EXPECT_EQ(
        rareText,
        R"([{"Key":"ObstacleReward","Value":{"lifetimeValue":0,"Level":2,"isCardInfoShowed":false,"value":0,"prevValue":0}}])");
    EXPECT_EQ(legendaryText,
              R"([{"Key":1,"Value":{"Level":0,"isCardInfoShowed":false,"value":0,"prevValue":0}}])");

    RareItemsContainer rareRead;
    json::PopulateObject(rareText, rareRead);
    EXPECT_EQ(json::ToJson(rareRead), rareText);
    LegendaryItemsContainer legendaryRead;
    json::PopulateObject(legendaryText, legendaryRead);
    EXPECT_EQ(json::ToJson(legendaryRead), legendaryText);
}

TEST(ItemsContainerTest, BrokenSavedItemsAreSkippedWithAWarning) {
    platform::log::ScopedLogCapture log;
    RareItemsContainer items;
    // Of the four entries only the first is usable. The second has an unknown name, the third has
    // no key, and the fourth repeats WorkerLimit, where the earlier entry wins, so the level stays
    // 1 and not 9.
    json::PopulateObject(
        R"([{"Key":"WorkerLimit","Value":{"Level":1}},{"Key":"NoSuchItem","Value":{"Level":4}},)"
        R"({"Value":{"Level":5}},{"Key":"WorkerLimit","Value":{"Level":9}}])",
        items);
    ASSERT_EQ(items.Items().size(), 1u);
    EXPECT_EQ(items.Items().at(RareItemType::WorkerLimit).Level, 1);
    // One warning is due for each of the three skipped entries; the lower bound leaves room for
    // further ones.
    EXPECT_GE(log.Count(platform::log::LogLevel::Warning), 3u);
}

}  // namespace
}  // namespace tobrins::userdata
