/*
 * Checks which cell ranges the fog service gives to its two fogs as zones open. A small map with a
 * chosen number of open gates is put into a level data controller, and two recording fogs turn the
 * calls they receive into lines of text. UpdateFog has to run on the map before MoveFog is tried,
 * because MoveFog is tested as a step from an already placed state. The expected strings are
 * therefore both the calls and their order.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AdventureTestSupport.h"
#include "adventure/AdventureFogService.h"
#include "adventure/AdventureLevelData.h"
#include "adventure/AdventureLevelDataController.h"
#include "adventure/IAdventureFog.h"
#include "userdata/RecordTestSupport.h"

namespace tobrins::adventure {
namespace {

using common::Int2;

std::string Text(Int2 cell) {
    return std::to_string(cell.x) + "," + std::to_string(cell.y);
}

// What a fog was told, one line a call.
class FogCalls final : public IAdventureFog {
public:
    void SetState(bool shown) override { calls.push_back(shown ? "shown" : "hidden"); }
    void SetSizeAndPosition(Int2 from, Int2 to) override {
        calls.push_back("place " + Text(from) + " " + Text(to));
    }
    void MoveFog(Int2 from, Int2 to) override { calls.push_back("move " + Text(from) + " " + Text(to)); }
    void ClearFog() override { calls.push_back("clear"); }
    std::vector<std::string> calls;
};

// Four zones, each two rows high with its gate on the row below it at x 1: gates at y 0, 3, 6 and
// 9, the top cell at (2, 11). The first `open` zones are open.
AdventureLevelData FogMap(std::int32_t open) {
    AdventureLevelData map;
    map.FieldSize = {3, 12};
    for (std::int32_t zone = 1; zone <= 4; ++zone) {
        AdventureLevelData::ZoneCells cells;
        for (std::int32_t x = 0; x < 3; ++x) {
            AdventureEntity cell;
            cell.EntityType = common::EntityType::AdventureGem;
            // The first two cells share a row and the third sits one higher. For zone 4 that gives
            // (0, 10), (1, 10) and (2, 11), as 3 * 4 - 2 is 10.
            cell.GridPosition = {x, 3 * zone - 2 + (x == 2 ? 1 : 0)};
            cell.Cells = {cell.GridPosition};
            cells.insert_or_assign(cell.LocalId(), cell);
        }
        map.ZoneEntities.insert_or_assign(zone, std::move(cells));
        BaseAdventureEntity gate;
        gate.EntityType = common::EntityType::AdventureGate;
        gate.GridPosition = {1, 3 * zone - 3};
        gate.State = zone <= open ? AdventureEntityState::Unlocked : AdventureEntityState::Locked;
        map.ZoneGates.insert_or_assign(zone, gate);
        map.Decorations.insert_or_assign(zone, std::vector<AdventureDecorationEntity>{});
    }
    return map;
}

class AdventureFogServiceTest : public userdata::test_support::RecordFixture {
protected:
    // The level data must be set before UpdateFog, which works from the controller's map. Calling
    // this again replaces the map but keeps the same service and fogs.
    AdventureFogService& Start(std::int32_t open) {
        controller_.SetLevelData(FogMap(open));
        fog_.UpdateFog();
        return fog_;
    }
    // Changes the gate in the controller's own map and tells the fog nothing, so a test has to
    // call MoveFog afterwards.
    void Open(std::int32_t zone) {
        controller_.LevelData().TryGetZoneGateEntity(zone)->State = AdventureEntityState::Unlocked;
    }

    // Members are built in the order declared: the controller needs the maps and records, and the
    // service needs the controller and both fogs.
    test_support::NoAuthoredMaps maps_;
    test_support::Records records_{saver_};
    AdventureLevelDataController controller_{maps_, saver_, records_};
    FogCalls transparent_;
    FogCalls opaque_;
    AdventureFogService fog_{controller_, transparent_, opaque_};
};

TEST_F(AdventureFogServiceTest, TheFogsCoverTheLowestClosedZoneAndEverythingAboveIt) {
    struct Case {
        std::int32_t open;
        std::vector<std::string> transparent;
        std::vector<std::string> opaque;
    };
    // With 2 zones open, zone 3 is the lowest closed one. The transparent fog runs from its gate
    // (1, 6) to the next gate (1, 9), and the opaque one from there to (2, 12), a row above the
    // top cell. With 3 open no further gate is left, so the transparent fog reaches the top itself
    // and the opaque one is hidden.
    const std::vector<Case> cases{
        {4, {"hidden"}, {"hidden"}},
        {3, {"shown", "place 1,9 2,12"}, {"hidden"}},
        {2, {"shown", "place 1,6 1,9"}, {"shown", "place 1,9 2,12"}},
        {1, {"shown", "place 1,3 1,6"}, {"shown", "place 1,6 2,12"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.open);
        // The fogs are shared by all cases, so earlier calls would otherwise stay in the lists
        // being compared.
        transparent_.calls.clear();
        opaque_.calls.clear();
        Start(c.open);
        EXPECT_EQ(transparent_.calls, c.transparent);
        EXPECT_EQ(opaque_.calls, c.opaque);
    }
}

TEST_F(AdventureFogServiceTest, OpeningZonesMovesTheFogsUpAndClearsThoseNoLongerNeeded) {
    Start(1);
    transparent_.calls.clear();
    opaque_.calls.clear();

    Open(2);
    fog_.MoveFog();
    // Comparing the whole list also shows that one opening causes a single move and no new
    // placement. Later steps look at the last call, since the lists keep growing.
    EXPECT_EQ(transparent_.calls, (std::vector<std::string>{"move 1,6 1,9"}));
    EXPECT_EQ(opaque_.calls, (std::vector<std::string>{"move 1,9 2,12"}));

    Open(3);  // the last but one closed zone
    fog_.MoveFog();
    EXPECT_EQ(transparent_.calls.back(), "move 1,9 2,12");
    EXPECT_EQ(opaque_.calls.back(), "clear");

    Open(4);
    fog_.MoveFog();
    EXPECT_EQ(transparent_.calls.back(), "clear");
}

}  // namespace
}  // namespace tobrins::adventure
