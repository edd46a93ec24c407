/*
 * Checks the adventure map as data: how it survives being written to JSON and read back, which
 * documents it refuses, and what its zone, gate and cell queries answer. Most tests start from one
 * small hand-built map, and the last takes its map from the seeded creator instead. Text goes
 * through a pair of helpers that write and read with the same type-tagging settings, so a crafted
 * document is made by replacing a piece of written text and reading it back. Each test builds its
 * own map, so none depends on the order in which they run.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "adventure/AdventureLevelData.h"
#include "adventure/AdventureLevelDataCreator.h"
#include "adventure/AdventureLevelDataExtensions.h"
#include "adventure/AdventureUtils.h"
#include "common/GlobalSerializerSettings.h"
#include "platform/device/RandomSource.h"
#include "platform/json/Json.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::adventure {
namespace {

using common::EntityType;
using platform::log::LogLevel;
using State = AdventureEntityState;

// Builds a cell covering one square, so `Cells` holds its own position and nothing else. No id is
// passed in: `LocalId()` follows from the position, and (4, 6) gives "4_6".
AdventureEntity Cell(common::Int2 position, EntityType type, State state, bool premium = false) {
    AdventureEntity cell;
    cell.GridPosition = position;
    cell.Cells = {position};
    cell.EntityType = type;
    cell.State = state;
    cell.IsPremium = premium;
    return cell;
}

BaseAdventureEntity Gate(common::Int2 position, State state) {
    BaseAdventureEntity gate;
    gate.GridPosition = position;
    gate.State = state;
    return gate;
}

// Three zones listed 1, 3, 2 (so map order and number order differ), with a decoration in zone 2.
AdventureLevelData SmallMap() {
    AdventureLevelData map;
    map.FieldSize = {11, 20};
    // Adds the cells, gate and empty decoration list of one zone together, so the three
    // collections list their zones in the same order. The order of the calls below is therefore
    // the order the round-trip test expects back.
    const auto addZone = [&map](std::int32_t zone, std::vector<AdventureEntity> cells, State gate) {
        AdventureLevelData::ZoneCells zoneCells;
        for (AdventureEntity& cell : cells) {
            zoneCells.insert_or_assign(cell.LocalId(), std::move(cell));
        }
        map.ZoneEntities.insert_or_assign(zone, std::move(zoneCells));
        map.ZoneGates.insert_or_assign(zone, Gate({5, 4 * zone}, gate));
        map.Decorations.insert_or_assign(zone, std::vector<AdventureDecorationEntity>{});
    };
    // Two cells share this zone's highest row, 6, and the gem comes first, which settles the tie
    // in the query for the highest position. The premium card is one of two cells in state
    // PremiumUnlocked; the other is in zone 3.
    addZone(1,
            {Cell({4, 6}, EntityType::AdventureGem, State::Claimed),
             Cell({3, 5}, EntityType::AdventureWoodenChest, State::Excavated),
             Cell({6, 6}, EntityType::AdventureCommonCard, State::PremiumUnlocked, true)},
            State::Unlocked);
    addZone(3,
            {Cell({4, 13}, EntityType::AdventureTimePotionFourHour, State::Locked),
             Cell({5, 14}, EntityType::AdventureGem, State::PremiumUnlocked, true)},
            State::Locked);
    addZone(2,
            {Cell({7, 10}, EntityType::AdventureRoyalChest, State::Unlocked),
             Cell({4, 9}, EntityType::AdventureElixir, State::PremiumLocked, true)},
            State::Unlocked);
    AdventureDecorationEntity decoration;
    decoration.GridPosition = {1, 9};
    decoration.Cells = {{1, 9}, {2, 9}};
    decoration.DecorationType = AdventureDecorationType::Deco_2_1_3;
    map.Decorations[2].push_back(decoration);
    return map;
}

std::string Write(const AdventureLevelData& map) {
    return platform::json::ToJson(map, common::GlobalSerializerSettings::WithType());
}

AdventureLevelData Read(const std::string& text) {
    AdventureLevelData map;
    platform::json::PopulateObject(text, map, common::GlobalSerializerSettings::WithType());
    return map;
}

std::vector<std::string> Ids(const AdventureLevelData::ZoneCells& cells) {
    std::vector<std::string> ids;
    // Follows the container's own iteration order, unsorted, so comparing two of these lists
    // checks order as well as content.
    for (const auto& [id, cell] : cells) {
        ids.push_back(id);
    }
    return ids;
}

TEST(AdventureLevelDataTest, TheFileKeepsStatesZoneOrderAndCellOrder) {
    const AdventureLevelData original = SmallMap();
    const std::string text = Write(original);
    const AdventureLevelData read = Read(text);

    EXPECT_EQ(read.FieldSize, original.FieldSize);
    std::vector<std::int32_t> zones;
    for (const auto& [zone, cells] : read.ZoneEntities) {
        zones.push_back(zone);
        EXPECT_EQ(Ids(cells), Ids(*original.TryGetZoneEntities(zone))) << "zone " << zone;
        for (const auto& [id, cell] : cells) {
            const AdventureEntity& before = original.TryGetZoneEntities(zone)->find(id)->second;
            EXPECT_EQ(cell.State, before.State) << id;
            EXPECT_EQ(cell.EntityType, before.EntityType) << id;
            EXPECT_EQ(cell.IsPremium, before.IsPremium) << id;
            EXPECT_EQ(cell.Cells, before.Cells) << id;
        }
    }
    // Sorting by zone number would fail here: the zones must come back as 1, 3, 2, the order in
    // which they were inserted.
    EXPECT_EQ(zones, (std::vector<std::int32_t>{1, 3, 2}));
    std::vector<std::int32_t> gateZones;
    for (const auto& [zone, gate] : read.ZoneGates) {
        gateZones.push_back(zone);
        EXPECT_EQ(gate.State, original.TryGetZoneGateEntity(zone)->State);
        EXPECT_EQ(gate.GridPosition, original.TryGetZoneGateEntity(zone)->GridPosition);
    }
    EXPECT_EQ(gateZones, zones);
    ASSERT_EQ(read.Decorations.size(), 3u);
    ASSERT_EQ(read.Decorations.find(2)->second.size(), 1u);
    EXPECT_EQ(read.Decorations.find(2)->second[0].DecorationType, AdventureDecorationType::Deco_2_1_3);
    EXPECT_EQ(read.Decorations.find(2)->second[0].EntityType, EntityType::Decoration);
    // Written again, it is the same text: nothing was lost or reordered.
    EXPECT_EQ(Write(read), text);
}

TEST(AdventureLevelDataTest, TheFileIsTypeTaggedAndItsLocalIdsAreNeverReadBack) {
    const platform::json::Value document = platform::json::Parse(Write(SmallMap()));
    EXPECT_EQ(document.Find("$type")->AsString(), "Runtime.Adventure.Data.AdventureLevelData, Runtime");
    const platform::json::Value& cell = *document.Find("ZoneEntities")->Find("1")->Find("4_6");
    EXPECT_EQ(cell.Find("$type")->AsString(), "Runtime.Adventure.Data.AdventureEntity, Runtime");
    EXPECT_EQ(cell.Find("LocalId")->AsString(), "4_6");
    // Enums are stored as numbers: the claimed gem has state 4 and entity type 30. Renumbering
    // either enum would change the meaning of maps already written.
    EXPECT_EQ(cell.Find("State")->AsInt64(), 4);
    EXPECT_EQ(cell.Find("EntityType")->AsInt64(), 30);
    // With type tagging on, the list of squares is an object holding its items under `$values`,
    // while `FieldSize` stays a plain object without a tag.
    EXPECT_NE(cell.Find("Cells")->Find("$values"), nullptr);
    EXPECT_EQ(document.Find("FieldSize")->Find("$type"), nullptr);

    // A hand-edited id that disagrees with the position changes nothing.
    std::string text = Write(SmallMap());
    const std::string written = "\"LocalId\":\"4_6\"";
    // If the written form ever changed, `find` would return `npos` and `replace` would throw
    // `std::out_of_range`, so the test cannot pass on unedited text.
    text.replace(text.find(written), written.size(), "\"LocalId\":\"9_9\"");
    const AdventureLevelData read = Read(text);
    const AdventureEntity* edited = read.TryGetEntity(1, "4_6");
    ASSERT_NE(edited, nullptr);
    EXPECT_EQ(edited->LocalId(), "4_6");
}

TEST(AdventureLevelDataTest, AnyTypeNameThatIsNotTheMapsOwnRefusesTheDocument) {
    const std::string text = Write(SmallMap());
    // `written` and `crafted` include the JSON quotes, so a match covers a whole string value, and
    // the last case can put the bare number 17 where a string was.
    struct Case {
        const char* where;
        std::string written;
        std::string crafted;
    };
    const std::vector<Case> cases{
        {"the root", "\"Runtime.Adventure.Data.AdventureLevelData, Runtime\"",
         "\"System.IO.FileInfo, mscorlib\""},
        {"a cell", "\"Runtime.Adventure.Data.AdventureEntity, Runtime\"",
         "\"Runtime.Entities.Rock, Runtime\""},
        {"a gate", "\"Runtime.Adventure.Data.BaseAdventureEntity, Runtime\"",
         "\"Runtime.Adventure.Data.AdventureDecorationEntity2, Runtime\""},
        {"a decoration", "\"Runtime.Adventure.Data.AdventureDecorationEntity, Runtime\"", "\"Evil\""},
        {"a type name that is no text", "\"Runtime.Adventure.Data.AdventureEntity, Runtime\"", "17"},
    };
    for (const Case& test : cases) {
        std::string crafted = text;
        // Replaces the first occurrence alone. In the cell cases the other six cells stay
        // correctly tagged, which shows that one bad name is enough to refuse the whole document.
        crafted.replace(crafted.find(test.written), test.written.size(), test.crafted);
        platform::log::ScopedLogCapture log;
        EXPECT_THROW(Read(crafted), platform::json::JsonError) << test.where;
    }

    // The names of the collections are checked too, though no object is made from them.
    const platform::json::Value document = platform::json::Parse(text);
    const std::vector<std::string> collections{
        document.Find("ZoneEntities")->Find("$type")->AsString(),
        document.Find("ZoneEntities")->Find("1")->Find("$type")->AsString(),
        document.Find("ZoneGates")->Find("$type")->AsString(),
        document.Find("Decorations")->Find("$type")->AsString(),
        document.Find("Decorations")->Find("2")->Find("$type")->AsString(),
        document.Find("ZoneEntities")->Find("1")->Find("4_6")->Find("Cells")->Find("$type")->AsString(),
    };
    for (const std::string& name : collections) {
        std::string crafted = text;
        const std::string written = "\"$type\":\"" + name + "\"";
        crafted.replace(crafted.find(written), written.size(), "\"$type\":\"System.Object\"");
        platform::log::ScopedLogCapture log;
        EXPECT_THROW(Read(crafted), platform::json::JsonError) << name;
        EXPECT_TRUE(log.Contains("Adventure> the type \"System.Object\"", LogLevel::Error)) << name;
    }
    std::string sized = text;
    // 13 is the length of `"FieldSize":{`. A tag is put in where the writer puts none, and that is
    // refused too.
    sized.replace(sized.find("\"FieldSize\":{"), 13, "\"FieldSize\":{\"$type\":\"X\",");
    platform::log::ScopedLogCapture log;
    EXPECT_THROW(Read(sized), platform::json::JsonError);
}

TEST(AdventureLevelDataTest, ZoneQueriesFollowTheGates) {
    AdventureLevelData map = SmallMap();
    EXPECT_EQ(map.LastUnlockedZoneNumber(), 2);
    EXPECT_EQ(map.LastUnlockedZoneEntity(), map.TryGetZoneGateEntity(2));
    EXPECT_EQ(map.NextLockedZone().ZoneNumber, 3);
    EXPECT_EQ(map.LastLockedZone().ZoneNumber, 3);
    EXPECT_FALSE(map.IsAllZoneUnlocked());

    for (auto& [zone, gate] : map.ZoneGates) {
        gate.State = State::Locked;
    }
    // With no open gate the two queries differ: the zone query answers number 0 and a null gate,
    // while the entity query falls back to the gate of zone 1.
    EXPECT_EQ(map.LastUnlockedZone().ZoneNumber, 0);
    EXPECT_EQ(map.LastUnlockedZone().Gate, nullptr);
    EXPECT_EQ(map.LastUnlockedZoneEntity(), map.TryGetZoneGateEntity(1));
    std::vector<std::int32_t> locked;
    for (const AdventureLevelData::ZoneGate& zone : map.AllLockedZones()) {
        locked.push_back(zone.ZoneNumber);
    }
    // The locked zones come back by number although the map lists them 1, 3, 2. `LastLockedZone`
    // below goes by the listing instead and answers 2, not 3.
    EXPECT_EQ(locked, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(map.NextLockedZone().ZoneNumber, 1);
    EXPECT_EQ(map.LastLockedZone().ZoneNumber, 2);

    for (auto& [zone, gate] : map.ZoneGates) {
        gate.State = State::Unlocked;
    }
    EXPECT_TRUE(map.IsAllZoneUnlocked());
    EXPECT_EQ(map.NextLockedZone().Gate, nullptr);
    // An empty map counts as fully unlocked, and having no zone 1 to fall back on, it has no last
    // unlocked gate.
    EXPECT_TRUE(AdventureLevelData{}.IsAllZoneUnlocked());
    EXPECT_EQ(AdventureLevelData{}.LastUnlockedZoneEntity(), nullptr);
}

TEST(AdventureLevelDataTest, CellQueries) {
    AdventureLevelData map = SmallMap();
    EXPECT_EQ(map.GetAllZoneEntities().size(), 7u);
    EXPECT_EQ(map.GetAllRewardsInZoneCount(3), 2);
    EXPECT_EQ(map.GetAllRewardsInZoneCount(9), 0);
    EXPECT_TRUE(map.HasUnlockedEntities());
    EXPECT_EQ(map.MaxEntityGridPosition(), (common::Int2{5, 14}));
    EXPECT_EQ(map.GetMaxEntitiesInZoneGridPosition(1), (common::Int2{4, 6}));  // first of the top row

    std::int32_t zone = -1;
    std::int32_t count = -1;
    // Zones 1 and 3 hold one bought premium cell apiece. The highest wins, so the zone is 3 and
    // the count covers that zone alone, while the overload without a zone counts both.
    EXPECT_TRUE(map.HasUnlockedPremiumEntitiesInHighestZone(zone, count));
    EXPECT_EQ(zone, 3);
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(map.HasUnlockedPremiumEntities(count));
    EXPECT_EQ(count, 2);
    // Zone 2's premium cell is still PremiumLocked and does not count; the output is reset to 0
    // even though the answer is false.
    EXPECT_FALSE(map.HasUnlockedPremiumEntities(2, count));
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(map.HasUnlockedPremiumEntities(8, count));

    // A click turns this bought cell into Excavated, and the other is set to Claimed directly, so
    // no bought premium cell is left and both outputs fall back to 0.
    map.TryGetEntity(1, "6_6")->OnClick();
    map.TryGetEntity(3, "5_14")->State = State::Claimed;
    EXPECT_EQ(map.TryGetEntity(1, "6_6")->State, State::Excavated);
    EXPECT_FALSE(map.HasUnlockedPremiumEntitiesInHighestZone(zone, count));
    EXPECT_EQ(zone, 0);
    EXPECT_EQ(count, 0);
    map.TryGetEntity(1, "4_6")->OnClick();  // only a bought premium cell opens by a click
    EXPECT_EQ(map.TryGetEntity(1, "4_6")->State, State::Claimed);
}

TEST(AdventureLevelDataTest, OnlyClaimedAndPremiumCellsLeaveNoWork) {
    const std::vector<std::pair<State, bool>> cases{
        {State::Locked, true},   {State::Unlocked, true},       {State::Excavated, true},
        {State::Claimed, false}, {State::PremiumLocked, false}, {State::PremiumUnlocked, false},
    };
    for (const auto& [state, work] : cases) {
        AdventureLevelData map = SmallMap();
        for (AdventureEntity* cell : map.GetAllZoneEntities()) {
            cell->State = State::Claimed;
        }
        // This cell keeps its premium flag through the six cases, so the answer must come from the
        // state. With the rest claimed, it alone decides the result.
        map.TryGetEntity(2, "4_9")->State = state;
        EXPECT_EQ(map.HasLockedOrUnExcavatedEntity(), work) << static_cast<int>(state);
    }
}

TEST(AdventureLevelDataTest, AnUnknownZoneOrCellIsLoggedWithTheZoneNumber) {
    const AdventureLevelData map = SmallMap();
    {
        platform::log::ScopedLogCapture log;
        EXPECT_EQ(map.TryGetEntity(7, "4_6"), nullptr);
        EXPECT_TRUE(log.Contains("Adventure> Zone Not Found: 7", LogLevel::Error));
    }
    platform::log::ScopedLogCapture log;
    // Zone 3 exists, but "4_6" belongs to zone 1. The message carries the zone number, not the
    // cell id.
    EXPECT_EQ(map.TryGetEntity(3, "4_6"), nullptr);
    EXPECT_TRUE(log.Contains("Adventure> Entity Not Found: 3", LogLevel::Error));
}

TEST(AdventureLevelDataTest, AllEntitiesListsDecorationsEachCellTypeThenGates) {
    const AdventureLevelData map = SmallMap();
    const auto all = map.AllEntities();
    // One group of decorations, twenty cell types at indices 1 to 20, and one group of gates. A
    // type with no cells still has its empty group, as the last cell type shows below.
    ASSERT_EQ(all.size(), 1u + 20u + 1u);
    EXPECT_EQ(all.front().first, EntityType::Decoration);
    EXPECT_EQ(all.front().second.size(), 1u);
    EXPECT_EQ(all[1].first, EntityType::AdventureGem);
    EXPECT_EQ(all[1].second.size(), 2u);
    EXPECT_EQ(all[2].first, EntityType::AdventureElixir);
    EXPECT_EQ(all[20].first, EntityType::AdventureTimePotionTwelveHour);
    EXPECT_TRUE(all[20].second.empty());
    EXPECT_EQ(all.back().first, EntityType::AdventureGate);
    EXPECT_EQ(all.back().second.size(), 3u);
    EXPECT_EQ(AdventureLevelDataExtensions::ReadAllEntities(map).size(), 1u + 7u + 3u);
}

TEST(AdventureLevelDataTest, TheCreatorMakesFiveZonesThatReadBack) {
    platform::device::RandomSource random(42);
    AdventureLevelDataCreator creator(random);
    const AdventureLevelData map = creator.CreateLevelData();
    EXPECT_EQ(map.FieldSize, (common::Int2{5, 50}));
    ASSERT_EQ(map.ZoneEntities.size(), 5u);
    for (const auto& [zone, cells] : map.ZoneEntities) {
        ASSERT_EQ(cells.size(), 15u);
        const AdventureEntity& first = cells.begin()->second;
        // For zone 2 the first cell is at (3, 9), one row past the gate at (5, 8).
        EXPECT_EQ(first.GridPosition, (common::Int2{3, 4 * zone + 1}));
        EXPECT_EQ(first.State, State::Unlocked);
        // Row 0 and x 3 differ in parity: a gem; x 4 beside it a chest.
        EXPECT_EQ(first.EntityType, EntityType::AdventureGem);
        EXPECT_EQ(cells.find(AdventureUtils::GridPositionToId({4, 4 * zone + 1}))->second.EntityType,
                  EntityType::AdventureWoodenChest);
        std::int32_t premium = 0;
        std::int32_t unlocked = 0;
        for (const auto& [id, cell] : cells) {
            premium += cell.IsPremium ? 1 : 0;
            unlocked += cell.State == State::Unlocked ? 1 : 0;
        }
        EXPECT_GE(premium, 1);
        EXPECT_LE(premium, 4);
        // Together with the state check on the first cell, this means that the first cell is the
        // one open cell of its zone.
        EXPECT_EQ(unlocked, 1);
        EXPECT_EQ(map.TryGetZoneGateEntity(zone)->GridPosition, (common::Int2{5, 4 * zone}));
        EXPECT_EQ(map.TryGetZoneGateEntity(zone)->State, zone == 1 ? State::Unlocked : State::Locked);
        EXPECT_EQ(map.TryGetZoneGateEntity(zone)->EntityType, EntityType::AdventureGate);
    }
    EXPECT_EQ(Write(Read(Write(map))), Write(map));
}

}  // namespace
}  // namespace tobrins::adventure
