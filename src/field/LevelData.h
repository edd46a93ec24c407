#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "common/Constants.h"
#include "common/GlobalSerializerSettings.h"
#include "common/Int2.h"
#include "common/ShaftType.h"
#include "field/EntityClasses.h"
#include "field/LevelState.h"
#include "platform/reflect/TypeBuilder.h"
#include "userdata/IMigratable.h"
#include "userdata/SavedRecord.h"
#include "userdata/UserDataReadOnly.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::field {

// The whole content of one level: its size, its state and one list per entity class. It is the
// mode's saved level ("level.json", written with type names) and the form of every authored level.
// Header-only, since the player-data layer reads and writes it.
class LevelData final : public userdata::SavedRecord, public userdata::IMigratable {
public:
    class ReadOnly;
    class EntityList;

    std::filesystem::path DirectoryPath() const override {
        return userdata::UserDataSaver::EventDirectoryPath();
    }
    std::string FileName() const override { return std::string(common::Constants::Paths::Data::LevelData); }
    const platform::json::JsonSettings& SerializerSettings() const override {
        return common::GlobalSerializerSettings::WithType();
    }
    std::int32_t Version() const override { return 0; }

    // (0, 0) stands for the standard 11 by 16.
    common::Int2 FieldSize;
    // None only in a file that lacks it; the level manager then makes a fresh one.
    std::shared_ptr<field::LevelState> LevelState = std::make_shared<field::LevelState>();
    std::vector<std::shared_ptr<Decoration>> Decorations;
    std::vector<std::shared_ptr<Worker>> Workers;
    std::vector<std::shared_ptr<Coin>> Coins;
    std::vector<std::shared_ptr<Gem>> Gems;
    std::vector<std::shared_ptr<Key>> Keys;
    std::vector<std::shared_ptr<Crown>> Crowns;
    std::vector<std::shared_ptr<Elixir>> Elixirs;
    std::vector<std::shared_ptr<Rock>> Rocks;
    std::vector<std::shared_ptr<Shaft>> Shafts;
    std::vector<std::shared_ptr<Gate>> Gates;
    std::vector<std::shared_ptr<Portal>> Portals;
    std::vector<std::shared_ptr<Cannon>> Cannons;
    std::vector<std::shared_ptr<Barrel>> Barrels;
    std::vector<std::shared_ptr<Dynamite>> Dynamites;
    std::vector<std::shared_ptr<Chest>> Chests;
    std::vector<std::shared_ptr<GemInRock>> GemsInRocks;
    std::vector<std::shared_ptr<ElixirInRock>> ElixirsInRocks;
    std::vector<std::shared_ptr<KeyInRock>> KeysInRocks;
    std::vector<std::shared_ptr<CrownInRock>> CrownsInRocks;
    std::vector<std::shared_ptr<WoodenChestInRock>> WoodenChestsInRocks;
    std::vector<std::shared_ptr<IronChestInRock>> IronChestsInRocks;
    std::vector<std::shared_ptr<ForgedChestInRock>> ForgedChestsInRocks;
    std::vector<std::shared_ptr<SilverChestInRock>> SilverChestsInRocks;
    std::vector<std::shared_ptr<GoldChestInRock>> GoldChestsInRocks;
    std::vector<std::shared_ptr<MysteryBarrel>> MysteryBarrels;
    std::vector<std::shared_ptr<Cone>> Cones;
    std::vector<std::shared_ptr<CrystalInRock>> CrystalInRocks;
    std::vector<std::shared_ptr<field::Crystal>> Crystal;
    std::vector<std::shared_ptr<field::Wizard>> Wizard;

    // The 29 lists themselves (not copies) by kind, in the order above, which is also the order in
    // which a level's entities are placed on the field. Built anew on each call.
    std::vector<std::pair<common::EntityType, EntityList>> All();

    static void Describe(platform::reflect::TypeBuilder<LevelData>& type);
};

// One of a level's entity lists, whatever its class.
class LevelData::EntityList {
public:
    template <typename T>
    explicit EntityList(std::vector<std::shared_ptr<T>>& list)
        : list_(&list), operations_(&OperationsOf<T>()) {}

    std::size_t Size() const { return operations_->size(list_); }
    std::shared_ptr<Entity> At(std::size_t index) const { return operations_->at(list_, index); }
    // std::invalid_argument for an entity of another class.
    void Append(const std::shared_ptr<Entity>& entity) const { operations_->append(list_, entity); }

private:
    struct Operations {
        std::size_t (*size)(const void* list);
        std::shared_ptr<Entity> (*at)(const void* list, std::size_t index);
        void (*append)(void* list, const std::shared_ptr<Entity>& entity);
    };

    template <typename T>
    static const Operations& OperationsOf() {
        static const Operations operations{
            [](const void* list) {
                return static_cast<const std::vector<std::shared_ptr<T>>*>(list)->size();
            },
            [](const void* list, std::size_t index) -> std::shared_ptr<Entity> {
                return static_cast<const std::vector<std::shared_ptr<T>>*>(list)->at(index);
            },
            [](void* list, const std::shared_ptr<Entity>& entity) {
                auto typed = std::dynamic_pointer_cast<T>(entity);
                if (!typed) {
                    throw std::invalid_argument("the entity does not belong in this list");
                }
                static_cast<std::vector<std::shared_ptr<T>>*>(list)->push_back(std::move(typed));
            },
        };
        return operations;
    }

    void* list_;
    const Operations* operations_;
};

