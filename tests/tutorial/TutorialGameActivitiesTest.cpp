/*
 * Runs the tutorial activities that change the game, mostly one at a time and outside a sequence:
 * switching and pausing the smithy, granting cards, elixir, potions and chests, setting flags,
 * clearing checkpoints and capturing answers. A test fills a record, builds the activity over fake
 * or in-memory services, then calls Initialize and, where the end of the step matters, Dispose.
 * The effect is read back from the field, the recorded calls, the stored records or the captured
 * log. One test runs a smithy activity inside a real sequence, and the last one reads the records
 * from sequence text.
 */
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "TutorialServiceTestSupport.h"
#include "config/CardsConfig.h"
#include "field/EntityStateChanged.h"
#include "field/Field.h"
#include "field/Shaft.h"
#include "field/Worker.h"
#include "field/view/EntityUiViewSpawner.h"
#include "field/view/ShaftEntityUiView.h"
#include "field/view/ShaftLevelUpButtonView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/CompositeDisposable.h"
#include "tutorial/TutorialData.h"
#include "tutorial/graph/ITutorialCheckPoint.h"
#include "tutorial/factory/TutorialSequenceFactory.h"
#include "tutorial/graph/TutorialError.h"
#include "tutorial/graph/TutorialFinderData.h"
#include "tutorial/graph/TutorialNodesContainer.h"
#include "tutorial/nodes/activities/ITutorialGrants.h"
#include "tutorial/nodes/activities/TutorialCaptureActivities.h"
#include "tutorial/nodes/activities/TutorialFieldActivities.h"
#include "tutorial/nodes/activities/TutorialGrantActivities.h"
#include "tutorial/runtime/TutorialEvent.h"
#include "tutorial/runtime/TutorialSequence.h"
#include "ui/MemoryRecordProxy.h"
#include "userdata/CardContainer.h"
#include "userdata/IMechanicsDataProvider.h"
#include "userdata/IMiscDataProvider.h"
#include "userdata/MechanicsData.h"
#include "userdata/MiscData.h"

namespace tobrins::tutorial {
// Named rather than anonymous: the test sources of this directory are compiled together.
namespace game_activity_cases {

using common::ShaftType;
using platform::numeric::BigInteger;

// Makes a record with its default values, still writable here, so a test can set fields before it
// passes the record to an activity.
template <typename Data>
std::shared_ptr<Data> Record() {
    return std::make_shared<Data>();
}

// The field's smithy and the overlay of its level-up button, with the announcements of its changes.
class TutorialSmithyActivitiesTest : public ::testing::Test {
protected:
    TutorialSmithyActivitiesTest() {
        field_.SetGridSize({11, 16});
        // Keeps the entities in the order they were announced, repeats included, so a test can
        // check both which entity was reported and how often.
        subscriptions_.Add(changes_.EntityChangeStream().Subscribe(
            [this](const std::shared_ptr<field::Entity>& entity) { announced_.push_back(entity); }));
    }

    // The type is set before the shaft joins the field, so a search by type can find it from the
    // moment it is added.
    std::shared_ptr<field::Shaft> PlaceShaft(common::Int2 cell, ShaftType type) {
        auto shaft = std::make_shared<field::Shaft>();
        shaft->SetGridPosition(cell);
        shaft->SetCells({cell});
        shaft->SetType(type);
        EXPECT_TRUE(field_.AddToField(shaft));
        return shaft;
    }

    // The smithy's overlay, through which the pause locks its level-up button.
    field::view::ShaftLevelUpButtonView& AddOverlay(const std::shared_ptr<field::Shaft>& shaft) {
        platform::engine::GameObject& root = scenes_.PersistentScene().CreateGameObject("SmithyOverlay");
        field::view::ShaftEntityUiView& view = field::view::ShaftEntityUiView::Build(root);
        // The pointer points at the view but shares ownership of the root object on which the view
        // was built, so holding the view keeps the whole overlay alive. A separate owner made from
        // the view's address alone would try to delete the view by itself.
        views_.Add(shaft, std::shared_ptr<field::view::ShaftEntityUiView>(root.shared_from_this(), &view));
        // This is the very button that the pause reaches through views_, so a test can preset its
        // state and read it back.
        return *view.LevelUpButtonView();
    }

    // Makes a new record and activity each time, over the shared field, announcements and
    // overlays, so what one pause remembers does not reach the next.
    PauseSmithyActivity Pause(PauseSmithyType type) {
        auto record = Record<PauseSmithyActivityData>();
        record->Type = type;
        return PauseSmithyActivity(record, field_, changes_, views_);
    }

