/*
 * Exercises the tutorial's condition checkers one by one: a test builds a checker from a record,
 * sets up the state it reads, and compares the result of Check before and after a change. Field
 * checkers run against the field of the base fixture, and those with a finder port are linked to a
 * stub whose answer the test sets at will. Window and popup checkers run against a fake registry
 * made of plain members. Activation matters throughout: Initialize begins one and Dispose ends it,
 * and several expectations depend on what a checker fixes, forgets or logs at that moment. Log
 * captures count the lines written for targets that cannot be resolved.
 */
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

#include "TutorialFieldFixture.h"
#include "field/Barrel.h"
#include "field/Coin.h"
#include "field/Gate.h"
#include "field/MysteryBarrel.h"
#include "field/Rock.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/ReactiveProperty.h"
#include "tutorial/graph/TutorialLog.h"
#include "tutorial/graph/TutorialNodesContainer.h"
#include "tutorial/nodes/checkers/FieldCheckers.h"
#include "tutorial/nodes/checkers/ITutorialWindows.h"
#include "tutorial/nodes/checkers/ShaftCheckers.h"
#include "tutorial/nodes/checkers/TutorialViewKinds.h"
#include "tutorial/nodes/checkers/WindowCheckers.h"

namespace tobrins::tutorial {
// Named rather than anonymous: the test sources of this directory are compiled together.
namespace game_checker_cases {

using common::ShaftType;

// Builds a fixed id whose last two digits are the number: 1 gives a final group of 000000000001.
// The literal supplies ten digits of that group and the padding completes twelve, so the number
// must lie between 0 and 99 to keep the Guid's length right.
SerializableGuid NodeId(int number) {
    return SerializableGuid::Parse("00000000-0000-0000-0000-0000000000" +
                                   std::string(number < 10 ? "0" : "") + std::to_string(number));
}

// A finder node that answers what the test sets.
template <typename T>
class StubFinder final : public TutorialObject, public ITutorialFinder<T> {
public:
    explicit StubFinder(SerializableGuid id) : TutorialObject(id) {}
    T Get() override { return answer; }
    // Value-initialised, so a stub that was never set answers a null pointer for entities and the
    // zero enumerator for shaft types. Some tests rely on this starting answer instead of setting
    // one.
    T answer{};
};

// The tutorial's lines that name a checker's missing target.
std::size_t MissingLines(const platform::log::ScopedLogCapture& log) {
    // A line counts when it starts with the tutorial's open tag and also holds the phrase below,
    // so other output caught by the same capture does not disturb the totals.
    std::size_t lines = 0;
    for (const auto& message : log.Messages()) {
        if (message.text.find("; it does not pass") != std::string::npos &&
            message.text.starts_with(TutorialLog::OpenTag)) {
            ++lines;
        }
    }
    return lines;
}

class TutorialGameCheckersTest : public field_fixture::TutorialFieldFixture {
protected:
    // A checker (id 1) whose Finder port names a stub finder (id 2) answering T, linked as a
    // sequence links its nodes. The checker is built by make from its record.
    template <typename Checker, typename Record, typename T>
    Checker& Linked(StubFinder<T>*& finder,
                    const std::function<std::unique_ptr<Checker>(std::shared_ptr<Record>)>& make,
                    bool withFinder = true) {
        // The order below matters: both nodes must exist before the container is built, the
        // container must exist before Link, and Link must run before Initialize so that the
        // checker is activated with its finder resolved.
        auto record = std::make_shared<Record>();
        record->Guid = NodeId(1);
        // Without a finder the record carries the empty Guid. The stub is still created and placed
        // in the container, so the caller's pointer is valid, but the checker's port names no
        // node.
        record->Finder = withFinder ? NodeId(2) : SerializableGuid::Empty();
        std::vector<std::unique_ptr<TutorialObject>> nodes;
        nodes.push_back(make(record));
        auto stub = std::make_unique<StubFinder<T>>(NodeId(2));
        finder = stub.get();
        nodes.push_back(std::move(stub));
        // The container is local to this call, so a checker has to resolve its finder during Link
        // and cannot come back to the container later.
        const TutorialNodesContainer container(nodes);
        for (const auto& node : nodes) {
            node->Link(container);
        }
        // The checker was pushed first, which makes the downcast of the front node valid. Moving
        // the unique pointers into kept_ leaves the objects where they are, so this pointer and
        // the caller's finder pointer stay usable.
        auto* checker = static_cast<Checker*>(nodes.front().get());
        for (auto& node : nodes) {
            kept_.push_back(std::move(node));
        }
        // The activation happens here, while the stub still has its starting answer. A checker
        // that reads its finder at activation therefore sees that answer, and a test that wants
        // another one must call Initialize again.
        checker->Initialize();
        return *checker;
    }

