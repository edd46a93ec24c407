/*
 * Checks which field entity each finder kind picks, and how the tobrin, cell, position and shaft
 * type answers derive from that pick. The tests place workers, shafts and barrels on the fixture's
 * field in a chosen order, since several picks go to the entity added first, then vary coins, fill
 * and automation to move the choice. The last test links a shaft finder to the activity that makes
 * its choice, and reads the finder after driving that activity through whole steps.
 */
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TutorialFieldFixture.h"
#include "ads/IAdsDoubleIncomeService.h"
#include "balance/IShaftBonusLevelFormulaInfo.h"
#include "balance/IShaftInfoProvider.h"
#include "config/ShaftBonusLevelsConfig.h"
#include "field/Barrel.h"
#include "field/Dynamite.h"
#include "field/EntityStateChanged.h"
#include "field/Field.h"
#include "field/IShaftUiView.h"
#include "field/ISoftResourceProvider.h"
#include "field/MysteryBarrel.h"
#include "field/Shaft.h"
#include "field/ShaftAutomationInfoCalculator.h"
#include "field/ShaftLevelUpService.h"
#include "field/Worker.h"
#include "meta/rewards/ResourceGiver.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/Subject.h"
#include "tutorial/graph/TutorialNodesContainer.h"
#include "tutorial/nodes/activities/TutorialCaptureActivities.h"
#include "tutorial/nodes/finders/EntityFinder.h"
#include "ui/MemoryRecordProxy.h"
#include "userdata/PersistentData.h"

