/*
 * Checks reachability on the field: which cells are joined, which empty cell is nearest, where a
 * tobrin can mine and when gates and portals come within reach. Removing an obstacle makes
 * PathfindingInfoService rebuild its graph, and after a rebuild PathfindingUnlockService publishes
 * what has become reachable. Queries answer from the last graph built, so a test has to load a
 * level and not just add a map. Maps are drawn top row first with the bottom-left sign at (2, 2),
 * and rows above a short map stay open up to row 13.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FieldMap.h"
#include "field/EntityClasses.h"
#include "field/Field.h"
#include "field/NeighbourInfoService.h"
#include "field/PathfindingInfoService.h"
#include "field/PathfindingUnlockService.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Subject.h"

namespace tobrins::field {
namespace {

using common::Int2;

class PathfindingTest : public ::testing::Test {
protected:
    // The counter is subscribed before any level is loaded, so the rebuild of the first load
    // counts as 1.
    PathfindingTest() {
        pathfinding.Initialize();
        pathfinding.AfterRebuildStream().Subscribe([this] { ++rebuilds; }).AddTo(subscriptions);
    }

    void Load(const std::vector<std::string>& map) {
        // The entities have to stand on the field before the rebuild, which turns them into
        // obstacles of the graph.
        testing::AddMap(field, map);
        pathfinding.OnLevelLoaded();
    }

    template <typename T>
    std::shared_ptr<T> At(Int2 cell) const {
        return testing::At<T>(field, cell);
    }

    void Remove(const std::shared_ptr<Entity>& entity) { field.RemoveFromField(entity, 0); }

    Field field;
    NeighbourInfoService neighbours{field};
    // Built from field and neighbours, so both must stay declared above it.
    PathfindingInfoService pathfinding{field, neighbours};
    int rebuilds = 0;
    platform::reactive::CompositeDisposable subscriptions;
};

TEST_F(PathfindingTest, APocketClosedByRockOpensWhenARockOfItsWallGoes) {
    Load({
        "RRR....",
        "..R....",
        "W.R....",
        "..R....",
    });
    // The pocket is columns 2 and 3 of rows 2 to 4, shut by rock at column 4 and row 5. Row 13
    // lies straight above it but is still out of reach.
    EXPECT_TRUE(pathfinding.AreNodesConnected({2, 3}, {3, 2}));
    EXPECT_FALSE(pathfinding.AreNodesConnected({2, 3}, {6, 6}));
    EXPECT_FALSE(pathfinding.AreNodesConnected({2, 3}, {3, 13}));
    const std::vector<Int2> tobrinCells{{2, 3}};
    EXPECT_FALSE(pathfinding.AreNodesConnected(std::span<const Int2>(tobrinCells), {6, 6}));

    Remove(At<Rock>({4, 3}));
    // One rebuild came from the load and one from the removed rock; the test asks for neither
    // directly.
    EXPECT_EQ(rebuilds, 2);
    EXPECT_TRUE(pathfinding.AreNodesConnected({2, 3}, {6, 6}));
    EXPECT_TRUE(pathfinding.AreNodesConnected(std::span<const Int2>(tobrinCells), {8, 13}));

    // A tobrin leaving or moving changes no obstacle, so the graph stays.
    Remove(At<Worker>({2, 3}));
    EXPECT_EQ(rebuilds, 2);
}

TEST_F(PathfindingTest, TheSmithyLetsTobrinsThroughAndOtherObstaclesDoNot) {
    const struct {
        char sign;
        bool connected;
    } cases[] = {{'m', true}, {'S', false}, {'R', false}, {'D', false}, {'G', false}, {'g', false},
                 {'W', true}, {'c', true},  {'h', true},  {'b', true},  {'y', true}};
    // Each sign gets its own field, so an obstacle of one case cannot close the way in the next.
    for (const auto& test : cases) {
        Field own;
        NeighbourInfoService ownNeighbours{own};
        PathfindingInfoService own_pathfinding{own, ownNeighbours};
        std::string wall = "RRRRRRR";
        // The wall fills the whole width of row 3, columns 2 to 8. Index 3 is cell (5, 3), the one
        // place where row 2 can meet row 4, so the answer depends on this sign alone.
        wall[3] = test.sign;
        testing::AddMap(own, {".......", wall, "......."});
        own_pathfinding.OnLevelLoaded();
        EXPECT_EQ(own_pathfinding.AreNodesConnected({2, 2}, {2, 4}), test.connected) << test.sign;
    }
    Portal portal;
    EXPECT_TRUE(PathfindingInfoService::IsBlockingEntity(&portal));
    Cannon cannon;
    Wizard wizard;
    MysteryBarrel mystery;
    EXPECT_FALSE(PathfindingInfoService::IsBlockingEntity(&cannon));
    EXPECT_FALSE(PathfindingInfoService::IsBlockingEntity(&wizard));
    EXPECT_FALSE(PathfindingInfoService::IsBlockingEntity(&mystery));
    // A null entity means nothing stands there, so it does not block.
    EXPECT_FALSE(PathfindingInfoService::IsBlockingEntity(nullptr));
}

TEST_F(PathfindingTest, ObstaclesAndWallsAreConnectedToNothing) {
    Load({
        ".......",
        ".R.....",
        ".......",
    });
    // The wall cell left of the region's lowest cell of its first column, and a rock inside it.
    for (const Int2& blocked : {Int2{1, 2}, Int2{3, 3}, Int2{2, 1}, Int2{0, 0}}) {
        EXPECT_FALSE(pathfinding.AreNodesConnected(blocked, {2, 2})) << blocked;
        EXPECT_FALSE(pathfinding.AreNodesConnected({5, 3}, blocked)) << blocked;
        // A blocked cell is not even connected to itself, so equal coordinates must not be
        // short-cut to true.
        EXPECT_FALSE(pathfinding.AreNodesConnected(blocked, blocked)) << blocked;
        EXPECT_TRUE(pathfinding.Graph()->GetTargetNodes(blocked).empty()) << blocked;
    }
    // Coordinates outside the grid are a valid question and get a plain no.
    EXPECT_FALSE(pathfinding.AreNodesConnected({2, 2}, {-1, 5}));
    Int2 closest;
    EXPECT_FALSE(pathfinding.TryGetNearestEmptyFieldCell({1, 2}, {2.0f, 2.0f}, closest));
    // The region has 7 columns and 12 rows, 84 cells, less the one rock. The resulting 83 include
    // the start cell itself.
    EXPECT_EQ(pathfinding.Graph()->GetTargetNodes({2, 2}).size(), 7u * 12u - 1u);
}

TEST_F(PathfindingTest, QueriesBeforeTheFirstRebuildAnswerNo) {
    testing::AddMap(field, {"W.."});
    // Preset to a cell inside the grid, to show that a failed search overwrites it with the grid
    // size, a position no cell has.
    Int2 closest{5, 5};
    EXPECT_FALSE(pathfinding.AreNodesConnected({2, 2}, {3, 2}));
    EXPECT_FALSE(pathfinding.TryGetNearestEmptyFieldCell({2, 2}, {3.0f, 2.0f}, closest));
    EXPECT_EQ(closest, field.GridSize());
}

// A region of two cells, (2, 2) and (3, 2); what stands on (2, 2) decides which one is nearest to it.
TEST_F(PathfindingTest, TheRulesDecideWhatLeavesACellEmpty) {
    // Eleven rows of solid rock over a bottom row with two open cells fill the 12 rows of the
    // region.
    std::vector<std::string> map(11, "RRRRRRR");
    map.push_back("..RRRRR");
    Load(map);
    // The two flags say whether (2, 2) counts as empty under the default rule and under ConesRule.
    // The pairs show that order matters to the default rule: a chest placed before a tobrin leaves
    // the cell empty, a tobrin placed before a coin does not.
    struct Case {
        const char* what;
        std::vector<std::shared_ptr<Entity>> standing;
        bool viaIncludedPosition;
        bool emptyForBase;
        bool emptyForCones;
    };
    const std::vector<Case> cases{
        {"nothing", {}, false, true, true},
        {"a coin", {std::make_shared<Coin>()}, false, true, false},
        {"a chest, then a tobrin",
         {std::make_shared<Chest>(), std::make_shared<Worker>()},
         false,
         true,
         false},
        {"a tobrin", {std::make_shared<Worker>()}, false, false, false},
        {"the dragged tobrin itself", {std::make_shared<Worker>()}, true, true, true},
        {"a tobrin, then a coin",
         {std::make_shared<Worker>(), std::make_shared<Coin>()},
         false,
         false,
         false},
        {"a cannon", {std::make_shared<Cannon>()}, false, false, false},
        {"dynamite", {std::make_shared<Dynamite>()}, false, false, false},
    };
    for (const Case& test : cases) {
        for (const auto& entity : test.standing) {
            entity->SetGridPosition({2, 2});
            entity->SetCells({{2, 2}});
            field.AddToField(entity);
        }
        // A tobrin being dragged still stands on its old cell. Passing that cell as included makes
        // it count as empty under both rules.
        const auto included = test.viaIncludedPosition ? std::optional<Int2>(Int2{2, 2}) : std::nullopt;
        Int2 closest;
        // The search starts at (3, 2), which stays free, so it succeeds in each case. The target
        // is (2, 2) itself, so any other answer means that cell was refused.
        ASSERT_TRUE(pathfinding.TryGetNearestEmptyFieldCell({3, 2}, {2.0f, 2.0f}, closest, included))
            << test.what;
        EXPECT_EQ((closest == Int2{2, 2}), test.emptyForBase) << test.what;
        ASSERT_TRUE(pathfinding.TryGetNearestEmptyFieldCell(
            {3, 2}, {2.0f, 2.0f}, PathfindingInfoService::ConesRule(), closest, included))
            << test.what;
        EXPECT_EQ((closest == Int2{2, 2}), test.emptyForCones) << test.what;
        // The same field serves the whole table, so each case must take its entities away again.
        for (const auto& entity : test.standing) {
            field.RemoveFromField(entity, 0);
        }
    }

    // No empty cell at all: false, and the answer stays outside the grid.
    testing::AddMap(field, std::vector<std::string>(12, "WW....."));
    Int2 closest;
    EXPECT_FALSE(pathfinding.TryGetNearestEmptyFieldCell({3, 2}, {2.0f, 2.0f}, closest));
    EXPECT_EQ(closest, (Int2{11, 16}));
}

TEST_F(PathfindingTest, EqualDistancesGoToTheCellTheRegionSearchReachedFirst) {
    // The search walks row 2 to the right, then row 3 to the left: (6, 3) comes before (4, 3).
    Load({
        "...W...",
        "...W...",
        "...W...",
    });
    // The target (5, 3) and the cells above and below it hold tobrins, which leaves (4, 3) and (6,
    // 3), both at distance 1. Tobrins do not stop the search, so it can pass (5, 2) and reach the
    // right side first.
    Int2 closest;
    ASSERT_TRUE(pathfinding.TryGetNearestEmptyFieldCell({2, 2}, {5.0f, 3.0f}, closest));
    EXPECT_EQ(closest, (Int2{6, 3}));
}

TEST_F(PathfindingTest, ATobrinMinesFromTheNearestFreeCellBesideSomethingUnfilled) {
    Load({
        ".......",
        "W....R.",
    });
    const auto tobrin = At<Worker>({2, 2});
    // The rock at (7, 2) can be mined from (6, 2), (8, 2) and (7, 3). The first is 4 cells away
    // from the tobrin and the nearest of the three.
    EXPECT_EQ(pathfinding.GetPositionForMining(*tobrin), (Int2{6, 2}));
    EXPECT_TRUE(pathfinding.CanMineAt({7, 3}));
    EXPECT_FALSE(pathfinding.CanMineAt({2, 3}));

    // The rock stays on the field and no rebuild is asked for, so the fill ratio must be read when
    // the question is put.
    At<Rock>({7, 2})->SetFillRatio(1.0f);
    EXPECT_FALSE(pathfinding.CanMineAt({6, 2}));
    // With nothing left to mine the answer is (0, 0), a cell outside the walkable region, so
    // callers can tell it from a real position.
    EXPECT_EQ(pathfinding.GetPositionForMining(*tobrin), (Int2{0, 0}));

    const struct {
        char sign;
        bool activated;
        bool minable;
    } shafts[] = {{'S', false, true}, {'S', true, false}, {'m', false, false}, {'G', false, true}};
    for (const auto& test : shafts) {
        Field own;
        NeighbourInfoService ownNeighbours{own};
        PathfindingInfoService ownPathfinding{own, ownNeighbours};
        testing::AddMap(own, {std::string("W.") + test.sign});
        // A sign that puts no Shaft on the cell gives null here, and its activated value then has
        // no effect.
        if (auto shaft = testing::At<Shaft>(own, {4, 2})) {
            shaft->SetIsActivated(test.activated);
        }
        ownPathfinding.OnLevelLoaded();
        EXPECT_EQ(ownPathfinding.CanMineAt({3, 2}), test.minable) << test.sign << test.activated;
    }
}

TEST(PathfindingZoneTest, CellGroupsAroundCells) {
    const std::vector<Int2> one{{5, 5}};
    // The expected lists fix the order as well as the cells, and it differs by helper: below,
    // above, left, right here, then column by column with diagonals. AddBufferZone starts with the
    // given cells and goes on right, above, left, below.
    EXPECT_EQ(PathfindingInfoService::GetBufferZone(one),
              (std::vector<Int2>{{5, 4}, {5, 6}, {4, 5}, {6, 5}}));
    EXPECT_EQ(PathfindingInfoService::GetBufferZoneWithDiagonalCells(one),
              (std::vector<Int2>{{4, 4}, {4, 5}, {4, 6}, {5, 4}, {5, 6}, {6, 4}, {6, 5}, {6, 6}}));
    EXPECT_EQ(PathfindingInfoService::AddBufferZone(one),
              (std::vector<Int2>{{5, 5}, {6, 5}, {5, 6}, {4, 5}, {5, 4}}));
    const std::vector<Int2> gate{{3, 10}, {4, 10}, {5, 10}};
    // The front is the row just below the lowest cells. For the two-row portal that is row 11
    // alone, because cells below its upper row belong to the portal itself.
    EXPECT_EQ(PathfindingInfoService::GetFrontBufferZone(gate), (std::vector<Int2>{{3, 9}, {4, 9}, {5, 9}}));
    const std::vector<Int2> portal{{4, 12}, {5, 12}, {4, 13}, {5, 13}};
    EXPECT_EQ(PathfindingInfoService::GetFrontBufferZone(portal), (std::vector<Int2>{{4, 11}, {5, 11}}));
    // Three cells above, three below and one at each end make 8; the corners are left out.
    EXPECT_EQ(PathfindingInfoService::GetBufferZone(gate).size(), 8u);
    const std::vector<Int2> none;
    EXPECT_TRUE(PathfindingInfoService::GetBufferZone(none).empty());
    EXPECT_TRUE(PathfindingInfoService::GetBufferZoneWithDiagonalCells(none).empty());
    EXPECT_TRUE(PathfindingInfoService::GetFrontBufferZone(none).empty());
    Int2 nearest;
    EXPECT_FALSE(PathfindingInfoService::TryGetNearestCell({1.0f, 1.0f}, none, nearest));
    // From (4.6, 11.9) the cell (5, 12) is 0.4 off in x, while (4, 12) is 0.6 off.
    EXPECT_TRUE(PathfindingInfoService::TryGetNearestCell({4.6f, 11.9f}, portal, nearest));
    EXPECT_EQ(nearest, (Int2{5, 12}));
}

// Adds the unlock service on top of the pathfinding of the base fixture and collects what it
// publishes. The two subjects play the part of the level manager.
class PathfindingUnlockTest : public PathfindingTest {
protected:
    PathfindingUnlockTest() {
        unlock.Initialize();
        unlock.Unlocked()
            .Subscribe([this](const std::shared_ptr<Entity>& entity) { published.push_back(entity); })
            .AddTo(subscriptions);
    }

    // The order of a level load: the manager's stream, then the level-loaded rebuild.
    void LoadLevel(const std::vector<std::string>& map) {
        testing::AddMap(field, map);
        // Starts the watch on the new level. Without it the rebuild that follows would publish
        // nothing, as the unloading test shows.
        levelLoaded.OnNext(0);
        pathfinding.OnLevelLoaded();
    }

    platform::reactive::Subject<std::int32_t> levelLoaded;
    platform::reactive::Subject<std::int32_t> beforeUnload;
    // Takes both subjects in its constructor, so they must be declared before it.
    PathfindingUnlockService unlock{field, pathfinding, levelLoaded, beforeUnload};
    std::vector<std::shared_ptr<Entity>> published;
};

TEST_F(PathfindingUnlockTest, AReachablePortalIsPublishedOnceAtTheLoad) {
    LoadLevel({
        "..PP...",
        "..PP...",
        ".......",
        "R.....W",
    });
    const auto portal = field.Get<Portal>();
    EXPECT_EQ(published, (std::vector<std::shared_ptr<Entity>>{portal}));
    // Causes another rebuild while the portal is still reachable, which must not publish it a
    // second time.
    Remove(At<Rock>({2, 2}));
    EXPECT_EQ(published.size(), 1u);
    EXPECT_TRUE(unlock.LockedEntities().empty());
}

TEST_F(PathfindingUnlockTest, AnyTobrinThatReachesAGateUnlocksIt) {
    LoadLevel({
        "RRR....",
        "W.R....",
        "RRR....",
        "GGGGGGG",
        ".......",
        "W......",
    });
    const auto gate = field.Get<Gate>();
    // The first tobrin is shut in above the gate; the second stands in front of it.
    EXPECT_EQ(field.GetAll<Worker>().front()->GridPosition(), (Int2{2, 6}));
    // The question is put for one tobrin at a time, while the locked list and the stream are
    // satisfied by any tobrin that gets there.
    EXPECT_FALSE(unlock.IsEntityUnlocked(*field.GetAll<Worker>().front(), *gate));
    EXPECT_TRUE(unlock.IsEntityUnlocked(*field.GetAll<Worker>().back(), *gate));
    EXPECT_TRUE(unlock.LockedEntities().empty());
    EXPECT_EQ(published, (std::vector<std::shared_ptr<Entity>>{gate}));
    // Only gates and portals are ever unlocked.
    EXPECT_FALSE(unlock.IsEntityUnlocked(*field.GetAll<Worker>().back(), *At<Rock>({2, 7})));
}

TEST_F(PathfindingUnlockTest, ABlockedWayIsPublishedOnceItOpens) {
    LoadLevel({
        ".......",
        "GGGGGGG",
        ".......",
        "RRRRRRR",
        "W......",
    });
    const auto gate = field.Get<Gate>();
    EXPECT_TRUE(published.empty());
    // Opens row 3, so the tobrin can reach row 4 just below the gate. The removal alone leads to
    // the publication.
    Remove(At<Rock>({5, 3}));
    EXPECT_EQ(published, (std::vector<std::shared_ptr<Entity>>{gate}));
    Remove(At<Rock>({6, 3}));
    EXPECT_EQ(published.size(), 1u);
}

TEST_F(PathfindingUnlockTest, NothingIsLockedOrPublishedWithoutATobrin) {
    LoadLevel({
        "PP.....",
        ".......",
        "GGGGGGG",
    });
    // An empty list does not mean that everything is open: the portal and the gate are on the
    // field, but no tobrin is there to reach them.
    EXPECT_TRUE(unlock.LockedEntities().empty());
    EXPECT_TRUE(published.empty());
}

TEST_F(PathfindingUnlockTest, AnUnloadingLevelNeitherRebuildsNorPublishes) {
    LoadLevel({
        ".......",
        "GGGGGGG",
        ".......",
        "RRRRRRR",
        "W......",
    });
    // Ends the watch before the graph is dropped, in the order of a level unload.
    beforeUnload.OnNext(0);
    pathfinding.LevelUnloaded();
    // Read after the unload calls, so the comparison covers the removal alone.
    const int before = rebuilds;
    Remove(At<Rock>({5, 3}));
    EXPECT_EQ(rebuilds, before);
    // The gap at (5, 3) is open by now, but there is no graph to answer from until the next
    // rebuild.
    EXPECT_FALSE(pathfinding.AreNodesConnected({2, 2}, {4, 4}));
    pathfinding.OnLevelLoaded();  // rebuilt, but the level is no longer watched
    EXPECT_TRUE(pathfinding.AreNodesConnected({2, 2}, {4, 4}));
    EXPECT_TRUE(published.empty());
}

}  // namespace
}  // namespace tobrins::field