    // Declared first and so destroyed last: the overlay's scene is still there while the spawner,
    // which holds a pointer to the view, goes away.
    platform::engine::SceneManager scenes_;
    field::Field field_;
    field::EntityStateChanged changes_;
    field::view::EntityUiViewSpawner views_;
    std::vector<std::shared_ptr<field::Entity>> announced_;
    // Declared after changes_ and announced_ and so destroyed before them, since the
    // subscription's callback writes to announced_.
    platform::reactive::CompositeDisposable subscriptions_;
};

TEST_F(TutorialSmithyActivitiesTest, ActivatingTheSmithySwitchesItOnAutomatesItAndReportsIt) {
    std::vector<const field::Shaft*> reported;
    // The callback keeps bare addresses, which is enough to compare with smithy.get() while the
    // test still holds the shaft.
    ActivateSmithyActivity activity(Record<ActivateSmithyActivityData>(), field_, changes_,
                                    [&reported](const field::Shaft& shaft) { reported.push_back(&shaft); });
    const auto first = PlaceShaft({2, 3}, ShaftType::First);
    // A shaft of another type must not be taken for the smithy, and the failure has to come before
    // any announcement, report or change, as the next three checks show.
    EXPECT_THROW(activity.Initialize(), std::runtime_error) << "the field has no smithy";
    EXPECT_TRUE(announced_.empty());
    EXPECT_TRUE(reported.empty());
    EXPECT_FALSE(first->IsActivated());

    const auto smithy = PlaceShaft({5, 3}, ShaftType::Smithy);
    // The activity that failed above is started again: it looks the smithy up at each start, so
    // one placed since then is found.
    activity.Initialize();
    EXPECT_TRUE(smithy->IsActivated());
    EXPECT_TRUE(smithy->IsAutomated());
    EXPECT_EQ(announced_, (std::vector<std::shared_ptr<field::Entity>>{smithy}));
    EXPECT_EQ(reported, (std::vector<const field::Shaft*>{smithy.get()}));
    EXPECT_FALSE(first->IsActivated()) << "the other shaft is left alone";
    activity.Dispose();
    EXPECT_TRUE(smithy->IsAutomated()) << "the end undoes nothing";
}

TEST_F(TutorialSmithyActivitiesTest, EachPauseKindSetsTheAutomationAndTheLevelUpButtonAsItsTableSays) {
    // Locked: the button's state before the start. Unset values stay as they were.
    struct Case {
        PauseSmithyType type;
        bool automatedAfterStart;
        bool buttonAfterStart;
        bool automatedAfterEnd;
    };
    // These run from an automated smithy with an open button. Original stops the automation for
    // the step only, false after the start and true after the end; Pause leaves it off after the
    // end as well, and locks the button. NotInteractable touches the button alone.
    const std::vector<Case> cases{
        {PauseSmithyType::Original, false, true, true},
        {PauseSmithyType::Pause, false, false, false},
        {PauseSmithyType::NotInteractable, true, false, true},
    };
    // These run with both states switched off, since their effect would not show on a smithy that
    // is already automated with an open button. Interactable opens the button but must leave the
    // automation off.
    const std::vector<Case> fromLocked{
        {PauseSmithyType::Unpause, true, true, true},
        {PauseSmithyType::Interactable, false, true, false},
    };
    const auto smithy = PlaceShaft({5, 3}, ShaftType::Smithy);
    field::view::ShaftLevelUpButtonView& button = AddOverlay(smithy);
    // One smithy and one button serve all the kinds, so each run presets both states and clears
    // the earlier announcements. Its results and its count of 1 then do not depend on the run
    // before.
    const auto run = [&](const Case& item, bool automated, bool interactable) {
        smithy->SetIsAutomated(automated);
        button.SetIsInteractable(interactable);
        announced_.clear();
        PauseSmithyActivity activity = Pause(item.type);
        activity.Initialize();
        EXPECT_EQ(smithy->IsAutomated(), item.automatedAfterStart) << static_cast<int>(item.type);
        EXPECT_EQ(button.IsInteractable(), item.buttonAfterStart) << static_cast<int>(item.type);
        // There is one announcement for each start, even for a kind such as NotInteractable that
        // leaves the automation as it was.
        EXPECT_EQ(announced_.size(), 1U) << static_cast<int>(item.type);
        activity.Dispose();
        EXPECT_EQ(smithy->IsAutomated(), item.automatedAfterEnd) << static_cast<int>(item.type);
        EXPECT_EQ(button.IsInteractable(), item.buttonAfterStart) << "the end leaves the button";
        EXPECT_EQ(announced_.size(), 1U) << "the end announces nothing";
    };
    for (const Case& item : cases) {
        run(item, true, true);
    }
    for (const Case& item : fromLocked) {
        run(item, false, false);
    }
}

TEST_F(TutorialSmithyActivitiesTest, APauseFailsBeforeChangingAnythingWithoutASmithyOrItsButton) {
    PauseSmithyActivity noSmithy = Pause(PauseSmithyType::Original);
    EXPECT_THROW(noSmithy.Initialize(), std::runtime_error);
    // Dispose follows the failed start on purpose: the activity has no smithy to restore and must
    // cope with that.
    noSmithy.Dispose();

    const auto smithy = PlaceShaft({5, 3}, ShaftType::Smithy);
    smithy->SetIsAutomated(true);
    PauseSmithyActivity pause = Pause(PauseSmithyType::Pause);
    // Pause changes both the automation and the button. The missing overlay has to be noticed
    // before the automation is touched, or the smithy would be left half paused.
    EXPECT_THROW(pause.Initialize(), TutorialError) << "no overlay";
    EXPECT_TRUE(smithy->IsAutomated());
    EXPECT_TRUE(announced_.empty());

    // The automation alone needs no overlay.
    PauseSmithyActivity original = Pause(PauseSmithyType::Original);
    original.Initialize();
    EXPECT_FALSE(smithy->IsAutomated());
    original.Dispose();
    EXPECT_TRUE(smithy->IsAutomated());
}

// A lookup that finds nothing stops the sequence that asked, with the field's message.
TEST_F(TutorialSmithyActivitiesTest, ASmithyActivityWithoutASmithyStopsItsOwnSequence) {
    using namespace test_support;
    platform::log::ScopedLogCapture log;
    MemoryTutorialData progress;
    TutorialNodeServices services;
    // Only the services that this small sequence needs are filled in: the saved progress, the
    // field and the announcements.
    services.UserDataContainer = &progress;
    services.Field = &field_;
    services.EntityStateChanged = &changes_;
    TutorialCheckPoint::Activations checkPoints;
    TutorialSequenceList sequences;
    platform::reactive::Subject<TutorialEvent> events;
    TutorialSequenceFactory factory(services, checkPoints, sequences, events);
    // Step 2 runs activity 3 and names node 4 as the next one. The field is empty in this test, so
    // the activity has no smithy to find when the step starts.
    const auto asset =
        Sequence("smithy", 0,
                 {Begin(1, 2),
                  R"({"$type": "TutorialStepData", "Guid": )" + Id(2) +
                      R"(, "Step": "1", "Description": "smithy", "IsVisible": true, "NextStep": )" + Id(4) +
                      R"(, "Activities": [)" + Id(3) + "]}",
                  R"({"$type": "ActivateSmithyActivityData", "Guid": )" + Id(3) + "}", End(4)});
    std::unique_ptr<TutorialSequence> sequence = factory.CreateSequence(*asset);
    // The sequence starts from its first object, which therefore has to be a checkpoint node; for
    // another kind of node the cast would give null.
    sequence->Activate(dynamic_cast<ITutorialCheckPoint*>(sequence->TutorialObjects().front().get()));
    // The exception of the failed lookup must escape neither Activate nor Tick. It ends as a
    // stopped sequence and an error in the log.
    sequence->Tick();
    EXPECT_TRUE(sequence->IsStopped());
    EXPECT_TRUE(log.Contains("Object of type Shaft not found", platform::log::LogLevel::Error));
}

// The game's grants as the activities ask them: the held elixir and the level costs of one card.
class FakeGrants final : public ITutorialGrants {
public:
    // Slot and count are kept as one text, such as "potion_slot:2", so a single comparison checks
    // both.
    void AddFreeTimePotions(const std::string& slotId, std::int32_t count) override {
        potions.push_back(slotId + ":" + std::to_string(count));
    }
    // A plain difference that ignores which card and level are asked for: 5 cards needed and 2
    // held give 3. Holding more than is needed gives a negative number, and exactly enough gives
    // 0.
    Missing MissingToUpgrade(const std::string&, std::int32_t) const override {
        return Missing{BigInteger(cardsNeeded) - BigInteger(cardsHeld()),
                       BigInteger(elixirNeeded) - BigInteger(elixirHeld)};
    }
    // Adds the gift to the held amount as well as recording it, so that a second start sees it: 40
    // held and 60 given leave 0 missing of 100.
    void GiveElixir(const BigInteger& amount) override {
        given.push_back(amount.ToString());
        elixirHeld += static_cast<std::int64_t>(static_cast<double>(amount));
    }
    // The four calls without arguments share one list, so a test can check their order across the
    // different activities.
    void MakeDoubleIncomeFree() override { calls.push_back("free income"); }
    void ResetFreeChestQueue() override { calls.push_back("reset"); }
    void LockTheNewestFreeChest() override { calls.push_back("lock newest"); }
    void UnlockAllFreeChests() override { calls.push_back("unlock all"); }