namespace tobrins::tutorial {
// Named rather than anonymous: the test sources of this directory are compiled together.
namespace entity_finder_cases {

using common::ShaftType;
using EntityPtr = std::shared_ptr<field::Entity>;
using platform::numeric::BigInteger;

class TutorialEntityFinderTest : public field_fixture::TutorialFieldFixture {
protected:
    // Each call makes a new record and finder, so a pick kept inside one finder cannot leak into
    // the next expectation.
    EntityFinder Finder(EntityFinderType type) {
        auto record = std::make_shared<EntityFinderData>();
        record->Type = type;
        return EntityFinder(record, field_, levelUps_, automation_);
    }
    EntityPtr Find(EntityFinderType type) { return Finder(type).FindEntity(); }
};

TEST_F(TutorialEntityFinderTest, TobrinsAreChosenByLevelAmongThoseThatQualifyTheFirstAddedOnATie) {
    EXPECT_EQ(Find(EntityFinderType::WorkerIdle), nullptr) << "no tobrin";
    const auto idleA = PlaceWorker({3, 3}, 5, false);
    const auto idleB = PlaceWorker({4, 3}, 5, false);
    // Higher in level but mining: it must win WorkerMax, which ignores mining, and lose
    // WorkerIdle, which does not.
    const auto mining = PlaceWorker({5, 3}, 7, true);
    EXPECT_EQ(Find(EntityFinderType::WorkerIdle), idleA);
    EXPECT_EQ(Find(EntityFinderType::WorkerMax), mining);
    // The level 7 tobrin is not preferred here; the answer is the first one placed.
    EXPECT_EQ(Find(EntityFinderType::WorkerAny), idleA);
    (void)idleB;

    // The other answers follow from the tobrin.
    EntityFinder finder = Finder(EntityFinderType::WorkerIdle);
    // The cast picks the interface, and with it the type of the answer, since Get takes no
    // argument that could tell the answers apart.
    EXPECT_EQ(static_cast<ITutorialFinder<std::shared_ptr<field::Worker>>&>(finder).Get(), idleA);
    EXPECT_EQ(static_cast<ITutorialFinder<common::Int2>&>(finder).Get(), (common::Int2{3, 3}));
    EXPECT_EQ(static_cast<ITutorialFinder<platform::engine::Vector3>&>(finder).Get(), idleA->WorldPosition());
    // With no shaft to report the type falls back to First instead of failing, so an answer of
    // First alone does not prove that a shaft was found.
    EXPECT_EQ(static_cast<ITutorialFinder<ShaftType>&>(finder).Get(), ShaftType::First) << "no shaft";
    EXPECT_EQ(static_cast<ITutorialFinder<std::shared_ptr<field::FilledEntity>>&>(finder).Get(), nullptr);
}

// The level-up pick runs over the activated shafts from the highest type down with the smithy last,
// and asks the game's level-up information whether the coins buy a level now.
TEST_F(TutorialEntityFinderTest, TheShaftToLevelUpIsTheHighestAffordableWithTheSmithyLast) {
    const auto smithy = PlaceShaft({2, 2}, ShaftType::Smithy, 1, true);
    const auto first = PlaceShaft({4, 2}, ShaftType::First, 1, true);
    const auto second = PlaceShaft({6, 2}, ShaftType::Second, 3, true);
    PlaceShaft({8, 2}, ShaftType::Third, 1, false);
    // The price is 10 times the current level: leaving level 1 costs 10 and leaving level 3 costs
    // 30. Five coins therefore buy nothing.
    SetCoins(5);
    EXPECT_EQ(Find(EntityFinderType::ShaftLevelUp), nullptr) << "no level is affordable";
    SetCoins(30);
    EXPECT_EQ(Find(EntityFinderType::ShaftLevelUp), second) << "not the smithy nor the inactive third";
    SetCoins(20);
    EXPECT_EQ(Find(EntityFinderType::ShaftLevelUp), first) << "the second's next level costs 30";
    // At level 5 the next level costs 50, out of reach of 20 coins, while the level 1 smithy still
    // costs 10.
    first->SetLevel(5);
    EXPECT_EQ(Find(EntityFinderType::ShaftLevelUp), smithy) << "only the smithy can level";

    EntityFinder finder = Finder(EntityFinderType::ShaftLevelUp);
    EXPECT_EQ(static_cast<ITutorialFinder<ShaftType>&>(finder).Get(), ShaftType::Smithy);
    EXPECT_EQ(static_cast<ITutorialFinder<std::shared_ptr<field::FilledEntity>>&>(finder).Get(), smithy);
}

TEST_F(TutorialEntityFinderTest, ShaftsAreChosenByTheirStateAndTypeInTheFieldsOrder) {
    // The smithy is placed before the thirteenth, so the thirteenth winning below shows that the
    // activation pick goes by type and not by the order of placing.
    const auto smithy = PlaceShaft({2, 2}, ShaftType::Smithy, 1, false);
    const auto thirteenth = PlaceShaft({4, 2}, ShaftType::Thirteenth, 1, false);
    const auto firstA = PlaceShaft({6, 2}, ShaftType::First, 1, true);
    const auto firstB = PlaceShaft({8, 2}, ShaftType::First, 1, true);
    EXPECT_EQ(Find(EntityFinderType::ShaftActivation), nullptr) << "none is filled";
    smithy->SetFillRatio(1.0f);
    EXPECT_EQ(Find(EntityFinderType::ShaftActivation), smithy);
    thirteenth->SetFillRatio(1.0f);
    EXPECT_EQ(Find(EntityFinderType::ShaftActivation), thirteenth) << "13 comes before the smithy's 12";

    EXPECT_EQ(Find(EntityFinderType::ShaftFirst), firstA);
    EXPECT_EQ(Find(EntityFinderType::ShaftWithReward), nullptr);
    firstB->SetFillRatio(1.0f);
    EXPECT_EQ(Find(EntityFinderType::ShaftWithReward), firstB);
    firstB->SetIsAutomated(true);
    EXPECT_EQ(Find(EntityFinderType::ShaftWithReward), nullptr) << "an automated shaft collects itself";

    EXPECT_EQ(Find(EntityFinderType::ShaftAutomate), nullptr);
    // Readiness is kept by type, so firstB counts as ready too; its own automated flag, set above,
    // is what keeps it out.
    automation_.ready = {ShaftType::First, ShaftType::Thirteenth};
    EXPECT_EQ(Find(EntityFinderType::ShaftAutomate), firstA) << "the thirteenth is not activated";
    firstA->SetIsAutomated(true);
    EXPECT_EQ(Find(EntityFinderType::ShaftAutomate), nullptr) << "firstB is automated too";
}

TEST_F(TutorialEntityFinderTest, BarrelsAndTheirContentsAndAnUndefinedKind) {
    const auto mystery = Place<field::MysteryBarrel>({3, 3});
    const auto barrel = Place<field::Barrel>({4, 3});
    const auto withDynamite = Place<field::MysteryBarrel>({5, 3});
    // Only the contents tell the two mystery barrels apart: MysteryBoxDynamite must skip the empty
    // one that was placed earlier.
    withDynamite->SetEntity(std::make_shared<field::Dynamite>());
    EXPECT_EQ(Find(EntityFinderType::Box), barrel) << "a mystery barrel is no barrel";
    EXPECT_EQ(Find(EntityFinderType::MysteryBox), mystery);
    EXPECT_EQ(Find(EntityFinderType::AnyBarrel), mystery) << "either kind, the first added";
    EXPECT_EQ(Find(EntityFinderType::MysteryBoxDynamite), withDynamite);
    EXPECT_EQ(Find(EntityFinderType::Coin), nullptr);

    EntityFinder undefined = Finder(EntityFinderType::Undefined);
    EXPECT_THROW(undefined.FindEntity(), std::out_of_range);
    EXPECT_THROW(static_cast<ITutorialFinder<common::Int2>&>(undefined).Get(), std::out_of_range)
        << "every answer fails";
    // A number cast to the kind must throw as well when no pick exists for it; a null entity would
    // read as nothing found.
    EXPECT_THROW(Find(static_cast<EntityFinderType>(42)), std::out_of_range);
}

}  // namespace entity_finder_cases
}  // namespace tobrins::tutorial

