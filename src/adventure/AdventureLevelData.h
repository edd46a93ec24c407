#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "adventure/AdventureDecorationEntity.h"
#include "adventure/AdventureEntity.h"
#include "adventure/AdventureTypeTags.h"
#include "adventure/BaseAdventureEntity.h"
#include "common/Constants.h"
#include "common/EntityType.h"
#include "common/GlobalSerializerSettings.h"
#include "common/Int2.h"
#include "common/Int2Converter.h"
#include "platform/json/OrderedMap.h"
#include "platform/reflect/TypeBuilder.h"
#include "userdata/SavedRecord.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::adventure {

// The adventure map: a column of numbered zones of cells, each zone with one gate (its state is the
// zone's) and its decorations. The authored maps of the content and the player's own copy
// ("adventureLevel.json" in the global directory) share this form, written with type names.
//
// The three maps keep the order of the file, which is the order of the zones (ascending numbers in
// every map the content and the controller make); "first" and "last" below mean that order. Every
// zone of ZoneEntities has its gate and its decoration list.
class AdventureLevelData final : public userdata::SavedRecord {
public:
    using ZoneCells = platform::json::OrderedMap<std::string, AdventureEntity>;

    // A zone number with its gate; zone 0 and no gate for none.
    struct ZoneGate {
        std::int32_t ZoneNumber = 0;
        const BaseAdventureEntity* Gate = nullptr;
    };

    // Width and height in cells.
    common::Int2 FieldSize;
    // Zone number to the zone's cells by their LocalId.
    platform::json::OrderedMap<std::int32_t, ZoneCells> ZoneEntities;
    platform::json::OrderedMap<std::int32_t, BaseAdventureEntity> ZoneGates;
    platform::json::OrderedMap<std::int32_t, std::vector<AdventureDecorationEntity>> Decorations;

    std::filesystem::path DirectoryPath() const override {
        return userdata::UserDataSaver::GlobalDirectoryPath();
    }
    std::string FileName() const override { return std::string(common::Constants::Adventure::LevelFileName); }
    const platform::json::JsonSettings& SerializerSettings() const override {
        return common::GlobalSerializerSettings::WithType();
    }

    // Every cell, zone by zone.
    std::vector<const AdventureEntity*> GetAllZoneEntities() const;
    std::vector<AdventureEntity*> GetAllZoneEntities();
    // 0 for an unknown zone.
    std::int32_t GetAllRewardsInZoneCount(std::int32_t zoneNumber) const;
    // Null, with an error line naming the zone, for an unknown zone or cell.
    const AdventureEntity* TryGetEntity(std::int32_t zoneIndex, std::string_view localId) const;
    AdventureEntity* TryGetEntity(std::int32_t zoneIndex, std::string_view localId);
    // Null for an unknown zone.
    const ZoneCells* TryGetZoneEntities(std::int32_t zoneIndex) const;
    ZoneCells* TryGetZoneEntities(std::int32_t zoneIndex);
    const BaseAdventureEntity* TryGetZoneGateEntity(std::int32_t zoneIndex) const;
    BaseAdventureEntity* TryGetZoneGateEntity(std::int32_t zoneIndex);

    // True for a map without gates.
    bool IsAllZoneUnlocked() const;
    ZoneGate LastUnlockedZone() const;
    std::int32_t LastUnlockedZoneNumber() const { return LastUnlockedZone().ZoneNumber; }
    // The gate of LastUnlockedZone, or the first gate when none is unlocked (null without gates).
    const BaseAdventureEntity* LastUnlockedZoneEntity() const;
    ZoneGate NextLockedZone() const;
    ZoneGate LastLockedZone() const;
    // By ascending zone number.
    std::vector<ZoneGate> AllLockedZones() const;

    // Some cell can be excavated now.
    bool HasUnlockedEntities() const;
    // Some cell is still to excavate or holds a reward not yet taken.
    bool HasLockedOrUnExcavatedEntity() const;
    // The position of the first cell with the highest y; (0, 0) for a map without cells.
    common::Int2 MaxEntityGridPosition() const;
    // The same within one zone; an unknown zone is logged and answers (0, 0).
    common::Int2 GetMaxEntitiesInZoneGridPosition(std::int32_t zoneNumber) const;

    // The highest zone that has cells waiting with their pass bought, and their number; false, 0 and
    // 0 when no zone has.
    bool HasUnlockedPremiumEntitiesInHighestZone(std::int32_t& maxZoneContained,
                                                 std::int32_t& maxZoneRewardsCount) const;
    // The cells of one zone waiting with their pass bought; false and 0 for an unknown zone.
    bool HasUnlockedPremiumEntities(std::int32_t zoneId, std::int32_t& count) const;
    // Those of the whole map.
    bool HasUnlockedPremiumEntities(std::int32_t& count) const;

    // Entity type to its entities: the decorations, each cell type (30, 32 to 50, empty where the map
    // has none), then the gates.
    std::vector<std::pair<common::EntityType, std::vector<const BaseAdventureEntity*>>> AllEntities() const;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<AdventureLevelData>& type) {
        using Data = AdventureLevelData;
        type.Name("AdventureLevelData")
            .Tag("Runtime.Adventure.Data.AdventureLevelData, Runtime")
            .Field("FieldSize", &Data::FieldSize)
            .With(platform::json::MakeConverter<common::Int2>(
                [](const common::Int2& size) { return common::Int2Converter::Write(size); },
                [](const platform::json::Value& json, common::Int2& size) {
                    AdventureTypeTags::Check(json);
                    common::Int2Converter::Read(json, size);
                }))
            .Field("ZoneEntities", &Data::ZoneEntities)
            .With(AdventureTypeTags::CheckedMember<decltype(Data::ZoneEntities)>())
            .Field("ZoneGates", &Data::ZoneGates)
            .With(AdventureTypeTags::CheckedMember<decltype(Data::ZoneGates)>())
            .Field("Decorations", &Data::Decorations)
            .With(AdventureTypeTags::CheckedMember<decltype(Data::Decorations)>());
    }
};

}  // namespace tobrins::adventure

TOBRINS_REFLECT_EXTERN(tobrins::adventure::AdventureLevelData)
