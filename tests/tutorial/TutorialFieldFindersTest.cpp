/*
 * Tests finders whose answers must outlast a change of the field: the elixir left by a mined rock
 * and the last place of a barrel. The tests ask while the rock or barrel still stands, then remove
 * it and ask again. An elixir find is shared between ElixirFromRockFinder objects, so the fixture
 * clears it before and after each test. The last test needs no field and reads checker and finder
 * records from sequence text.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "field/Barrel.h"
#include "field/Elixir.h"
#include "field/ElixirInRock.h"
#include "field/Field.h"
#include "tutorial/TutorialFieldTestSupport.h"
#include "tutorial/factory/TutorialNodeTable.h"
#include "tutorial/graph/TutorialSequenceData.h"
#include "tutorial/nodes/checkers/ClickAnywhereCheckerData.h"
#include "tutorial/nodes/checkers/DragCheckerData.h"
#include "tutorial/nodes/finders/BarrelFinder.h"
#include "tutorial/nodes/finders/ElixirFromRockFinder.h"
#include "tutorial/nodes/finders/EntityFinderData.h"
#include "tutorial/nodes/finders/PositionFinders.h"
#include "tutorial/nodes/finders/UiFinders.h"

namespace tobrins::tutorial {
namespace field_finder_cases {

// Makes a record with its default values; a test sets only the fields that its finder needs.
template <typename Data>
std::shared_ptr<Data> Record() {
    return std::make_shared<Data>();
}

class TutorialFieldFindersTest : public ::testing::Test {
protected:
    TutorialFieldFindersTest() {
        field.SetGridSize({11, 16});
        // The shared result outlives a finder and a test, so a find left by an earlier test in the
        // same process would otherwise be answered here.
        ElixirFromRockFinder::ClearSharedResult();
    }
    // Clearing again at the end keeps this test's find from reaching tests of other fixtures in
    // the same process.
    ~TutorialFieldFindersTest() override { ElixirFromRockFinder::ClearSharedResult(); }

    template <typename T>
    std::shared_ptr<T> Place(common::Int2 cell) {
        return testing::PlaceOnField<T>(field, cell);
    }

    void Remove(const std::shared_ptr<field::Entity>& entity) { field.RemoveFromField(entity, 0); }

    // One finder answers several types, each through its own interface; naming T selects the
    // interface to ask.
    template <typename T, typename Finder>
    static T Ask(Finder& finder) {
        return static_cast<ITutorialFinder<T>&>(finder).Get();
    }

    field::Field field;
};

TEST_F(TutorialFieldFindersTest, TheElixirOfAMinedRockIsSharedUntilTheSceneEndsAndNeverReachedOnceCollected) {
    using EntityPtr = std::shared_ptr<field::Entity>;
    const auto rock = Place<field::ElixirInRock>({4, 5});
    ElixirFromRockFinder first(Record<ElixirFromRockFinderData>(), field);
    EXPECT_EQ(Ask<EntityPtr>(first), nullptr) << "the rock stands";
    EXPECT_EQ(Ask<common::Int2>(first), (common::Int2{0, 0}));

    // The change is played by hand: the rock leaves the field first, and then an elixir takes the
    // same cell.
    Remove(rock);
    const auto elixir = Place<field::Elixir>({4, 5});
    EXPECT_EQ(Ask<EntityPtr>(first), elixir);
    // Read before the elixir is removed, as the value that the finder must still give afterwards.
    const platform::engine::Vector3 where = elixir->WorldPosition();

    // Every such finder answers the shared find, also one made after it.
    ElixirFromRockFinder second(Record<ElixirFromRockFinderData>(), field);
    // This finder was made after the rock had gone, so it cannot have seen the rock being mined
    // itself.
    EXPECT_EQ(Ask<EntityPtr>(second), elixir);

    // Collected: no entity, but the place it was found at.
    Remove(elixir);
    EXPECT_EQ(Ask<EntityPtr>(second), nullptr);
    EXPECT_EQ(Ask<common::Int2>(second), (common::Int2{4, 5}));
    EXPECT_EQ(Ask<platform::engine::Vector3>(second), where);

    // The next scene starts without it.
    ElixirFromRockFinder::ClearSharedResult();
    // Neither a rock nor an elixir is on the field now, so any answer other than null and 0,0
    // would be a leftover of the earlier find.
    ElixirFromRockFinder later(Record<ElixirFromRockFinderData>(), field);
    EXPECT_EQ(Ask<EntityPtr>(later), nullptr);
    EXPECT_EQ(Ask<common::Int2>(later), (common::Int2{0, 0}));
}

TEST_F(TutorialFieldFindersTest, ARockMinedOutWithoutAnElixirLeavesTheFinderLookingAtTheOthers) {
    using EntityPtr = std::shared_ptr<field::Entity>;
    const auto empty = Place<field::ElixirInRock>({3, 3});
    const auto full = Place<field::ElixirInRock>({6, 3});
    ElixirFromRockFinder finder(Record<ElixirFromRockFinderData>(), field);
    EXPECT_EQ(Ask<EntityPtr>(finder), nullptr);
    // No elixir ever appears at 3,3. If the finder stuck to this rock, the find at 6,3 would be
    // missed.
    Remove(empty);
    EXPECT_EQ(Ask<EntityPtr>(finder), nullptr);
    Remove(full);
    const auto elixir = Place<field::Elixir>({6, 3});
    EXPECT_EQ(Ask<EntityPtr>(finder), elixir);
}

TEST_F(TutorialFieldFindersTest, ABarrelsPlaceIsRememberedAfterItOpensAndACellsCentreIsComputed) {
    BarrelFinder finder(Record<BarrelFinderData>(), field);
    // A zero vector stands for no barrel seen so far, so the caller gets a position in this case
    // too.
    EXPECT_EQ(finder.Get(), (platform::engine::Vector3{})) << "none yet";
    const auto barrel = Place<field::Barrel>({5, 7});
    const platform::engine::Vector3 where = barrel->WorldPosition();
    // Asked once while the barrel stands. After the removal the field holds no barrel to read a
    // place from, so the same answer must then come from the finder's memory.
    EXPECT_EQ(finder.Get(), where);
    Remove(barrel);
    EXPECT_EQ(finder.Get(), where);

    auto cell = Record<WorldPosByGridPosFinderData>();
    cell->GridPos = {2, 3};
    WorldPosByGridPosFinder byCell(cell);
    EXPECT_EQ(Ask<common::Int2>(byCell), (common::Int2{2, 3}));
    // The centre lies half a cell further on x and z: cell 2,3 gives 2.5 and 3.5, with y at 0.
    EXPECT_EQ(Ask<platform::engine::Vector3>(byCell), (platform::engine::Vector3{2.5f, 0.0f, 3.5f}));
}

// The records of the input checkers and the finders as a sequence asset writes them: enumerations
// as numbers, cells as {"x", "y"}.
TEST(TutorialFinderRecordsTest, AreReadWithTheAssetsKeysAndNumbers) {
    const std::string text = R"({"ObjectData": [
        {"$type": "DragCheckerData", "Guid": "00000000-0000-0000-0000-000000000001",
         "Finder": "00000000-0000-0000-0000-000000000002", "DragType": 1},
        {"$type": "EntityFinderData", "Guid": "00000000-0000-0000-0000-000000000002", "Type": 13},
        {"$type": "ClickAnywhereCheckerData", "Guid": "00000000-0000-0000-0000-000000000003",
         "IsTextVisible": true, "TextOffset": {"x": 3, "y": -4}},
        {"$type": "UiObjectByIdFinderData", "Guid": "00000000-0000-0000-0000-000000000004",
         "Id": "BuyWorkerButton"},
        {"$type": "ShaftUpgradeButtonFinderData", "Guid": "00000000-0000-0000-0000-000000000005",
         "ShaftType": 12}],
        "Properties": {"Priority": 1, "IsHint": false}})";
    // The $type name selects the record class through this table; the casts below check that each
    // entry, in the order written, became the right class.
    const TutorialSequenceData asset =
        TutorialSequenceData::Read("records", text, TutorialNodeTable::RecordTypes());
    ASSERT_EQ(asset.ObjectData.size(), 5U);
    const auto* drag = dynamic_cast<const DragCheckerData*>(asset.ObjectData[0].get());
    ASSERT_NE(drag, nullptr);
    // The text holds bare numbers: DragType 1 is End, Type 13 is Elixir and ShaftType 12 is
    // Smithy. Renumbering one of these enumerations would change what such text means.
    EXPECT_EQ(drag->DragType, TutorialDragType::End);
    EXPECT_EQ(drag->Finder, asset.ObjectData[1]->Guid);
    const auto* entity = dynamic_cast<const EntityFinderData*>(asset.ObjectData[1].get());
    ASSERT_NE(entity, nullptr);
    EXPECT_EQ(entity->Type, EntityFinderType::Elixir);
    const auto* click = dynamic_cast<const ClickAnywhereCheckerData*>(asset.ObjectData[2].get());
    ASSERT_NE(click, nullptr);
    EXPECT_TRUE(click->IsTextVisible);
    EXPECT_EQ(click->TextOffset, (common::Int2{3, -4}));
    const auto* byId = dynamic_cast<const UiObjectByIdFinderData*>(asset.ObjectData[3].get());
    ASSERT_NE(byId, nullptr);
    EXPECT_EQ(byId->Id, "BuyWorkerButton");
    const auto* upgrade = dynamic_cast<const ShaftUpgradeButtonFinderData*>(asset.ObjectData[4].get());
    ASSERT_NE(upgrade, nullptr);
    EXPECT_EQ(upgrade->ShaftType, common::ShaftType::Smithy);
}

}  // namespace field_finder_cases
}  // namespace tobrins::tutorial
