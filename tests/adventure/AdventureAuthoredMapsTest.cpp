/*
 * Loads the adventure maps shipped as content and checks that they fit the game's own data model.
 * Each named file is read as text, parsed into AdventureLevelData without warnings, and written
 * back to compare the two documents. The loaded map is then walked zone by zone to check gates,
 * cell ids, states and the join to the zone above. The tests read the source tree, so they depend
 * on the content folder there.
 */
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "adventure/AdventureLevelData.h"
#include "adventure/AdventureUtils.h"
#include "common/GlobalSerializerSettings.h"
#include "platform/json/Json.h"
#include "platform/json/UnreadMemberWarnings.h"
#include "platform/log/ScopedLogCapture.h"
#include "support/TestSourceDir.h"

namespace tobrins::adventure {
namespace {

// A file that cannot be opened gives an empty string, which the caller has to check for.
std::string ReadContentFile(const std::string& relative) {
    std::ifstream in(std::filesystem::path(tobrins_test_source_dir()) / "content" / relative,
                     std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The parameter is a file name inside content/levels.
class AdventureAuthoredMapsTest : public testing::TestWithParam<const char*> {};

TEST_P(AdventureAuthoredMapsTest, IsInTheMapsOwnFormAndItsZonesJoin) {
    const std::string text = ReadContentFile(std::string("levels/") + GetParam());
    ASSERT_FALSE(text.empty());
    AdventureLevelData map;
    {
        // The block limits the log capture to the load, so the checks that follow are not part of
        // the count.
        platform::log::ScopedLogCapture log;
        const platform::json::UnreadMemberWarnings unread;
        platform::json::PopulateObject(text, map, common::GlobalSerializerSettings::WithType());
        EXPECT_EQ(log.Count(platform::log::LogLevel::Warning) + log.Count(platform::log::LogLevel::Error),
                  0u);
    }
    // Written back it is the same document: the game saves it as the player's first map unchanged.
    EXPECT_EQ(
        platform::json::Parse(platform::json::ToJson(map, common::GlobalSerializerSettings::WithType())),
        platform::json::Parse(text));

    ASSERT_EQ(map.ZoneEntities.size(), 5u);
    ASSERT_EQ(map.ZoneGates.size(), 5u);
    ASSERT_EQ(map.Decorations.size(), 5u);
    std::int32_t expectedZone = 1;
    for (const auto& [zone, cells] : map.ZoneEntities) {
        // Zones have to come out as 1, 2, 3, 4, 5 in iteration order, since the expected number
        // goes up by one per entry.
        EXPECT_EQ(zone, expectedZone++);
        const BaseAdventureEntity* gate = map.TryGetZoneGateEntity(zone);
        ASSERT_NE(gate, nullptr) << zone;
        EXPECT_EQ(gate->EntityType, common::EntityType::AdventureGate);
        // A new player starts with the first gate open and the other four shut.
        EXPECT_EQ(gate->State, zone == 1 ? AdventureEntityState::Unlocked : AdventureEntityState::Locked);
        EXPECT_TRUE(map.Decorations.contains(zone));
        ASSERT_FALSE(cells.empty());
        const std::int32_t top = map.GetMaxEntitiesInZoneGridPosition(zone).y;
        for (const auto& [id, cell] : cells) {
            // The key in the map must equal the id that the cell works out from its own data, or a
            // lookup by id would return a different cell.
            EXPECT_EQ(id, cell.LocalId());
            EXPECT_EQ(cell.State, AdventureEntityState::Locked) << id;
            EXPECT_GE(static_cast<int>(cell.EntityType), 30) << id;
            EXPECT_LE(static_cast<int>(cell.EntityType), 50) << id;
            EXPECT_NE(cell.EntityType, common::EntityType::AdventureGate) << id;
            // The next zone goes on right above this one's top row.
            if (cell.GridPosition.y == top && zone < 5) {
                // Cells below the top row have no neighbour in the next zone, and zone 5 has no
                // next zone. The id comes from the grid position, so finding it in the next zone's
                // map proves that a cell lies there.
                const common::Int2 above = cell.ExpectedNeighborPositionInNextZone();
                EXPECT_NE(map.TryGetZoneEntities(zone + 1)->find(AdventureUtils::GridPositionToId(above)),
                          map.TryGetZoneEntities(zone + 1)->end())
                    << id;
            }
        }
    }
    // Leaves spare rows above the topmost entity: with that entity at row 40, the field height
    // must be at least 43.
    EXPECT_LT(map.MaxEntityGridPosition().y + 2, map.FieldSize.y);
    EXPECT_EQ(map.FieldSize.x, 11);
}

INSTANTIATE_TEST_SUITE_P(Content, AdventureAuthoredMapsTest,
                         testing::Values("AdventureLevel.json", "AdventureLevelNew.json"));

}  // namespace
}  // namespace tobrins::adventure