    // A function instead of a number, so the count follows the card container while an activity
    // adds copies to it. Without a test's own function it answers 0.
    std::function<std::int64_t()> cardsHeld = [] { return 0; };
    std::int64_t cardsNeeded = 0;
    std::int64_t elixirNeeded = 0;
    std::int64_t elixirHeld = 0;
    std::vector<std::string> potions;
    std::vector<std::string> given;
    std::vector<std::string> calls;
};

// One object serves as both providers, so it can be handed to an activity that needs either; tests
// read the two records and their write counts directly.
class GlobalRecords final : public userdata::IMiscDataProvider, public userdata::IMechanicsDataProvider {
public:
    userdata::IUserDataProxy<userdata::MiscData>& MiscData() override { return misc; }
    userdata::IUserDataProxy<userdata::MechanicsData>& MechanicsData() override { return mechanics; }

    ui::testsupport::MemoryRecordProxy<userdata::MiscData> misc;
    ui::testsupport::MemoryRecordProxy<userdata::MechanicsData> mechanics;
};

class TutorialGrantActivitiesTest : public ::testing::Test {
protected:
    TutorialGrantActivitiesTest() {
        config::CardConfig shaftManager;
        shaftManager.Id = "manager_1";
        shaftManager.Type = common::CardType::FirstShaftManager;
        config::CardConfig other;
        other.Id = "manager_2";
        other.Type = common::CardType::SecondShaftManager;
        // A second card of the same type, so a grant by type has two candidates and must choose
        // between them.
        config::CardConfig secondOfKind = shaftManager;
        secondOfKind.Id = "manager_1b";
        // manager_2 stands first although the tests ask for the type of manager_1, so taking the
        // first card without looking at its type would show. manager_1 comes before manager_1b,
        // which makes it the expected one of its kind.
        config_ = config::CardsConfig({other, shaftManager, secondOfKind});
        // The result is dropped: the call is made for its effect of giving each card an entry in
        // the player's container, which the grants then look up.
        for (const char* id : {"manager_1", "manager_2", "manager_1b"}) {
            cards_.GetItemSafe(id);
        }
        grants_.cardsHeld = [this] {
            return static_cast<std::int64_t>(static_cast<double>(cards_["manager_1"].Value()));
        };
    }