    template <typename Record>
    static std::shared_ptr<Record> RecordOf() {
        auto record = std::make_shared<Record>();
        record->Guid = NodeId(1);
        return record;
    }

    // Owns the linked checkers and stubs until the test ends. As a member of the derived fixture
    // it is destroyed before the base fixture's members, such as the field the checkers were built
    // with.
    std::vector<std::unique_ptr<TutorialObject>> kept_;
};

TEST_F(TutorialGameCheckersTest, TheCountCheckersPassForExactlyTheWantedNumber) {
    // One row of the table: how to put an entity of the kind on a cell, and how to ask its checker
    // for a wanted number. Each call of check builds a new record and a new checker, so no result
    // can carry over from an earlier call.
    struct Case {
        const char* kind;
        std::function<void(common::Int2)> place;
        std::function<bool(std::int32_t)> check;
    };
    const std::vector<Case> cases{
        {"tobrins", [this](common::Int2 cell) { Place<field::Worker>(cell); },
         [this](std::int32_t wanted) {
             auto record = RecordOf<WorkerCountCheckerData>();
             record->Workers = wanted;
             return WorkerCountChecker(record, field_).Check();
         }},
        {"barrels", [this](common::Int2 cell) { Place<field::Barrel>(cell); },
         [this](std::int32_t wanted) {
             auto record = RecordOf<BarrelCountCheckerData>();
             record->Barrels = wanted;
             return BarrelCountChecker(record, field_).Check();
         }},
        {"mystery barrels", [this](common::Int2 cell) { Place<field::MysteryBarrel>(cell); },
         [this](std::int32_t wanted) {
             auto record = RecordOf<MysteryBarrelCountCheckerData>();
             record->Barrels = wanted;
             return MysteryBarrelCountChecker(record, field_).Check();
         }},
        {"coins", [this](common::Int2 cell) { Place<field::Coin>(cell); },
         [this](std::int32_t wanted) {
             auto record = RecordOf<CoinCountCheckerData>();
             record->Coins = wanted;
             return CoinCountChecker(record, field_).Check();
         }},
    };
    // The four kinds use rows 2, 4, 6 and 8 and columns 2 to 5, so no two placements share a cell.
    std::int32_t row = 2;
    // Every kind leaves four entities behind. The zero check of mystery barrels, for example, runs
    // with four workers and four plain barrels on the field, and would fail if a plain barrel
    // counted as a mystery one.
    for (const Case& item : cases) {
        // Each kind on a row of its own; the other kinds already placed do not count.
        EXPECT_TRUE(item.check(0)) << item.kind;
        item.place({2, row});
        item.place({3, row});
        EXPECT_FALSE(item.check(3)) << item.kind << ": two of three";
        item.place({4, row});
        EXPECT_TRUE(item.check(3)) << item.kind;
        item.place({5, row});
        EXPECT_FALSE(item.check(3)) << item.kind << ": four is not three";
        // Four entities are on the row at this point; a negative number matches no count and is
        // not treated as a wildcard.
        EXPECT_FALSE(item.check(-1)) << item.kind;
        row += 2;
    }
}

TEST_F(TutorialGameCheckersTest, TheCellCheckersReadTheFoundCellOfThePlayableArea) {
    StubFinder<common::Int2>* cell = nullptr;
    auto& valid = Linked<FieldPositionIsValidChecker, FieldPositionIsValidCheckerData>(
        cell, [](auto record) { return std::make_unique<FieldPositionIsValidChecker>(record); });
    EXPECT_FALSE(valid.Check()) << "(0, 0) is what a finder answers when it finds nothing";
    // One zero coordinate is still a valid position; the pair (0, 0) is what gets rejected.
    cell->answer = {0, 3};
    EXPECT_TRUE(valid.Check());

    StubFinder<common::Int2>* emptyCell = nullptr;
    auto& empty = Linked<PositionIsEmptyChecker, PositionIsEmptyCheckerData>(
        emptyCell, [this](auto record) { return std::make_unique<PositionIsEmptyChecker>(record, field_); });
    StubFinder<common::Int2>* tobrinCell = nullptr;
    auto& tobrin = Linked<WorkerAtPositionDynamicChecker, WorkerAtPositionDynamicCheckerData>(
        tobrinCell,
        [this](auto record) { return std::make_unique<WorkerAtPositionDynamicChecker>(record, field_); });
    // The worker really is placed on the wall cell, so the two results below come from the cell
    // lying outside the playable area and not from nothing being there.
    Place<field::Worker>({1, 1});
    emptyCell->answer = tobrinCell->answer = {1, 1};
    EXPECT_TRUE(empty.Check()) << "a wall cell holds nothing whatever stands there";
    EXPECT_FALSE(tobrin.Check());
    Place<field::Rock>({4, 4});
    emptyCell->answer = tobrinCell->answer = {4, 4};
    EXPECT_FALSE(empty.Check());
    EXPECT_FALSE(tobrin.Check()) << "a rock is no tobrin";
    // This is the cell the rock was given, and the finder's answer is unchanged, so the new worker
    // alone turns the result.
    const auto worker = Place<field::Worker>({4, 4});
    EXPECT_TRUE(tobrin.Check());

    auto record = RecordOf<WorkerAtPositionCheckerData>();
    record->Pos = {4, 4};
    record->Level = 3;
    // The checker shares the record with the test, and the later change of Pos is expected to take
    // effect without building a second checker. The level goes from 0 to the wanted 3 on the
    // worker, not in the record.
    WorkerAtPositionChecker atPosition(record, field_);
    EXPECT_FALSE(atPosition.Check()) << "the tobrin there has level 0";
    worker->SetLevel(3);
    EXPECT_TRUE(atPosition.Check()) << "the level as the entity stores it";
    record->Pos = {5, 5};
    EXPECT_FALSE(atPosition.Check()) << "no tobrin on the cell";
}

TEST_F(TutorialGameCheckersTest, TheEntityCheckersFollowTheFinderAndTheRemovalIsFixedAtTheActivation) {
    const auto worker = Place<field::Worker>({3, 3});
    const auto rock = Place<field::Rock>({5, 5});
    StubFinder<std::shared_ptr<field::Entity>>* mining = nullptr;
    auto& isMining = Linked<WorkerIsMiningChecker, WorkerIsMiningCheckerData>(
        mining, [](auto record) { return std::make_unique<WorkerIsMiningChecker>(record); });
    // The finder's answer changes between checks without a new activation, so this checker has to
    // ask its finder at the time of the check.
    mining->answer = rock;
    EXPECT_FALSE(isMining.Check()) << "a rock does not mine";
    mining->answer = worker;
    EXPECT_FALSE(isMining.Check());
    worker->SetIsMining(true);
    EXPECT_TRUE(isMining.Check());

    // Linked has already activated this checker with a null answer, which is why it passes before
    // any target exists. An absent target counts as removed.
    StubFinder<std::shared_ptr<field::Entity>>* removed = nullptr;
    auto& isRemoved = Linked<EntityRemovedChecker, EntityRemovedCheckerData>(
        removed, [this](auto record) { return std::make_unique<EntityRemovedChecker>(field_, record); });
    EXPECT_TRUE(isRemoved.Check()) << "nothing was found at the activation";
    removed->answer = rock;
    EXPECT_TRUE(isRemoved.Check()) << "the target is the one found at the activation";
    // The new activation takes the rock as the target. From here the finder no longer matters:
    // clearing its answer does not make the check pass, taking the rock off the field does.
    isRemoved.Initialize();
    EXPECT_FALSE(isRemoved.Check());
    removed->answer = nullptr;
    EXPECT_FALSE(isRemoved.Check());
    field_.RemoveFromField(rock, 0);
    EXPECT_TRUE(isRemoved.Check());

    // Any filled entity's change after the activation, and from then on.
    auto obstacle = std::make_unique<ObstacleDestroyedChecker>(RecordOf<ObstacleDestroyedCheckerData>(),
                                                               entityStateChanged_);
    // The rock is filled before the first dispatch, so the only thing that keeps that event from
    // counting is that the checker has not been activated yet.
    rock->SetFillRatio(1.0F);
    entityStateChanged_.Dispatch(rock);
    obstacle->Initialize();
    EXPECT_FALSE(obstacle->Check()) << "a change before the activation";
    // Two events that must not count: the worker is the wrong sort of entity, and the gate has no
    // fill ratio set.
    entityStateChanged_.Dispatch(worker);
    const auto gate = Place<field::Gate>({7, 7});
    entityStateChanged_.Dispatch(gate);
    EXPECT_FALSE(obstacle->Check()) << "a tobrin and an unfilled gate";
    // The rock was removed from the field earlier in this test, yet its event counts: what decides
    // is the dispatched entity and its fill, not its presence on the field.
    entityStateChanged_.Dispatch(rock);
    EXPECT_TRUE(obstacle->Check());
    // Asked again with no further event, the checker still passes, because a qualifying change is
    // remembered for the rest of the activation.
    EXPECT_TRUE(obstacle->Check());
    obstacle->Dispose();
    obstacle->Initialize();
    EXPECT_FALSE(obstacle->Check()) << "a new activation starts over";
}

TEST_F(TutorialGameCheckersTest, TheShaftCheckersReadTheShaftOfTheFoundType) {
    // The first shaft is taken step by step through unfilled, filled, activated and automated,
    // while the smithy stays inactive. The checkers are linked once and asked again after a step,
    // so their answers must follow the shaft's current state.
    const auto first = PlaceShaft({2, 2}, ShaftType::First, 1, false);
    PlaceShaft({4, 2}, ShaftType::Smithy, 1, false);
    // This finder and the two below keep their starting answer. The expectations need it to be
    // ShaftType::First, so changing the enumerator with value zero would break this test.
    StubFinder<ShaftType>* type = nullptr;
    auto& activation = Linked<ShaftActivationChecker, ShaftActivationCheckerData>(
        type, [this](auto record) { return std::make_unique<ShaftActivationChecker>(record, field_); });
    StubFinder<ShaftType>* readyType = nullptr;
    auto& automateReady = Linked<ShaftAutomateReadyChecker, ShaftAutomateReadyCheckerData>(
        readyType,
        [this](auto record) { return std::make_unique<ShaftAutomateReadyChecker>(record, field_); });
    StubFinder<ShaftType>* bonusType = nullptr;
    auto& bonus = Linked<ShaftBonusLevelChecker, ShaftBonusLevelCheckerData>(bonusType, [this](auto record) {
        return std::make_unique<ShaftBonusLevelChecker>(record, levelUps_, field_);
    });
    AllShaftsActiveChecker allActive(RecordOf<AllShaftsActiveCheckerData>(), field_);

    // The first shaft's next bonus level is 5; levels 2 to 5 cost 140 coins.
    config::ShaftBonusLevelsConfig::ShaftBonusLevels bonusLevels;
    bonusLevels.insert_or_assign(ShaftType::First, std::vector<config::ShaftBonusLevelConfig>{{5, 1}});
    bonusLevels_.Levels.insert_or_assign(1, bonusLevels);
    // 1000 coins cover the 140 needed to go from level 1 to level 5, so money cannot be the reason
    // for the failing bonus check that follows.
    SetCoins(1000);
    EXPECT_FALSE(activation.Check()) << "not filled";
    EXPECT_FALSE(bonus.Check()) << "inactive, whatever the coins";
    // Filled but not yet activated is the one state in which the activation checker passes; it
    // fails before the fill and again after the activation.
    first->SetFillRatio(1.0F);
    EXPECT_TRUE(activation.Check());
    EXPECT_FALSE(allActive.Check());
    EXPECT_FALSE(automateReady.Check());
    // Activating the shaft changes four answers at once: activation stops passing, while
    // all-active, automate-ready and bonus start to pass.
    first->SetIsActivated(true);
    EXPECT_FALSE(activation.Check()) << "activated already";
    EXPECT_TRUE(allActive.Check()) << "only the smithy is inactive";
    EXPECT_TRUE(automateReady.Check());
    EXPECT_TRUE(bonus.Check());
    // Automate-ready holds between activation and automation, so automating the shaft ends it.
    first->SetIsAutomated(true);
    EXPECT_FALSE(automateReady.Check());

    // This checker takes its shaft type from the record and has no finder, so it is built directly
    // without Linked.
    auto upgrade = RecordOf<CanUpgradeShaftCheckerData>();
    upgrade->ShaftType = ShaftType::First;
    CanUpgradeShaftChecker canUpgrade(upgrade, levelUps_, field_);
    EXPECT_TRUE(canUpgrade.Check());
    // Taking the coins away while the shaft stays as it is shows that both the upgrade and the
    // bonus check depend on the current balance.
    SetCoins(0);
    EXPECT_FALSE(canUpgrade.Check()) << "the coins pay for no level";
    EXPECT_FALSE(bonus.Check());
    // Needs no shaft type. The first shaft is the one given a bonus level here, so its result
    // follows the same coins as the check for that type.
    ShaftBonusLevelAnyChecker bonusAny(RecordOf<ShaftBonusLevelAnyCheckerData>(), levelUps_, field_);
    EXPECT_FALSE(bonusAny.Check());
    SetCoins(1000);
    EXPECT_TRUE(bonusAny.Check());
}

TEST_F(TutorialGameCheckersTest, AutomationIsPossibleAfterACardUpgradeForOneCheckerOnly) {
    PlaceShaft({2, 2}, ShaftType::Second, 1, true);
    StubFinder<ShaftType>* enoughType = nullptr;
    auto& enough = Linked<ShaftEnoughResourcesToAutomateChecker, ShaftEnoughResourcesToAutomateCheckerData>(
        enoughType, [this](auto record) {
            return std::make_unique<ShaftEnoughResourcesToAutomateChecker>(record, field_, automation_);
        });
    StubFinder<ShaftType>* readyType = nullptr;
    auto& ready = Linked<ShaftIsReadyToAutomateChecker, ShaftIsReadyToAutomateCheckerData>(
        readyType, [this](auto record) {
            return std::make_unique<ShaftIsReadyToAutomateChecker>(record, field_, automation_);
        });
    // Set after Linked has activated both checkers, so they must look the shaft up at their first
    // check and not at activation.
    enoughType->answer = readyType->answer = ShaftType::Second;
    EXPECT_FALSE(enough.Check());
    EXPECT_FALSE(ready.Check());
    // The shaft is reported as possible after a card upgrade and is not in the ready list. This is
    // the case that separates the two checkers: one accepts the state, the other insists on the
    // list.
    automation_.others[ShaftType::Second] = field::AutomateButtonVisualState::CanBeAutomatedAfterCardUpgrade;
    EXPECT_TRUE(enough.Check());
    EXPECT_FALSE(ready.Check());
    // With the shaft in the ready list both checkers pass, although the state set above has not
    // been cleared.
    automation_.ready = {ShaftType::Second};
    EXPECT_TRUE(enough.Check());
    EXPECT_TRUE(ready.Check());
    // The shaft was kept at the first check: a later answer of the finder does not matter.
    enoughType->answer = ShaftType::Third;
    EXPECT_TRUE(enough.Check());
}

// A missing target answers false with one line per activation, however often the step checks.
TEST_F(TutorialGameCheckersTest, AMissingTargetAnswersFalseWithOneLinePerActivation) {
    PlaceShaft({2, 2}, ShaftType::First, 1, true);
    // Borrows the checker. Linked ones are owned by kept_ and the other two are locals of the
    // test, so the pointers stay valid through the loop, even when kept_ grows.
    struct Case {
        const char* what;
        ITutorialChecker* checker;
    };
    std::vector<Case> cases;
    StubFinder<ShaftType>* other = nullptr;
    auto& activated = Linked<ShaftActivatedChecker, ShaftActivatedCheckerData>(
        other, [this](auto record) { return std::make_unique<ShaftActivatedChecker>(record, field_); });
    // The only shaft placed is of the first type, so the lookup of the fifth finds nothing
    // although the finder itself is linked.
    other->answer = ShaftType::Fifth;
    cases.push_back({"no shaft of the found type", &activated});
    StubFinder<ShaftType>* automatedType = nullptr;
    auto& automated = Linked<ShaftIsAutomatedChecker, ShaftIsAutomatedCheckerData>(
        automatedType,
        [this](auto record) { return std::make_unique<ShaftIsAutomatedChecker>(record, field_); });
    automatedType->answer = ShaftType::Fifth;
    cases.push_back({"no shaft to keep", &automated});
    StubFinder<ShaftType>* unlinked = nullptr;
    auto& noFinder = Linked<ShaftFillStartedChecker, ShaftFillStartedCheckerData>(
        unlinked, [this](auto record) { return std::make_unique<ShaftFillStartedChecker>(record, field_); },
        false);
    cases.push_back({"no finder linked", &noFinder});
    StubFinder<std::shared_ptr<field::Entity>>* unlinkedEntity = nullptr;
    auto& noEntityFinder = Linked<EntityNotNullChecker, EntityNotNullCheckerData>(
        unlinkedEntity, [](auto record) { return std::make_unique<EntityNotNullChecker>(record); }, false);
    cases.push_back({"no entity finder linked", &noEntityFinder});
    GateFillStartedChecker gate(RecordOf<GateFillStartedCheckerData>(), field_);
    cases.push_back({"no gate", &gate});
    auto upgrade = RecordOf<CanUpgradeShaftCheckerData>();
    upgrade->ShaftType = ShaftType::Ninth;
    CanUpgradeShaftChecker canUpgrade(upgrade, levelUps_, field_);
    cases.push_back({"no shaft of the record's type", &canUpgrade});

    for (const Case& item : cases) {
        // A fresh capture per case starts its count at zero and leaves out whatever was logged
        // while the checkers were built and linked.
        platform::log::ScopedLogCapture log;
        item.checker->Initialize();
        // Three checks stand for a step that polls: the first may log the missing target, the next
        // two must stay silent.
        for (int check = 0; check < 3; ++check) {
            EXPECT_FALSE(item.checker->Check()) << item.what;
        }
        EXPECT_EQ(MissingLines(log), 1U) << item.what;
        // Ending and restarting the activation rearms the message. The capture is still the same
        // one, so the expected total is the earlier line plus one new line, two in all, even after
        // two more checks.
        item.checker->Dispose();
        item.checker->Initialize();
        EXPECT_FALSE(item.checker->Check()) << item.what;
        EXPECT_FALSE(item.checker->Check()) << item.what;
        EXPECT_EQ(MissingLines(log), 2U) << item.what << ": once more for the new activation";
    }

    // The kept shaft is looked up again until one is found.
    automated.Initialize();
    // A failed lookup must not be kept as the result. The finder now names a shaft that exists,
    // and the first check fails merely because that shaft is not automated.
    automatedType->answer = ShaftType::First;
    EXPECT_FALSE(automated.Check());
    // The front shaft is the one this test placed, so it is the very shaft the checker has just
    // found.
    field_.GetAll<field::Shaft>().front()->SetIsAutomated(true);
    EXPECT_TRUE(automated.Check());
}

// Views of the test, as the game's window and popup classes stand in the registry.
struct FakeWindowView {
    // Windows are identified by this text, the same string the fake registry lists as open; popups
    // are identified by their type index instead.
    static constexpr std::string_view ViewType = "FakeWindowView";
};
struct FakePopupView {
    virtual ~FakePopupView() = default;
};
// Adds nothing to its base. It exists so that a popup can be open that is a FakePopupView by
// inheritance but has a different type index.
struct DerivedPopupView : FakePopupView {};

class FakeWindows final : public ITutorialWindows {
public:
    std::vector<std::string> OpenWindows() const override { return windows; }
    // Answers from its own flag and not from the window list, so a test that needs the two to
    // agree has to set both.
    bool IsOnlyNotClosableWindowsOpened() const override { return onlyHud; }
    std::vector<std::type_index> OpenedPopups() const override { return popups; }
    // Derived from the popup list, so the two popup queries cannot contradict each other.
    bool IsAnyPopupOpen() const override { return !popups.empty(); }
    int UiBlockerCount() const override { return blockers; }
    std::optional<platform::reactive::Observable<bool>> OpenShopIsShown() const override {
        // Being open and being shown are separate: with no shop open there is no observable at
        // all, while an open shop yields one whose value may still be false.
        if (!shopOpen) {
            return std::nullopt;
        }
        return shopShown.AsReadOnly();
    }

