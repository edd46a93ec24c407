/*
 * Pins down how the field stores entities and answers for them: which cells respond to queries,
 * what adding, removing, moving and swapping change, what the class lists contain and which
 * requests are refused. The fixture subscribes to the three streams of the field and writes each
 * event as text into one log. Comparing the whole log therefore proves the order of events and
 * also that a refused call announced nothing. Add hands out ids from 1 upwards, so the numbers in
 * the log follow the order of the Add calls.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "field/EntityClasses.h"
#include "field/Field.h"
#include "field/FieldExtensions.h"
#include "platform/device/RandomSource.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/CompositeDisposable.h"

namespace tobrins::field {
namespace {

using common::Int2;

// Builds an entity without putting it on the field or choosing its id, for tests that expect the
// add to fail or need a certain id. Without a cell list the entity covers just its anchor.
template <typename T>
std::shared_ptr<T> Make(Int2 cell, std::vector<Int2> cells = {}) {
    auto entity = std::make_shared<T>();
    entity->SetGridPosition(cell);
    entity->SetCells(cells.empty() ? std::vector<Int2>{cell} : std::move(cells));
    return entity;
}

// Records every announcement of the field in one list, so tests can see their order.
class FieldTest : public ::testing::Test {
protected:
    FieldTest() {
        field.EntityAddStream()
            .Subscribe([this](const std::shared_ptr<Entity>& entity) {
                log.push_back("add " + std::to_string(entity->Id()));
                // Measured during the announcement itself: 1 means the field already held the
                // entity, 0 would mean it was announced too early.
                cellsOnAdd = field.GetAll(entity->GridPosition()).size();
            })
            .AddTo(subscriptions);
        field.EntityRemoveStream()
            .Subscribe([this](const Field::Removal& removal) {
                log.push_back("remove " + std::to_string(removal.first->Id()) + " at " +
                              std::to_string(removal.second));
            })
            .AddTo(subscriptions);
        field.EntityMoveStream()
            .Subscribe([this](const std::shared_ptr<Entity>& entity) {
                log.push_back("move " + std::to_string(entity->Id()));
            })
            .AddTo(subscriptions);
    }

    // The id is set before the add, because the subscription writes it to the log during that
    // call.
    template <typename T>
    std::shared_ptr<T> Add(Int2 cell, std::vector<Int2> cells = {}) {
        auto entity = Make<T>(cell, std::move(cells));
        entity->SetId(nextId++);
        EXPECT_TRUE(field.AddToField(entity));
        return entity;
    }

    Field field;
    std::vector<std::string> log;
    std::size_t cellsOnAdd = 0;
    std::int32_t nextId = 1;
    // Declared last, so it is destroyed first, ahead of the log and the field that the callbacks
    // use.
    platform::reactive::CompositeDisposable subscriptions;
};

TEST_F(FieldTest, OnlyThePlayableAreaAnswersCellQueries) {
    // Walls stand on the ring around the level; they are stored but no cell query sees them.
    const std::vector<Int2> ring{{1, 5}, {0, 0}, {9, 5}, {5, 1}, {5, 14}, {10, 15}};
    for (const Int2& cell : ring) {
        Add<Decoration>(cell);
    }
    // On the standard grid of 11 by 16, columns 2 to 8 and rows 2 to 13 are playable, which leaves
    // out two cells on each side. The first two cases are opposite corners of that area.
    const struct {
        Int2 cell;
        bool playable;
    } cases[] = {{{2, 2}, true},  {{8, 13}, true},  {{1, 5}, false}, {{9, 5}, false},
                 {{5, 1}, false}, {{5, 14}, false}, {{0, 0}, false}, {{10, 15}, false}};
    for (const auto& test : cases) {
        EXPECT_EQ(FieldExtensions::Contains(field, test.cell), test.playable) << test.cell;
        // Outside the playable area a cell is not free even though GetAll finds nothing there, so
        // "not free" does not promise an entity to fetch.
        EXPECT_EQ(field.IsFree(test.cell), test.playable) << test.cell;
        EXPECT_TRUE(field.GetAll(test.cell).empty()) << test.cell;
        EXPECT_EQ(field.Get(test.cell), nullptr) << test.cell;
    }
    // The walls are still reachable through their class list and the raw container; only the cell
    // queries hide them.
    EXPECT_EQ(field.GetAll<Decoration>().size(), ring.size());
    EXPECT_EQ(field.Container()[(Int2{1, 5})].size(), 1u);

    // A smaller level moves the wall ring with its size.
    field.SetGridSize({9, 10});
    EXPECT_TRUE(FieldExtensions::Contains(field, {6, 7}));
    EXPECT_FALSE(FieldExtensions::Contains(field, {7, 7}));
    EXPECT_FALSE(FieldExtensions::Contains(field, {6, 8}));
    EXPECT_FALSE(field.IsFree({7, 7}));
}

TEST_F(FieldTest, AdditionsAreAnnouncedAfterTheFieldHoldsThem) {
    auto tobrin = Add<Worker>({3, 4});
    EXPECT_EQ(log, (std::vector<std::string>{"add 1"}));
    EXPECT_EQ(cellsOnAdd, 1u);
    EXPECT_TRUE(field.HasEntity(*tobrin));
    EXPECT_EQ(field.Get({3, 4}), tobrin);
    EXPECT_FALSE(field.IsFree({3, 4}));
    // Placed at the centre of its anchor on the ground plane.
    EXPECT_EQ(tobrin->WorldPosition(), (platform::engine::Vector3{3.5f, 0.0f, 4.5f}));
}

TEST_F(FieldTest, RemovalsCarryTheCallersTimeAndOnlyForEntitiesOnTheField) {
    auto rock = Add<Rock>({4, 4});
    field.RemoveFromField(rock, 1234);
    EXPECT_FALSE(field.HasEntity(*rock));
    EXPECT_TRUE(field.IsFree({4, 4}));
    EXPECT_TRUE(field.GetAll<Rock>().empty());

    platform::log::ScopedLogCapture capture;
    // The rock is already gone, so this call announces nothing and the time 5678 must not show up
    // in the log.
    field.RemoveFromField(rock, 5678);
    EXPECT_EQ(log, (std::vector<std::string>{"add 1", "remove 1 at 1234"}));
}

TEST_F(FieldTest, ClassListsKeepTheOrderOfAddition) {
    auto first = Add<Worker>({2, 2});
    auto rock = Add<Rock>({3, 2});
    auto second = Add<Worker>({4, 2});
    auto gem = Add<GemInRock>({5, 2});
    EXPECT_EQ(field.GetAll<Worker>(), (std::vector<std::shared_ptr<Worker>>{first, second}));
    EXPECT_EQ(field.GetAll<Entity>(), (std::vector<std::shared_ptr<Entity>>{first, rock, second, gem}));
    // A base class is answered by filtering all entities.
    EXPECT_EQ(field.GetAll<FilledEntity>(), (std::vector<std::shared_ptr<FilledEntity>>{rock, gem}));
    // The filter gets a reference to the stored entity, so comparing addresses picks out exactly
    // one.
    EXPECT_EQ(field.GetAll<Worker>([&](const Worker& worker) { return &worker == second.get(); }),
              (std::vector<std::shared_ptr<Worker>>{second}));
}

TEST_F(FieldTest, GetNamesTheMissingClass) {
    auto rock = Add<Rock>({3, 3});
    Add<Rock>({4, 3});
    // Of two rocks, the one added first is returned.
    EXPECT_EQ(field.Get<Rock>(), rock);
    std::shared_ptr<Worker> none;
    EXPECT_FALSE(field.TryGet<Worker>(none));
    // Turns the outcome of a call into text. Only runtime errors are caught; another kind of
    // exception would escape and fail the test.
    const auto message = [](const auto& call) {
        try {
            call();
        } catch (const std::runtime_error& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([&] { field.Get<Worker>(); }), "Entity of type Worker not found");
    // Rocks are there but none is above level 3. The search with a filter has its own wording,
    // "Object" instead of "Entity".
    EXPECT_EQ(message([&] { field.Get<Rock>([](const Rock& r) { return r.Level() > 3; }); }),
              "Object of type Rock not found");
}

TEST_F(FieldTest, SliceFillsAllButTheLastSlotWithTheRowsAsked) {
    // Two rocks on each of 12 rows, added row by row, so the rock at column x and row y has index
    // (y - 2) * 2 + (x - 2).
    std::vector<std::shared_ptr<Rock>> rocks;
    for (std::int32_t y = 2; y < 14; ++y) {
        for (std::int32_t x = 2; x < 4; ++x) {
            rocks.push_back(Add<Rock>({x, y}));
        }
    }
    // The expected count is the smaller of the matching rocks and the buffer length less one, and
    // zero for an empty buffer. Rows 0 to 3 with 3 slots match the two rocks of row 2, which just
    // fit; rows 13 to 20 hold rocks on row 13 only.
    const struct {
        std::int32_t startY;
        std::int32_t endY;
        std::size_t bufferLength;
        std::size_t expected;
    } cases[] = {
        {2, 14, 16, 15},                                 // 24 rocks, but the last slot stays empty
        {2, 14, 1, 0},   {2, 14, 0, 0},  {5, 6, 16, 2},  // one row: its two rocks
        {5, 5, 16, 0},   {13, 20, 4, 2}, {0, 3, 3, 2},
    };
    for (const auto& test : cases) {
        std::vector<std::shared_ptr<Rock>> buffer(test.bufferLength);
        const auto slice = field.Slice<Rock>(test.startY, test.endY, buffer);
        ASSERT_EQ(slice.size(), test.expected)
            << test.startY << ".." << test.endY << " in " << test.bufferLength;
        for (const auto& rock : slice) {
            EXPECT_GE(rock->GridPosition().y, test.startY);
            EXPECT_LT(rock->GridPosition().y, test.endY);
        }
        // An empty buffer has no last element to look at.
        if (test.bufferLength > 0) {
            EXPECT_EQ(buffer.back(), nullptr);
        }
    }
    // Rows start inclusive and end exclusive, in the order the rocks came.
    std::vector<std::shared_ptr<Rock>> buffer(8);
    const auto slice = field.Slice<Rock>(5, 7, buffer);
    // Rows 5 and 6 are asked for, and (5 - 2) * 2 gives 6 as the first index, so the four rocks
    // run from 6 to 9.
    EXPECT_EQ(std::vector<std::shared_ptr<Rock>>(slice.begin(), slice.end()),
              (std::vector<std::shared_ptr<Rock>>{rocks[6], rocks[7], rocks[8], rocks[9]}));
    // A base class is sliced over all entities.
    std::vector<std::shared_ptr<FilledEntity>> filled(4);
    EXPECT_EQ(field.Slice<FilledEntity>(2, 3, filled).size(), 2u);
}

TEST_F(FieldTest, MoveToShiftsEveryCellAndLeavesTheWorldPosition) {
    auto gate = Add<Gate>({3, 6}, {{3, 6}, {4, 6}});
    const auto worldPosition = gate->WorldPosition();
    // Moving to the anchor it already has is not a move and announces nothing.
    field.MoveTo(gate, {3, 6});
    EXPECT_EQ(log, (std::vector<std::string>{"add 1"}));

    // The anchor goes one column right and one row up, and the same step is applied to both cells:
    // {3, 6} becomes {4, 7} and {4, 6} becomes {5, 7}.
    field.MoveTo(gate, {4, 7});
    EXPECT_EQ(gate->GridPosition(), (Int2{4, 7}));
    EXPECT_EQ(gate->Cells(), (std::vector<Int2>{{4, 7}, {5, 7}}));
    EXPECT_TRUE(field.IsFree({3, 6}));
    EXPECT_TRUE(field.IsFree({4, 6}));
    EXPECT_EQ(field.Get({4, 7}), gate);
    EXPECT_EQ(field.Get({5, 7}), gate);
    EXPECT_EQ(gate->WorldPosition(), worldPosition);
    EXPECT_EQ(log, (std::vector<std::string>{"add 1", "move 1"}));
}

TEST_F(FieldTest, SwapExchangesCellsAndAnnouncesTheFirstFirst) {
    auto tobrin = Add<Worker>({2, 2});
    auto portal = Add<Portal>({5, 5}, {{5, 5}, {6, 5}});
    // The cell lists are traded as they are, not shifted, so the shapes change hands too: the
    // tobrin now covers two cells and the portal one.
    field.Swap(tobrin, portal);
    EXPECT_EQ(tobrin->GridPosition(), (Int2{5, 5}));
    EXPECT_EQ(tobrin->Cells(), (std::vector<Int2>{{5, 5}, {6, 5}}));
    EXPECT_EQ(portal->Cells(), (std::vector<Int2>{{2, 2}}));
    EXPECT_EQ(field.GetAll(Int2{6, 5}), (std::vector<std::shared_ptr<Entity>>{tobrin}));
    EXPECT_EQ(field.GetAll(Int2{2, 2}), (std::vector<std::shared_ptr<Entity>>{portal}));
    EXPECT_EQ(log, (std::vector<std::string>{"add 1", "add 2", "move 1", "move 2"}));
}

// Stands for an entity class the field keeps no list for.
class Lantern : public Decoration {};

TEST_F(FieldTest, WhatCannotStandOnTheFieldLeavesItUnchanged) {
    auto kept = Add<Rock>({4, 4});
    platform::log::ScopedLogCapture capture;

    auto foreign = Make<Lantern>({3, 3});
    // An unknown class throws, while the other refusals below return false or do nothing. The
    // checks at the end show that it was not stored before the throw.
    EXPECT_THROW(field.AddToField(foreign), std::out_of_range);

    EXPECT_FALSE(field.AddToField(kept));

    // The storage ends at column 10, so two of the three cells would fit. The gate is still
    // refused as a whole.
    auto outside = Make<Gate>({9, 15}, {{9, 15}, {10, 15}, {11, 15}});
    EXPECT_FALSE(field.AddToField(outside));
    EXPECT_TRUE(capture.Contains("Field>", platform::log::LogLevel::Error));

    field.MoveTo(kept, {12, 4});
    EXPECT_EQ(kept->GridPosition(), (Int2{4, 4}));
    // This rock was never added, so moving it must not bring it onto the field.
    auto stranger = Make<Rock>({5, 5});
    field.MoveTo(stranger, {6, 6});
    EXPECT_TRUE(field.IsFree({6, 6}));

    EXPECT_EQ(field.GetAll<Entity>(), (std::vector<std::shared_ptr<Entity>>{kept}));
    EXPECT_EQ(field.Get({4, 4}), kept);
    EXPECT_EQ(log, (std::vector<std::string>{"add 1"}));
}

TEST_F(FieldTest, TheGridSizeNeverExceedsTheStorage) {
    EXPECT_EQ(field.GridSize(), (Int2{11, 16}));
    EXPECT_EQ(field.WorldSize(), (common::Float2{11.0f, 18.0f}));
    platform::log::ScopedLogCapture capture;
    field.SetGridSize({30, -4});
    // Each side is limited on its own: 30 drops to 11 and -4 rises to 0. Both corrections together
    // log a single error.
    EXPECT_EQ(field.GridSize(), (Int2{11, 0}));
    EXPECT_EQ(capture.Count(platform::log::LogLevel::Error), 1u);
    EXPECT_FALSE(field.IsFree({2, 2}));
}

TEST_F(FieldTest, AnIdTakenOnTheFieldIsDrawnAgain) {
    auto first = Add<Worker>({2, 2});
    // Repeated because one round could end with a different id by chance. Removing the twin gives
    // the next round the same starting point.
    for (int i = 0; i < 20; ++i) {
        auto twin = Make<Rock>({3, 3});
        twin->SetId(first->Id());
        ASSERT_TRUE(field.AddToField(twin));
        EXPECT_NE(twin->Id(), first->Id());
        field.RemoveFromField(twin, 0);
    }
    // The newcomer gives way; the entity already on the field keeps its id.
    EXPECT_EQ(first->Id(), 1);
}

TEST_F(FieldTest, WorkerLevelsSpanTheTobrinsOnTheField) {
    // Without tobrins both ends are 0, a level that none of the tobrins below has.
    EXPECT_EQ(FieldExtensions::GetMinWorkerLevel(field), 0);
    EXPECT_EQ(FieldExtensions::GetMaxWorkerLevel(field), 0);
    for (const std::int32_t level : {3, 1, 5}) {
        // The level is set after the add, so the query has to read the current level and not one
        // noted when the tobrin arrived.
        Add<Worker>({2 + level, 2})->SetLevel(level);
    }
    // Has a higher level than the tobrins but is of another class, so the maximum must stay at 5.
    Add<Dynamite>({2, 3})->SetLevel(9);
    EXPECT_EQ(FieldExtensions::GetMinWorkerLevel(field), 1);
    EXPECT_EQ(FieldExtensions::GetMaxWorkerLevel(field), 5);
}

TEST_F(FieldTest, TryGetOnACellMatchesBaseClasses) {
    // Coin and tobrin share one cell, which the field allows. Each query must pass over the
    // occupant of the wrong class: the search for a leveled entity skips the coin although it came
    // first.
    auto coin = Add<Coin>({3, 3});
    auto tobrin = Add<Worker>({3, 3});
    std::shared_ptr<Resource> resource;
    EXPECT_TRUE(FieldExtensions::TryGet<Resource>(field, {3, 3}, resource));
    EXPECT_EQ(resource, coin);
    std::shared_ptr<LevelEntity> leveled;
    EXPECT_TRUE(FieldExtensions::TryGet<LevelEntity>(field, {3, 3}, leveled));
    EXPECT_EQ(leveled, tobrin);
    std::shared_ptr<Rock> rock;
    EXPECT_FALSE(FieldExtensions::TryGet<Rock>(field, {3, 3}, rock));
}

}  // namespace
}  // namespace tobrins::field