namespace tobrins::tutorial::entity_finder_cases {

// The bonus-level lesson chooses its shaft when its step ends, over the same small field.
TEST_F(TutorialEntityFinderTest,
       TheBonusLessonChoosesTheFirstQualifyingShaftTheSmithyOnlyWhenNoOtherQualifies) {
    // Every shaft's next bonus level is its level 3.
    config::ShaftBonusLevelsConfig::ShaftBonusLevels byType;
    for (ShaftType type : {ShaftType::First, ShaftType::Second, ShaftType::Third, ShaftType::Smithy}) {
        byType.insert_or_assign(type, std::vector<config::ShaftBonusLevelConfig>{{3, 1}});
    }
    bonusLevels_.Levels.insert_or_assign(1, byType);
    auto finderRecord = std::make_shared<Tutorial5ShaftFinderData>();
    finderRecord->Guid = SerializableGuid::Parse("00000000-0000-0000-0000-000000000001");
    auto selectRecord = std::make_shared<Tutorial5SelectShaftActivityData>();
    selectRecord->Guid = SerializableGuid::Parse("00000000-0000-0000-0000-000000000002");
    // The activity knows its finder only by this guid; Link looks it up among the container's
    // nodes.
    selectRecord->Finder = finderRecord->Guid;
    std::vector<std::unique_ptr<TutorialObject>> nodes;
    nodes.push_back(std::make_unique<Tutorial5ShaftFinder>(finderRecord));
    nodes.push_back(std::make_unique<Tutorial5SelectShaftActivity>(selectRecord, levelUps_, field_));
    const TutorialNodesContainer container(nodes);
    for (const auto& node : nodes) {
        node->Link(container);
    }
    // The casts rely on the push order above, finder at 0 and activity at 1, and static_cast does
    // not check it.
    auto& finder = static_cast<Tutorial5ShaftFinder&>(*nodes[0]);
    auto& select = static_cast<Tutorial5SelectShaftActivity&>(*nodes[1]);
    // Runs one whole step, because Initialize alone would leave the finder on its former answer,
    // and then reads the new one. The same two nodes serve every call, so each choice must replace
    // the one before.
    const auto chosen = [&] {
        select.Initialize();
        select.Dispose();
        return static_cast<ShaftTypeFinder&>(finder).Get();
    };

    // Level 2 to 3 costs 20 coins; 1 to 3 costs 30.
    const auto smithy = PlaceShaft({1, 3}, ShaftType::Smithy, 2, false);
    const auto inactive = PlaceShaft({2, 3}, ShaftType::First, 2, false);
    const auto third = PlaceShaft({3, 3}, ShaftType::Third, 1, true);
    const auto second = PlaceShaft({4, 3}, ShaftType::Second, 2, true);
    // Leaving level 1 costs 10 and leaving level 2 costs 20, so Third needs 30 in all. Having the
    // exact amount is enough, as Second shows with 20.
    SetCoins(20);
    // First is the default before any choice here; it does not mean the First shaft on the field,
    // which is off.
    EXPECT_EQ(static_cast<ShaftTypeFinder&>(finder).Get(), ShaftType::First) << "not chosen yet";
    EXPECT_EQ(chosen(), ShaftType::Second) << "the third's bonus level costs 30, the first is off";
    // Second and Third both qualify now, and Third was placed earlier.
    SetCoins(30);
    EXPECT_EQ(chosen(), ShaftType::Third) << "the first in the field's order";
    SetCoins(10);
    // First is again the fallback answer. It also shows that the earlier choice of Third does not
    // linger when nothing qualifies.
    EXPECT_EQ(chosen(), ShaftType::First) << "none qualifies and the smithy is off";
    smithy->SetIsActivated(true);
    SetCoins(20);
    // Second would qualify with 20 coins and be preferred to the smithy, so it has to be switched
    // off first.
    second->SetIsActivated(false);
    EXPECT_EQ(chosen(), ShaftType::Smithy) << "only the smithy qualifies";
    (void)inactive;
    (void)third;
}

}  // namespace tobrins::tutorial::entity_finder_cases