    std::vector<std::string> windows;
    bool onlyHud = true;
    std::vector<std::type_index> popups;
    int blockers = 0;
    bool shopOpen = false;
    platform::reactive::ReactiveProperty<bool> shopShown{false};
};

class TutorialWindowCheckersTest : public ::testing::Test {
protected:
    // FakePopupView is registered as a popup and not as a window. A later test depends on this
    // when it hands the popup's name to a window checker.
    TutorialWindowCheckersTest() {
        kinds_.AddWindow<FakeWindowView>();
        kinds_.AddPopup<FakePopupView>();
        kinds_.AddPopup<DerivedPopupView>();
    }

    template <typename Record>
    std::shared_ptr<Record> Named(const std::string& fullName) {
        auto record = std::make_shared<Record>();
        record->Guid = NodeId(1);
        record->TypeFullName = fullName;
        return record;
    }

    // Uses the name function of the kinds registry itself, so records carry the spelling the
    // registry expects and the tests need not write class names out.
    static std::string NameOf(const std::type_info& type) { return TutorialViewKinds::FullNameOf(type); }

    FakeWindows windows_;
    TutorialViewKinds kinds_;
};

TEST_F(TutorialWindowCheckersTest, TheOpenAndClosedCheckersCompareTheExactViewClass) {
    WindowIsOpenChecker window(Named<WindowIsOpenCheckerData>(NameOf(typeid(FakeWindowView))), windows_,
                               kinds_);
    PopupIsOpenChecker popup(Named<PopupIsOpenCheckerData>(NameOf(typeid(FakePopupView))), windows_, kinds_);
    PopupIsClosedChecker closed(Named<PopupIsClosedCheckerData>(NameOf(typeid(FakePopupView))), windows_,
                                kinds_);
    PopupsClosedChecker none(std::make_shared<PopupsClosedCheckerData>(), windows_);
    // The closed checker is the one activated explicitly, since its first check after an
    // activation fails whatever is open. That gives the closing popup's step one tick before it
    // can pass.
    closed.Initialize();
    EXPECT_FALSE(closed.Check()) << "never on the tick its step activates";
    EXPECT_TRUE(closed.Check());
    EXPECT_FALSE(window.Check());
    EXPECT_FALSE(popup.Check());
    EXPECT_TRUE(none.Check());

    // The wanted window comes second in the list, so a checker that looked at the first entry
    // alone would fail.
    windows_.windows = {"BottomHudComponentWindow", "FakeWindowView"};
    // With just the derived popup open, the wanted popup is neither open nor keeping the closed
    // checker from passing, yet the checker for no popups at all fails.
    windows_.popups = {std::type_index(typeid(DerivedPopupView))};
    EXPECT_TRUE(window.Check());
    EXPECT_FALSE(popup.Check()) << "a derived class is another view";
    EXPECT_TRUE(closed.Check());
    EXPECT_FALSE(none.Check());
    windows_.popups.emplace_back(typeid(FakePopupView));
    EXPECT_TRUE(popup.Check());
    EXPECT_FALSE(closed.Check());
    closed.Initialize();
    // Nothing is open any more, so the failure below can come only from the new activation and not
    // from a popup.
    windows_.popups.clear();
    EXPECT_FALSE(closed.Check()) << "a new activation fails its first check again";
    EXPECT_TRUE(closed.Check());
}

TEST_F(TutorialWindowCheckersTest, ANameOfNoViewIsLoggedOnceAtBuildAndComparesWithNone) {
    // The capture has to start before the checkers are built, because the lines are written while
    // they are being constructed.
    platform::log::ScopedLogCapture log;
    const std::string unknown = "tobrins::ui::popup::NoSuchPopupProvider";
    WindowIsOpenChecker window(Named<WindowIsOpenCheckerData>(NameOf(typeid(FakePopupView))), windows_,
                               kinds_);
    PopupIsOpenChecker popup(Named<PopupIsOpenCheckerData>(unknown), windows_, kinds_);
    PopupIsClosedChecker closed(Named<PopupIsClosedCheckerData>(unknown), windows_, kinds_);
    std::size_t lines = 0;
    for (const auto& message : log.Messages()) {
        lines += message.text.find("names no") != std::string::npos ? 1U : 0U;
    }
    EXPECT_EQ(lines, 3U) << "a popup class names no window; one line per checker built";
    EXPECT_TRUE(log.Contains(unknown));

    // Emptying the capture separates the two phases: whatever it holds at the end was logged by
    // Initialize or Check and not by construction.
    log.Clear();
    // A registered window and popup are opened so that an unresolved name has something it could
    // wrongly match. The open checkers must keep failing, and the closed one passes from its
    // second check, as no open popup is the one it names.
    windows_.windows = {"FakeWindowView"};
    windows_.popups = {std::type_index(typeid(FakePopupView))};
    closed.Initialize();
    EXPECT_FALSE(closed.Check());
    for (int check = 0; check < 3; ++check) {
        EXPECT_FALSE(window.Check());
        EXPECT_FALSE(popup.Check());
        EXPECT_TRUE(closed.Check()) << "from its second check on";
    }
    EXPECT_TRUE(log.Messages().empty()) << "nothing more is logged while they run";
}

TEST_F(TutorialWindowCheckersTest, NothingCoversTheFieldOnlyWithoutWindowsPopupsAndBlockers) {
    // Three conditions must hold together: no input blocker, only windows that cannot be closed,
    // and no popup. Each is broken alone and then restored before the next, so a failure points to
    // a single condition.
    IsWindowNotOpenChecker checker(std::make_shared<IsWindowNotOpenCheckerData>(), windows_);
    EXPECT_TRUE(checker.Check());
    windows_.blockers = 1;
    EXPECT_FALSE(checker.Check()) << "an input blocker with nothing open";
    windows_.blockers = 0;
    windows_.onlyHud = false;
    EXPECT_FALSE(checker.Check());
    windows_.onlyHud = true;
    // The popup is the last condition broken, so it is not restored afterwards.
    windows_.popups = {std::type_index(typeid(FakePopupView))};
    EXPECT_FALSE(checker.Check());
}

TEST_F(TutorialWindowCheckersTest, TheShopCheckerFollowsTheFirstShopOpenInItsActivation) {
    ShopIsShownChecker checker(std::make_shared<ShopIsShownCheckerData>(), windows_);
    checker.Initialize();
    EXPECT_FALSE(checker.Check()) << "no shop open";
    // The shop now counts as open, but its shown value is still false; opening it is not enough to
    // pass.
    windows_.shopOpen = true;
    EXPECT_FALSE(checker.Check()) << "its sections are not built yet";
    windows_.shopShown.SetValue(true);
    EXPECT_TRUE(checker.Check());
    checker.Dispose();
    // The shown value stays true after the shop closes. A checker that held on to the shop from
    // the previous activation would still pass here, so this expects the earlier one to be
    // dropped.
    windows_.shopOpen = false;
    checker.Initialize();
    EXPECT_FALSE(checker.Check()) << "the shop has closed";
}

}  // namespace game_checker_cases
}  // namespace tobrins::tutorial
