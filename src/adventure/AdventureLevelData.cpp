/*
 * Answers questions about the adventure map by walking its three zone maps; it changes none of
 * them and caches nothing, so each answer reflects the state at the time of the call. Lookups by
 * zone number go through the TryGet methods, whose non-const forms reuse the const ones. The gate
 * queries depend on the order of ZoneGates, while the cell queries scan ZoneEntities. Pointers
 * handed out lead into the map's own elements, so a caller must drop them once the map's content
 * is replaced.
 */
#include "adventure/AdventureLevelData.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "platform/log/Logger.h"
#include "platform/reflect/InstantiateType.h"

namespace tobrins::adventure {

using platform::log::Logger;

// The list is new on each call but its pointers lead to the cells held in ZoneEntities, so it must
// not outlive them.
std::vector<const AdventureEntity*> AdventureLevelData::GetAllZoneEntities() const {
    std::vector<const AdventureEntity*> cells;
    for (const auto& [zone, zoneCells] : ZoneEntities) {
        for (const auto& [id, cell] : zoneCells) {
            cells.push_back(&cell);
        }
    }
    return cells;
}

std::vector<AdventureEntity*> AdventureLevelData::GetAllZoneEntities() {
    std::vector<AdventureEntity*> cells;
    for (auto& [zone, zoneCells] : ZoneEntities) {
        for (auto& [id, cell] : zoneCells) {
            cells.push_back(&cell);
        }
    }
    return cells;
}

// Counts the zone's cells whatever their state: a zone of 15 cells answers 15 even after some of
// them have been excavated or claimed.
std::int32_t AdventureLevelData::GetAllRewardsInZoneCount(std::int32_t zoneNumber) const {
    const ZoneCells* cells = TryGetZoneEntities(zoneNumber);
    return cells == nullptr ? 0 : static_cast<std::int32_t>(cells->size());
}

const AdventureEntity* AdventureLevelData::TryGetEntity(std::int32_t zoneIndex,
                                                        std::string_view localId) const {
    const ZoneCells* cells = TryGetZoneEntities(zoneIndex);
    if (cells == nullptr) {
        Logger::Error("Adventure> Zone Not Found: {}", zoneIndex);
        return nullptr;
    }
    // The key type is std::string, so the view is copied into one for the lookup.
    const auto found = cells->find(std::string(localId));
    if (found == cells->end()) {
        Logger::Error("Adventure> Entity Not Found: {}", zoneIndex);
        return nullptr;
    }
    return &found->second;
}

AdventureEntity* AdventureLevelData::TryGetEntity(std::int32_t zoneIndex, std::string_view localId) {
    // The lookup and its error lines exist once, in the const overload. Casting the const away is
    // allowed because this overload runs on a non-const map.
    return const_cast<AdventureEntity*>(std::as_const(*this).TryGetEntity(zoneIndex, localId));
}

const AdventureLevelData::ZoneCells* AdventureLevelData::TryGetZoneEntities(std::int32_t zoneIndex) const {
    const auto found = ZoneEntities.find(zoneIndex);
    return found == ZoneEntities.end() ? nullptr : &found->second;
}

AdventureLevelData::ZoneCells* AdventureLevelData::TryGetZoneEntities(std::int32_t zoneIndex) {
    return const_cast<ZoneCells*>(std::as_const(*this).TryGetZoneEntities(zoneIndex));
}

const BaseAdventureEntity* AdventureLevelData::TryGetZoneGateEntity(std::int32_t zoneIndex) const {
    const auto found = ZoneGates.find(zoneIndex);
    return found == ZoneGates.end() ? nullptr : &found->second;
}

BaseAdventureEntity* AdventureLevelData::TryGetZoneGateEntity(std::int32_t zoneIndex) {
    return const_cast<BaseAdventureEntity*>(std::as_const(*this).TryGetZoneGateEntity(zoneIndex));
}

bool AdventureLevelData::IsAllZoneUnlocked() const {
    // One gate in a state other than Unlocked is enough for false. Zones are judged by their gates
    // alone; the cells' states play no part.
    return std::all_of(ZoneGates.begin(), ZoneGates.end(), [](const auto& entry) {
        return entry.second.State == AdventureEntityState::Unlocked;
    });
}

AdventureLevelData::ZoneGate AdventureLevelData::LastUnlockedZone() const {
    ZoneGate last;
    for (const auto& [zone, gate] : ZoneGates) {
        if (gate.State == AdventureEntityState::Unlocked) {
            // There is no early exit, so a later match replaces an earlier one. With gates 1
            // Unlocked, 2 Locked, 3 Unlocked the answer is zone 3, although zone 2 is still
            // closed.
            last = {zone, &gate};
        }
    }
    return last;
}

const BaseAdventureEntity* AdventureLevelData::LastUnlockedZoneEntity() const {
    if (const ZoneGate last = LastUnlockedZone(); last.Gate != nullptr) {
        return last.Gate;
    }
    // The number from LastUnlockedZone is 0 in this case while the gate returned here is the first
    // zone's, so the two must not be read as a pair.
    return ZoneGates.empty() ? nullptr : &ZoneGates.begin()->second;
}

// Takes the first locked gate from the start of the map, not the first one after the last unlocked
// zone. With gates 1 Unlocked, 2 Locked, 3 Unlocked, 4 Locked this gives zone 2 and LastLockedZone
// gives zone 4.
AdventureLevelData::ZoneGate AdventureLevelData::NextLockedZone() const {
    for (const auto& [zone, gate] : ZoneGates) {
        if (gate.State == AdventureEntityState::Locked) {
            return {zone, &gate};
        }
    }
    return {};
}

AdventureLevelData::ZoneGate AdventureLevelData::LastLockedZone() const {
    ZoneGate last;
    for (const auto& [zone, gate] : ZoneGates) {
        if (gate.State == AdventureEntityState::Locked) {
            last = {zone, &gate};
        }
    }
    return last;
}

std::vector<AdventureLevelData::ZoneGate> AdventureLevelData::AllLockedZones() const {
    std::vector<ZoneGate> locked;
    for (const auto& [zone, gate] : ZoneGates) {
        if (gate.State == AdventureEntityState::Locked) {
            locked.push_back({zone, &gate});
        }
    }
    // ZoneGates follows the order of the file, so ascending numbers are made certain here: locked
    // gates stored as 1, 3, 2 come out as 1, 2, 3.
    std::stable_sort(locked.begin(), locked.end(),
                     [](const ZoneGate& a, const ZoneGate& b) { return a.ZoneNumber < b.ZoneNumber; });
    return locked;
}

bool AdventureLevelData::HasUnlockedEntities() const {
    const std::vector<const AdventureEntity*> cells = GetAllZoneEntities();
    return std::any_of(cells.begin(), cells.end(), [](const AdventureEntity* cell) {
        return cell->State == AdventureEntityState::Unlocked;
    });
}

// Three states count here. A cell in PremiumUnlocked does not by itself make this true; the
// HasUnlockedPremiumEntities methods find those.
bool AdventureLevelData::HasLockedOrUnExcavatedEntity() const {
    const std::vector<const AdventureEntity*> cells = GetAllZoneEntities();
    return std::any_of(cells.begin(), cells.end(), [](const AdventureEntity* cell) {
        return cell->State == AdventureEntityState::Locked || cell->State == AdventureEntityState::Unlocked ||
               cell->State == AdventureEntityState::Excavated;
    });
}

namespace {

// The first of the cells with the highest y.
const AdventureEntity* HighestAdventureCell(const AdventureLevelData::ZoneCells& cells,
                                            const AdventureEntity* highest) {
    for (const auto& [id, cell] : cells) {
        // The strict comparison keeps the earlier of two equal cells: for y values 7, 9, 9 the
        // second cell stays. The null test lets the first cell in whatever its y, so negative rows
        // work too.
        if (highest == nullptr || cell.GridPosition.y > highest->GridPosition.y) {
            highest = &cell;
        }
    }
    return highest;
}

}  // namespace

common::Int2 AdventureLevelData::MaxEntityGridPosition() const {
    const AdventureEntity* highest = nullptr;
    for (const auto& [zone, cells] : ZoneEntities) {
        // The best cell so far is passed into the next zone's scan, so a later zone takes over
        // only with a greater y.
        highest = HighestAdventureCell(cells, highest);
    }
    return highest == nullptr ? common::Int2{} : highest->GridPosition;
}

common::Int2 AdventureLevelData::GetMaxEntitiesInZoneGridPosition(std::int32_t zoneNumber) const {
    const ZoneCells* cells = TryGetZoneEntities(zoneNumber);
    if (cells == nullptr) {
        Logger::Error("Adventure> Zone Not Found: {}", zoneNumber);
        return {};
    }
    const AdventureEntity* highest = HighestAdventureCell(*cells, nullptr);
    // A zone that exists but holds no cells also gives (0, 0), without an error line, so the
    // result alone does not tell that case from a cell standing at (0, 0).
    return highest == nullptr ? common::Int2{} : highest->GridPosition;
}

namespace {

std::int32_t CountPremiumUnlocked(const AdventureLevelData::ZoneCells& cells) {
    return static_cast<std::int32_t>(std::count_if(cells.begin(), cells.end(), [](const auto& entry) {
        return entry.second.State == AdventureEntityState::PremiumUnlocked;
    }));
}

}  // namespace

// Tries the zones from the highest number down and stops at the first with a match. If zone 1 has
// two such cells, zone 3 has one and zone 5 has none, the outputs are 3 and 1; zone 1 is not added
// in.
bool AdventureLevelData::HasUnlockedPremiumEntitiesInHighestZone(std::int32_t& maxZoneContained,
                                                                 std::int32_t& maxZoneRewardsCount) const {
    std::vector<std::int32_t> zones;
    for (const auto& [zone, cells] : ZoneEntities) {
        zones.push_back(zone);
    }
    // Sorting by number makes "highest" independent of the order in which the map stores its
    // zones.
    std::sort(zones.begin(), zones.end(), std::greater<>());
    for (const std::int32_t zone : zones) {
        // The dereference needs no null check because each number was just taken from the keys of
        // ZoneEntities.
        if (const std::int32_t count = CountPremiumUnlocked(*TryGetZoneEntities(zone)); count > 0) {
            maxZoneContained = zone;
            maxZoneRewardsCount = count;
            return true;
        }
    }
    maxZoneContained = 0;
    maxZoneRewardsCount = 0;
    return false;
}

bool AdventureLevelData::HasUnlockedPremiumEntities(std::int32_t zoneId, std::int32_t& count) const {
    const ZoneCells* cells = TryGetZoneEntities(zoneId);
    // The output is written for an unknown zone as well, so the caller's earlier value never
    // remains.
    count = cells == nullptr ? 0 : CountPremiumUnlocked(*cells);
    return count > 0;
}

bool AdventureLevelData::HasUnlockedPremiumEntities(std::int32_t& count) const {
    count = 0;
    for (const auto& [zone, cells] : ZoneEntities) {
        count += CountPremiumUnlocked(cells);
    }
    return count > 0;
}

// Builds the groups in a fixed order, and a type without entities still gets its empty group.
// Decorations and gates are grouped by the map that holds them, cells by their EntityType field; a
// cell whose type is neither AdventureGem nor in the range walked below appears in no group.
std::vector<std::pair<common::EntityType, std::vector<const BaseAdventureEntity*>>>
AdventureLevelData::AllEntities() const {
    using common::EntityType;
    std::vector<std::pair<EntityType, std::vector<const BaseAdventureEntity*>>> all;
    std::vector<const BaseAdventureEntity*> decorations;
    for (const auto& [zone, list] : Decorations) {
        for (const AdventureDecorationEntity& decoration : list) {
            decorations.push_back(&decoration);
        }
    }
    all.emplace_back(EntityType::Decoration, std::move(decorations));
    // Each call gathers and filters the cells of the whole map again, so the cost is the number of
    // cell types times the number of cells.
    const auto addCellType = [&](EntityType cellType) {
        std::vector<const BaseAdventureEntity*> cells;
        for (const AdventureEntity* cell : GetAllZoneEntities()) {
            if (cell->EntityType == cellType) {
                cells.push_back(cell);
            }
        }
        all.emplace_back(cellType, std::move(cells));
    };
    addCellType(EntityType::AdventureGem);
    // The loop steps through the enum's numeric values, both ends included, so it depends on their
    // numbering: a value inserted between the two ends gets a group here, and one placed outside
    // gets none.
    for (auto type = static_cast<std::int32_t>(EntityType::AdventureElixir);
         type <= static_cast<std::int32_t>(EntityType::AdventureTimePotionTwelveHour); ++type) {
        addCellType(static_cast<EntityType>(type));
    }
    std::vector<const BaseAdventureEntity*> gates;
    for (const auto& [zone, gate] : ZoneGates) {
        gates.push_back(&gate);
    }
    all.emplace_back(EntityType::AdventureGate, std::move(gates));
    return all;
}

}  // namespace tobrins::adventure

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::adventure::AdventureLevelData)
