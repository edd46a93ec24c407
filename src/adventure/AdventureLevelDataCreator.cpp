/*
 * Generates a simple test-sized map and moves maps to and from JSON files. CreateLevelData builds
 * the cells zone by zone, then the gates, and marks premium cells last, since that step draws from
 * cells that must already exist. Zones and gates share one row formula, so they interleave without
 * overlapping. Writing and reading use the same type-name settings, so LoadLevel can read what
 * GenerateLevelDataJson wrote.
 */
#include "adventure/AdventureLevelDataCreator.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>

#include "platform/device/RandomSource.h"
#include "platform/json/Json.h"
#include "platform/log/Logger.h"

namespace tobrins::adventure {

namespace {

constexpr std::int32_t CreatedZoneCount = 5;
constexpr std::int32_t CreatedRowsPerZone = 3;
// Both ends are used, which gives five columns and, with three rows, 15 cells per zone.
constexpr std::int32_t CreatedFirstX = 3;
constexpr std::int32_t CreatedLastX = 7;

}  // namespace

AdventureLevelData AdventureLevelDataCreator::CreateLevelData() {
    AdventureLevelData levelData;
    levelData.FieldSize = {5, 50};
    for (std::int32_t zone = 1; zone <= CreatedZoneCount; ++zone) {
        levelData.ZoneEntities.insert_or_assign(zone, CreateZoneEntities(zone));
        levelData.Decorations.insert_or_assign(zone, std::vector<AdventureDecorationEntity>{});
    }
    levelData.ZoneGates = CreateZoneGates(CreatedZoneCount);
    RandomlyMarkEntitiesAsPremium(levelData);
    return levelData;
}

AdventureLevelData::ZoneCells AdventureLevelDataCreator::CreateZoneEntities(std::int32_t zone) {
    AdventureLevelData::ZoneCells cells;
    for (std::int32_t row = 0; row < CreatedRowsPerZone; ++row) {
        for (std::int32_t x = CreatedFirstX; x <= CreatedLastX; ++x) {
            AdventureEntity cell;
            // Each zone takes four rows, the gate's and three of cells: zone 1 has its gate at y 4
            // and cells at 5 to 7, zone 2 its gate at 8 and cells at 9 to 11.
            cell.GridPosition = {x, 4 * zone + 1 + row};
            cell.Cells = {cell.GridPosition};
            // Differing parity gives a checkerboard: in row 0 the gems fall on x 3, 5 and 7 and
            // the chests on 4 and 6; row 1 is the reverse.
            cell.EntityType = (row % 2 != x % 2) ? common::EntityType::AdventureGem
                                                 : common::EntityType::AdventureWoodenChest;
            // The first cell made, row 0 at x 3, starts unlocked in every zone, including those
            // whose gate is still locked.
            cell.State = cells.empty() ? AdventureEntityState::Unlocked : AdventureEntityState::Locked;
            cells.insert_or_assign(cell.LocalId(), std::move(cell));
        }
    }
    return cells;
}

platform::json::OrderedMap<std::int32_t, BaseAdventureEntity> AdventureLevelDataCreator::CreateZoneGates(
    std::int32_t count) {
    platform::json::OrderedMap<std::int32_t, BaseAdventureEntity> gates;
    for (std::int32_t zone = 1; zone <= count; ++zone) {
        BaseAdventureEntity gate;
        gate.EntityType = common::EntityType::AdventureGate;
        // Column 5 is the middle of columns 3 to 7.
        gate.GridPosition = {5, 4 * zone};
        gate.State = zone == 1 ? AdventureEntityState::Unlocked : AdventureEntityState::Locked;
        gates.insert_or_assign(zone, std::move(gate));
    }
    return gates;
}

void AdventureLevelDataCreator::RandomlyMarkEntitiesAsPremium(AdventureLevelData& levelData) {
    for (auto& [zone, cells] : levelData.ZoneEntities) {
        if (cells.empty()) {
            continue;
        }
        const std::int32_t draws = random_.NextInt(3, 5);
        // Draws are independent, so one cell can be drawn twice and a zone may end up with fewer
        // premium cells than draws.
        for (std::int32_t draw = 0; draw < draws; ++draw) {
            auto cell = cells.begin();
            // Relies on NextInt leaving out its upper bound: with 15 cells a result of 15 would
            // step to end(), which must not be dereferenced. Empty zones are skipped above because
            // they offer no valid index.
            std::advance(cell, random_.NextInt(0, static_cast<std::int32_t>(cells.size())));
            cell->second.IsPremium = true;
        }
    }
}

bool AdventureLevelDataCreator::GenerateLevelDataJson(const AdventureLevelData& levelData,
                                                      const std::filesystem::path& file) {
    // Works on a copy, so the indented formatting does not reach the shared settings.
    platform::json::JsonSettings settings = common::GlobalSerializerSettings::WithType();
    settings.formatting = platform::json::Formatting::Indented;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << platform::json::ToJson(levelData, settings) << '\n';
    // A file that could not be opened is caught here too, because output to such a stream leaves
    // it in a failed state.
    if (!out) {
        platform::log::Logger::Error("Adventure> The map could not be written to {}", file.string());
        return false;
    }
    return true;
}

AdventureLevelData AdventureLevelDataCreator::LoadLevel(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Unlike the writer, which reports failure by its result, this throws: an empty map returned
    // here would look like a loaded one.
    if (!in) {
        throw std::runtime_error("The adventure map " + file.string() + " cannot be read");
    }
    std::ostringstream text;
    text << in.rdbuf();
    AdventureLevelData levelData;
    platform::json::PopulateObject(text.str(), levelData, common::GlobalSerializerSettings::WithType());
    return levelData;
}

}  // namespace tobrins::adventure