    // Hands over a function instead of the container itself, so an activity can fetch the
    // container at the moment its grant runs.
    TutorialCards Cards() {
        return [this]() -> userdata::CardContainer& { return cards_; };
    }

    std::int64_t Copies(const std::string& id) const {
        // The count passes through double, which is exact for the small numbers used in these
        // tests.
        return static_cast<std::int64_t>(static_cast<double>(cards_[id].Value()));
    }

    platform::log::ScopedLogCapture log_;
    config::CardsConfig config_;
    userdata::CardContainer cards_;
    FakeGrants grants_;
    GlobalRecords records_;
};

TEST_F(TutorialGrantActivitiesTest, ACardGrantGoesToTheFirstCardOfItsKindAgainOnEveryRun) {
    cards_.TryUnlockCard("manager_1");
    auto record = Record<AddCardActivityData>();
    record->CardType = common::CardType::FirstShaftManager;
    record->Value = 3;
    AddCardActivity activity(record, config_, Cards());
    activity.Initialize();
    EXPECT_EQ(cards_["manager_1"].GetLevel(), 1) << "a card of level 0 is found with its copies";
    EXPECT_EQ(Copies("manager_1"), 3);
    activity.Initialize();
    EXPECT_EQ(Copies("manager_1"), 6) << "a step reached again grants again";
    // This card has the same type but comes later in the config, so it gets nothing; the next
    // check covers the card of another type.
    EXPECT_EQ(Copies("manager_1b"), 0);
    EXPECT_EQ(Copies("manager_2"), 0);

    // A kind the config lacks fails before anything changes.
    auto missing = Record<AddCardActivityData>();
    missing->CardType = common::CardType::ThirdShaftManager;
    missing->Value = 3;
    AddCardActivity none(missing, config_, Cards());
    EXPECT_THROW(none.Initialize(), TutorialError);
    EXPECT_EQ(Copies("manager_1"), 6);
    EXPECT_EQ(Copies("manager_2"), 0);
}

TEST_F(TutorialGrantActivitiesTest, TheMissingResourcesGrantGivesOnlyWhatIsStillMissing) {
    cards_.TryUnlockCard("manager_1");
    cards_.AddValueToCard("manager_1", BigInteger(2), "test");
    // With 2 of 5 cards and 40 of 100 elixir held, the grant has to add 3 cards and 60 elixir.
    grants_.cardsNeeded = 5;
    grants_.elixirNeeded = 100;
    grants_.elixirHeld = 40;
    auto record = Record<AddMissingElixirsActivityData>();
    record->CardId = "manager_1";
    record->CardLevel = 4;
    AddMissingElixirsActivity activity(record, grants_, Cards());
    activity.Initialize();
    EXPECT_EQ(grants_.given, (std::vector<std::string>{"60"}));
    EXPECT_EQ(Copies("manager_1"), 5);
    // The message gives the count from before the grant, 2, next to the 3 that were missing. It is
    // logged at error level on a normal grant, which is why the second run below counts errors.
    EXPECT_TRUE(log_.Contains("PRUVO2-4852 Cards added\n{\n  \"cardsCount\": 2,\n  \"missingCards\": 3\n}",
                              platform::log::LogLevel::Error));

    // Run again with enough of both: nothing is given and nothing is logged.
    log_.Clear();
    activity.Initialize();
    EXPECT_EQ(grants_.given.size(), 1U);
    EXPECT_EQ(Copies("manager_1"), 5);
    EXPECT_EQ(log_.Count(platform::log::LogLevel::Error), 0U);

    // Part spent since: only the elixir now missing.
    grants_.elixirHeld = 90;
    activity.Initialize();
    EXPECT_EQ(grants_.given, (std::vector<std::string>{"60", "10"}));

    // A card the player's records lack fails before anything is given.
    auto unknown = Record<AddMissingElixirsActivityData>();
    unknown->CardId = "nobody";
    unknown->CardLevel = 4;
    // With none held, 100 elixir are missing again, so a gift made before the card lookup failed
    // would show as a third entry.
    grants_.elixirHeld = 0;
    AddMissingElixirsActivity none(unknown, grants_, Cards());
    EXPECT_THROW(none.Initialize(), TutorialError);
    EXPECT_EQ(grants_.given.size(), 2U);
}

TEST_F(TutorialGrantActivitiesTest, FlagsAndTheAutomationUnlockChangeTheGlobalRecordsOnlyWhenNeeded) {
    // Builds a new record and activity for each call and only starts it: the flag changes at the
    // start, so no Dispose is needed.
    const auto flag = [this](TutorialGlobalFlagAction action, const std::string& name) {
        auto record = Record<GlobalFlagActivityData>();
        record->Action = action;
        record->FlagName = name;
        GlobalFlagActivity(record, records_).Initialize();
    };
    flag(TutorialGlobalFlagAction::Set, "shop_seen");
    // Setting a flag again is no error, and the name is still held once, as the comparison with
    // the set shows.
    flag(TutorialGlobalFlagAction::Set, "shop_seen");
    flag(TutorialGlobalFlagAction::Set, "cards_seen");
    EXPECT_EQ(records_.misc.ReadOnly().TutorialFlags(), (std::set<std::string>{"cards_seen", "shop_seen"}));
    // Clearing a flag that was never set is no error either and must leave the other flags alone.
    flag(TutorialGlobalFlagAction::Clear, "never_set");
    flag(TutorialGlobalFlagAction::Clear, "shop_seen");
    EXPECT_EQ(records_.misc.ReadOnly().TutorialFlags(), (std::set<std::string>{"cards_seen"}));
    // An action value without a meaning of its own changes no flag; the log entry gives its
    // number, 7.
    flag(static_cast<TutorialGlobalFlagAction>(7), "odd");
    EXPECT_EQ(records_.misc.ReadOnly().TutorialFlags(), (std::set<std::string>{"cards_seen"}));
    EXPECT_TRUE(log_.Contains("Unexpected tutorial flag action provided. 7", platform::log::LogLevel::Error));

    UnlockAutomationMechanicsActivity unlock(Record<UnlockAutomationMechanicsData>(), records_);
    unlock.Initialize();
    EXPECT_TRUE(records_.mechanics.ReadOnly().IsAutomationMechanicUnlocked());
    // Taken after the first unlock, so only a write made by the second start could raise it.
    const int writes = records_.mechanics.writes;
    unlock.Initialize();
    EXPECT_EQ(records_.mechanics.writes, writes) << "an unlocked mechanic is not written again";
}

TEST_F(TutorialGrantActivitiesTest,
       TheShopChestAndIncomeGrantsCallTheirServicesAndAnUnknownChestActionIsLogged) {
    auto potions = Record<AddFreeTimePotionsActivityData>();
    potions->SlotId = "potion_slot";
    potions->Count = 2;
    AddFreeTimePotionsActivity(potions, grants_).Initialize();
    EXPECT_EQ(grants_.potions, (std::vector<std::string>{"potion_slot:2"}));

    DoubleIncomeFreeActivity(Record<DoubleIncomeFreeActivityData>(), grants_).Initialize();
    const auto chests = [this](TutorialFreeChestAction action) {
        auto record = Record<FreeChestActivityData>();
        record->Action = action;
        FreeChestActivity(record, grants_).Initialize();
    };
    // This one action must lead to two calls, the reset first and the lock after it; the next two
    // actions lead to one call each.
    chests(TutorialFreeChestAction::ResetQueueAndLockTheNewestChest);
    chests(TutorialFreeChestAction::UnlockAllChests);
    chests(TutorialFreeChestAction::ResetQueue);
    EXPECT_EQ(grants_.calls,
              (std::vector<std::string>{"free income", "reset", "lock newest", "unlock all", "reset"}));
    // None reaches no service, so the list stays at its 5 entries, and the log gives the action's
    // name instead of a number.
    chests(TutorialFreeChestAction::None);
    EXPECT_EQ(grants_.calls.size(), 5U);
    EXPECT_TRUE(log_.Contains("Unexpected action type. Type:None", platform::log::LogLevel::Error));
}

TEST_F(TutorialGrantActivitiesTest, TheCheckpointGroupIsClearedWhenItsStepEndsAndEventsArePublished) {
    test_support::MemoryTutorialData progress;
    // Two groups are stored, so the test can tell clearing one group from clearing them all.
    progress.data.Checkpoints["intro"] = {"half"};
    progress.data.Checkpoints["other"] = {"start"};
    auto record = Record<ClearCheckpointGroupActivityData>();
    record->Group.Name = "intro";
    ClearCheckpointGroupActivity clear(record, progress);
    clear.Initialize();
    EXPECT_EQ(progress.data.Checkpoints.count("intro"), 1U) << "nothing at the start";
    clear.Dispose();
    EXPECT_EQ(progress.data.Checkpoints.count("intro"), 0U);
    EXPECT_EQ(progress.data.Checkpoints.count("other"), 1U);
    // The count covers the start and the end together: the whole run of the activity asks for a
    // single save.
    EXPECT_EQ(progress.saveRequests, 1);
    EXPECT_TRUE(log_.Contains("[Tutorial check point group \"intro\" cleared.]"));

    platform::reactive::Subject<TutorialEvent> events;
    std::vector<std::string> published;
    platform::reactive::CompositeDisposable subscriptions;
    // Subscribed before the activity starts, so that the event published by Initialize has a
    // listener.
    subscriptions.Add(
        events.Subscribe([&published](const TutorialEvent& event) { published.push_back(event.Message); }));
    auto message = Record<TutorialEventActivityData>();
    message->Message = "tutorial_shop_opened";
    TutorialEventActivity(message, events).Initialize();
    EXPECT_EQ(published, (std::vector<std::string>{"tutorial_shop_opened"}));
}

// Finders whose answers the test sets, under the ids 1 (a cell) and 2 (a tobrin).
class CellAnswer final : public TutorialObjectWithData<TutorialFinderData>, public GridCellFinder {
public:
    explicit CellAnswer(std::shared_ptr<const TutorialFinderData> data)
        : TutorialObjectWithData(std::move(data)) {}
    common::Int2 Get() override { return cell; }
    common::Int2 cell{0, 0};
};

class TobrinAnswer final : public TutorialObjectWithData<TutorialFinderData>, public WorkerResultFinder {
public:
    explicit TobrinAnswer(std::shared_ptr<const TutorialFinderData> data)
        : TutorialObjectWithData(std::move(data)) {}
    std::shared_ptr<field::Worker> Get() override { return worker; }
    std::shared_ptr<field::Worker> worker;
};

// The id becomes the last digit of the guid, so it must be a single digit: 3 completes the last
// group of twelve, while 10 would make it thirteen long.
template <typename Data>
std::shared_ptr<Data> RecordWithId(int id) {
    auto record = std::make_shared<Data>();
    record->Guid = SerializableGuid::Parse("00000000-0000-0000-0000-00000000000" + std::to_string(id));
    return record;
}

TEST(TutorialCaptureActivitiesTest, CapturesKeepTheAnswerOfTheirLastStartAndTheTobrinsCellFollowsIt) {
    auto positionRecord = RecordWithId<Tutorial5v2PositionActivityData>(3);
    positionRecord->PositionInput = SerializableGuid::Parse("00000000-0000-0000-0000-000000000001");
    auto workerRecord = RecordWithId<Tutorial5v2WorkerActivityData>(4);
    workerRecord->WorkerInput = SerializableGuid::Parse("00000000-0000-0000-0000-000000000002");
    std::vector<std::unique_ptr<TutorialObject>> nodes;
    nodes.push_back(std::make_unique<CellAnswer>(RecordWithId<TutorialFinderData>(1)));
    nodes.push_back(std::make_unique<TobrinAnswer>(RecordWithId<TutorialFinderData>(2)));
    nodes.push_back(std::make_unique<Tutorial5v2PositionActivity>(positionRecord));
    nodes.push_back(std::make_unique<Tutorial5v2WorkerActivity>(workerRecord));
    const TutorialNodesContainer container(nodes);
    // Link turns the guids in the records into the nodes they name, so the captures can ask their
    // finders only after this loop.
    for (const auto& node : nodes) {
        node->Link(container);
    }
    // The indexes follow the push order above, and static_cast does not check them; a node
    // inserted in between has to shift them too.
    auto& cells = static_cast<CellAnswer&>(*nodes[0]);
    auto& tobrins = static_cast<TobrinAnswer&>(*nodes[1]);
    auto& position = static_cast<Tutorial5v2PositionActivity&>(*nodes[2]);
    auto& worker = static_cast<Tutorial5v2WorkerActivity&>(*nodes[3]);
    // The worker activity answers both as a finder of a cell and as a finder of a tobrin; these
    // references settle which Get is called.
    GridCellFinder& workerCell = worker;
    WorkerResultFinder& workerTobrin = worker;

    cells.cell = {3, 4};
    EXPECT_EQ(position.Get(), (common::Int2{0, 0})) << "nothing captured yet";
    position.Initialize();
    cells.cell = {7, 8};
    EXPECT_EQ(position.Get(), (common::Int2{3, 4})) << "the copy, not the finder's answer now";
    position.Dispose();
    position.Initialize();
    EXPECT_EQ(position.Get(), (common::Int2{7, 8})) << "a second start overwrites the copy";

    EXPECT_EQ(workerCell.Get(), (common::Int2{0, 0})) << "no tobrin captured";
    auto tobrin = std::make_shared<field::Worker>();
    tobrin->SetGridPosition({2, 5});
    tobrins.worker = tobrin;
    worker.Initialize();
    // The finder's answer changes after the start. Dispose must neither take the new tobrin nor
    // drop the captured one.
    tobrins.worker = std::make_shared<field::Worker>();
    worker.Dispose();
    EXPECT_EQ(workerTobrin.Get(), tobrin) << "the capture stays after its step";
    EXPECT_EQ(workerCell.Get(), (common::Int2{2, 5}));
    // The activity keeps the tobrin and not its cell, so the move from 2,5 to 6,1 shows without a
    // new start. The position activity above keeps a copy of the cell instead.
    tobrin->SetGridPosition({6, 1});
    EXPECT_EQ(workerCell.Get(), (common::Int2{6, 1})) << "the cell follows the dragged tobrin";
    tobrins.worker = nullptr;
    // A start that finds no tobrin overwrites the earlier capture with null, and the cell falls
    // back to 0,0.
    worker.Initialize();
    EXPECT_EQ(workerTobrin.Get(), nullptr);
    EXPECT_EQ(workerCell.Get(), (common::Int2{0, 0}));
}

// The records read their fields by the names the graph editor writes.
TEST(TutorialGameActivityRecordsTest, EveryRecordReadsItsFieldsByTheirNames) {
    using test_support::Id;
    // Puts the separating comma in only when there are fields, so a record without fields is still
    // valid JSON.
    const auto record = [](const std::string& type, int id, const std::string& fields) {
        return "{\"$type\": \"" + type + "\", \"Guid\": " + Id(id) + (fields.empty() ? "" : ", " + fields) +
               "}";
    };
    // The ids run from 1 to 18 in list order, so the record with id n is found at index n - 1: the
    // finder with id 11 is records[10]. A record inserted in the middle would shift the indexes
    // used below.
    const auto asset = test_support::Sequence(
        "records", 0,
        {record("PauseSmithyActivityData", 1, R"("Type": 3)"),
         record("Tutorial9MysteryBarrelActivityData", 2, R"("Action": 2)"),
         record("AddCardActivityData", 3, R"("CardType": 1, "Value": 4)"),
         record("AddFreeTimePotionsActivityData", 4, R"("Count": 2, "SlotId": "potions")"),
         record("AddMissingElixirsActivityData", 5, R"("CardId": "manager_1", "CardLevel": 3)"),
         record("FreeChestActivityData", 6, R"("Action": 1)"),
         record("GlobalFlagActivityData", 7, R"("Action": 1, "FlagName": "shop_seen")"),
         record("ClearCheckpointGroupActivityData", 8, R"("Group": "intro")"),
         record("TutorialEventActivityData", 9, R"("Message": "tutorial_done")"),
         record("Tutorial5SelectShaftActivityData", 10, R"("Finder": )" + Id(11)),
         record("Tutorial5ShaftFinderData", 11, ""),
         record("Tutorial5v2PositionActivityData", 12, R"("PositionInput": )" + Id(11)),
         record("Tutorial5v2WorkerActivityData", 13, R"("WorkerInput": )" + Id(11)),
         record("ActivateSmithyActivityData", 14, ""), record("MoveCameraToSmithyActivityData", 15, ""),
         record("PrioritizeGateMiningActivityData", 16, ""), record("DoubleIncomeFreeActivityData", 17, ""),
         record("UnlockAutomationMechanicsData", 18, "")});
    const auto& records = asset->ObjectData;
    ASSERT_EQ(records.size(), 18U);
    // The pointer argument is null in each call and serves only to let the lambda deduce the
    // record type. A record of another type adds a failure with its index and yields a default
    // record, so the remaining checks still run instead of reading through null.
    const auto as = [&records](std::size_t index, const auto* type) {
        using Data = std::remove_const_t<std::remove_pointer_t<decltype(type)>>;
        const auto* data = dynamic_cast<const Data*>(records[index].get());
        EXPECT_NE(data, nullptr) << index;
        return data != nullptr ? *data : Data{};
    };
    // The text holds bare numbers that must map to these names: the pause Type 3 is
    // NotInteractable, the barrel Action 2 is Shoot and the chest Action 1 is
    // ResetQueueAndLockTheNewestChest. Renumbering an enumeration would change what such text
    // means.
    EXPECT_EQ(as(0, static_cast<const PauseSmithyActivityData*>(nullptr)).Type,
              PauseSmithyType::NotInteractable);
    EXPECT_EQ(as(1, static_cast<const Tutorial9MysteryBarrelActivityData*>(nullptr)).Action,
              Tutorial9MysteryBarrelActivityData::MysteryBarrelAction::Shoot);
    const AddCardActivityData card = as(2, static_cast<const AddCardActivityData*>(nullptr));
    EXPECT_EQ(card.CardType, common::CardType::SecondShaftManager);
    EXPECT_EQ(card.Value, 4);
    const AddFreeTimePotionsActivityData potions =
        as(3, static_cast<const AddFreeTimePotionsActivityData*>(nullptr));
    EXPECT_EQ(potions.Count, 2);
    EXPECT_EQ(potions.SlotId, "potions");
    const AddMissingElixirsActivityData missing =
        as(4, static_cast<const AddMissingElixirsActivityData*>(nullptr));
    EXPECT_EQ(missing.CardId, "manager_1");
    EXPECT_EQ(missing.CardLevel, 3);
    EXPECT_EQ(as(5, static_cast<const FreeChestActivityData*>(nullptr)).Action,
              TutorialFreeChestAction::ResetQueueAndLockTheNewestChest);
    const GlobalFlagActivityData flag = as(6, static_cast<const GlobalFlagActivityData*>(nullptr));
    EXPECT_EQ(flag.Action, TutorialGlobalFlagAction::Clear);
    EXPECT_EQ(flag.FlagName, "shop_seen");
    // The group is a plain string in the text but an object with a Name in the record, so reading
    // it needs a conversion that this check covers.
    EXPECT_EQ(as(7, static_cast<const ClearCheckpointGroupActivityData*>(nullptr)).Group.Name, "intro");
    EXPECT_EQ(as(8, static_cast<const TutorialEventActivityData*>(nullptr)).Message, "tutorial_done");
    const SerializableGuid finder = records[10]->Guid;
    // Three records refer to the finder with id 11, one written before it and two after it. Only
    // the stored guids are compared, since nothing is linked in this test.
    EXPECT_EQ(as(9, static_cast<const Tutorial5SelectShaftActivityData*>(nullptr)).Finder, finder);
    EXPECT_EQ(as(11, static_cast<const Tutorial5v2PositionActivityData*>(nullptr)).PositionInput, finder);
    EXPECT_EQ(as(12, static_cast<const Tutorial5v2WorkerActivityData*>(nullptr)).WorkerInput, finder);
}

}  // namespace game_activity_cases
}  // namespace tobrins::tutorial
