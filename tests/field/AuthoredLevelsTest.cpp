#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/GlobalSerializerSettings.h"
#include "field/Field.h"
#include "field/FieldExtensions.h"
#include "field/LevelData.h"
#include "field/LevelDataExtensions.h"
#include "field/NeighbourInfoService.h"
#include "field/PathfindingInfoService.h"
#include "platform/json/Json.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::field {
namespace {

std::string ReadLevelFile(const std::string& name) {
    std::ifstream in(std::string(TOBRINS_SOURCE_DIR) + "/content/levels/" + name);
    std::stringstream text;
    text << in.rdbuf();
    std::string content = text.str();
    while (!content.empty() && (content.back() == '\n' || content.back() == '\r')) {
        content.pop_back();
    }
    return content;
}

class AuthoredLevelTest : public ::testing::TestWithParam<const char*> {};

TEST_P(AuthoredLevelTest, ReadsWithoutComplaintAndWritesBackTheSameText) {
    const std::string text = ReadLevelFile(GetParam());
    ASSERT_FALSE(text.empty());
    platform::log::ScopedLogCapture log;
    LevelData level;
    platform::json::PopulateObject(text, level, common::GlobalSerializerSettings::WithType());
    EXPECT_EQ(log.Count(platform::log::LogLevel::Warning), 0u);
    EXPECT_EQ(platform::json::ToJson(level, common::GlobalSerializerSettings::WithType()), text);
}

// What the game needs of any level: its entities fit the field one to a cell, the tobrins have work at
// once, and there is one cannon, one smithy and one portal.
TEST_P(AuthoredLevelTest, IsPlayableFromTheStart) {
    LevelData level;
    platform::json::PopulateObject(ReadLevelFile(GetParam()), level,
                                   common::GlobalSerializerSettings::WithType());
    EXPECT_EQ(level.FieldSize, (common::Int2{0, 0}));
    EXPECT_EQ(level.Portals.size(), 1u);
    EXPECT_EQ(level.Cannons.size(), 1u);
    EXPECT_FALSE(level.Workers.empty());
    EXPECT_FALSE(level.Gates.empty());
    EXPECT_FALSE(level.Shafts.empty());

    Field field;
    std::set<std::int32_t> ids;
    std::set<common::ShaftType> shaftTypes;
    for (const auto& entity : LevelDataExtensions::ReadEntities(level)) {
        ASSERT_TRUE(field.AddToField(entity));
        EXPECT_TRUE(ids.insert(entity->Id()).second) << "two entities share the id " << entity->Id();
        const bool onTheRing = dynamic_cast<Decoration*>(entity.get()) || dynamic_cast<Cannon*>(entity.get());
        for (const common::Int2& cell : entity->Cells()) {
            EXPECT_EQ(FieldExtensions::Contains(field, cell), !onTheRing) << cell;
        }
    }
    for (const auto& shaft : level.Shafts) {
        EXPECT_TRUE(shaftTypes.insert(shaft->Type()).second) << "a shaft kind twice";
    }
    // The smithy is the base's own shaft, which works by itself and moves up with the base.
    EXPECT_TRUE(shaftTypes.contains(common::ShaftType::Smithy));
    EXPECT_GE(shaftTypes.size(), 2u) << "a shaft besides the smithy";
    for (std::int32_t x = 0; x < 11; ++x) {
        for (std::int32_t y = 0; y < 16; ++y) {
            EXPECT_LE(field.GetAll(common::Int2{x, y}).size(), 1u) << common::Int2{x, y};
        }
    }
    NeighbourInfoService neighbours(field);
    PathfindingInfoService pathfinding(field, neighbours);
    pathfinding.OnLevelLoaded();
    for (const auto& tobrin : field.GetAll<Worker>()) {
        EXPECT_NE(pathfinding.GetPositionForMining(*tobrin), (common::Int2{0, 0})) << tobrin->GridPosition();
    }
    // The portal is opened from the row in front of it, inside the field.
    for (const common::Int2& cell :
         PathfindingInfoService::GetFrontBufferZone(level.Portals.front()->Cells())) {
        EXPECT_TRUE(field.IsFree(cell) || field.Get(cell) != nullptr) << cell;
    }
}

INSTANTIATE_TEST_SUITE_P(ContentLevels, AuthoredLevelTest,
                         ::testing::Values("level_1.json", "level_2.json", "level_3.json",
                                           "event_desert_1.json"));

// The first level teaches the core: tobrins mine rock, a shaft, a gate closing the upper zone, and the
// portal behind it. At the start the shaft lies in a pocket that mining must open.
TEST(AuthoredLevelTest, TheFirstLevelLeadsFromRockToShaftToGateToPortal) {
    LevelData level;
    platform::json::PopulateObject(ReadLevelFile("level_1.json"), level,
                                   common::GlobalSerializerSettings::WithType());
    Field field;
    for (const auto& entity : LevelDataExtensions::ReadEntities(level)) {
        field.AddToField(entity);
    }
    NeighbourInfoService neighbours(field);
    PathfindingInfoService pathfinding(field, neighbours);
    pathfinding.OnLevelLoaded();

    const auto tobrin = field.GetAll<Worker>().front();
    const auto firstShaft = level.Shafts.back();
    ASSERT_EQ(firstShaft->Type(), common::ShaftType::First);
    const auto besideShaft = PathfindingInfoService::GetBufferZone(firstShaft->Cells());
    EXPECT_FALSE(
        pathfinding.AreNodesConnected(std::span<const common::Int2>(besideShaft), tobrin->GridPosition()));
    const auto gate = level.Gates.front();
    const auto portalFront = PathfindingInfoService::GetFrontBufferZone(level.Portals.front()->Cells());
    EXPECT_FALSE(
        pathfinding.AreNodesConnected(std::span<const common::Int2>(portalFront), tobrin->GridPosition()));
    EXPECT_EQ(level.Gates.size(), 1u);
    EXPECT_EQ(gate->Cells().size(), 7u);
}

}  // namespace
}  // namespace tobrins::field