inline std::vector<std::pair<common::EntityType, LevelData::EntityList>> LevelData::All() {
    return {
        {common::EntityType::Decoration, EntityList(Decorations)},
        {common::EntityType::Worker, EntityList(Workers)},
        {common::EntityType::Coin, EntityList(Coins)},
        {common::EntityType::Gem, EntityList(Gems)},
        {common::EntityType::Key, EntityList(Keys)},
        {common::EntityType::Crown, EntityList(Crowns)},
        {common::EntityType::Elixir, EntityList(Elixirs)},
        {common::EntityType::Rock, EntityList(Rocks)},
        {common::EntityType::Shaft, EntityList(Shafts)},
        {common::EntityType::Gate, EntityList(Gates)},
        {common::EntityType::Portal, EntityList(Portals)},
        {common::EntityType::Cannon, EntityList(Cannons)},
        {common::EntityType::Barrel, EntityList(Barrels)},
        {common::EntityType::Dynamite, EntityList(Dynamites)},
        {common::EntityType::Chest, EntityList(Chests)},
        {common::EntityType::GemInRock, EntityList(GemsInRocks)},
        {common::EntityType::ElixirInRock, EntityList(ElixirsInRocks)},
        {common::EntityType::KeyInRock, EntityList(KeysInRocks)},
        {common::EntityType::CrownInRock, EntityList(CrownsInRocks)},
        {common::EntityType::WoodenChestInRock, EntityList(WoodenChestsInRocks)},
        {common::EntityType::IronChestInRock, EntityList(IronChestsInRocks)},
        {common::EntityType::ForgedChestInRock, EntityList(ForgedChestsInRocks)},
        {common::EntityType::SilverChestInRock, EntityList(SilverChestsInRocks)},
        {common::EntityType::GoldChestInRock, EntityList(GoldChestsInRocks)},
        {common::EntityType::MysteryBarrel, EntityList(MysteryBarrels)},
        {common::EntityType::Cone, EntityList(Cones)},
        {common::EntityType::CrystalInRock, EntityList(CrystalInRocks)},
        {common::EntityType::Crystal, EntityList(Crystal)},
        {common::EntityType::Wizard, EntityList(Wizard)},
    };
}

inline void LevelData::Describe(platform::reflect::TypeBuilder<LevelData>& type) {
    type.Name("LevelData")
        .Tag("Runtime.Level.LevelData, Runtime")
        .Field("FieldSize", &LevelData::FieldSize)
        .Field("LevelState", &LevelData::LevelState)
        .Field("Decorations", &LevelData::Decorations)
        .Field("Workers", &LevelData::Workers)
        .Field("Coins", &LevelData::Coins)
        .Field("Gems", &LevelData::Gems)
        .Field("Keys", &LevelData::Keys)
        .Field("Crowns", &LevelData::Crowns)
        .Field("Elixirs", &LevelData::Elixirs)
        .Field("Rocks", &LevelData::Rocks)
        .Field("Shafts", &LevelData::Shafts)
        .Field("Gates", &LevelData::Gates)
        .Field("Portals", &LevelData::Portals)
        .Field("Cannons", &LevelData::Cannons)
        .Field("Barrels", &LevelData::Barrels)
        .Field("Dynamites", &LevelData::Dynamites)
        .Field("Chests", &LevelData::Chests)
        .Field("GemsInRocks", &LevelData::GemsInRocks)
        .Field("ElixirsInRocks", &LevelData::ElixirsInRocks)
        .Field("KeysInRocks", &LevelData::KeysInRocks)
        .Field("CrownsInRocks", &LevelData::CrownsInRocks)
        .Field("WoodenChestsInRocks", &LevelData::WoodenChestsInRocks)
        .Field("IronChestsInRocks", &LevelData::IronChestsInRocks)
        .Field("ForgedChestsInRocks", &LevelData::ForgedChestsInRocks)
        .Field("SilverChestsInRocks", &LevelData::SilverChestsInRocks)
        .Field("GoldChestsInRocks", &LevelData::GoldChestsInRocks)
        .Field("MysteryBarrels", &LevelData::MysteryBarrels)
        .Field("Cones", &LevelData::Cones)
        .Field("CrystalInRocks", &LevelData::CrystalInRocks)
        .Field("Crystal", &LevelData::Crystal)
        .Field("Wizard", &LevelData::Wizard)
        .Property("Version", [](const LevelData& record) { return record.Version(); });
}

class LevelData::ReadOnly : public userdata::UserDataReadOnly<LevelData> {
public:
    using UserDataReadOnly::UserDataReadOnly;

    // The kind of every activated shaft, in list order.
    std::vector<common::ShaftType> ActivatedShafts() const {
        std::vector<common::ShaftType> activated;
        for (const std::shared_ptr<Shaft>& shaft : Data().Shafts) {
            if (shaft && shaft->IsActivated()) {
                activated.push_back(shaft->Type());
            }
        }
        return activated;
    }
    const std::vector<common::Int2>& OriginalGatesPositions() const { return State().OriginalGatesPositions; }
    const std::optional<std::vector<std::int32_t>>& SurpriseRewardsIndexes() const {
        return State().SurpriseRewardsIndexes;
    }
    std::int32_t SurpriseTotalPoints() const { return State().SurpriseTotalPoints; }
    const platform::json::OrderedMap<std::int32_t, ConeTarget>& ConesTargetPositions() const {
        return State().ConesTargetPositions;
    }
    bool WasSurpriseActivedOnLevelStart() const { return State().WasSurpriseActivedOnLevelStart; }

private:
    // A record read from a file without a state answers as a new state would.
    const field::LevelState& State() const {
        static const field::LevelState empty;
        return Data().LevelState ? *Data().LevelState : empty;
    }
};

}  // namespace tobrins::field

TOBRINS_REFLECT_EXTERN(tobrins::field::LevelData)
