#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <filesystem>
#include <memory>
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
#include "userdata/UserDataProxy.h"
#include "userdata/UserDataReadOnly.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::field {

// The whole content of one level: its size, its state and one list per entity class. It is the
// mode's saved level ("level.json", written with type names) and the form of every authored level.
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
    // The state for changing it, made first when the file lacked it.
    field::LevelState& EnsureState() {
        if (!LevelState) {
            LevelState = std::make_shared<field::LevelState>();
        }
        return *LevelState;
    }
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
    // Made only by LevelData::All, where it is defined.
    template <typename T>
    explicit EntityList(std::vector<std::shared_ptr<T>>& list);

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
    static const Operations& OperationsOf();

    void* list_;
    const Operations* operations_;
};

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
// Its proxy is compiled once, in its own unit.
extern template class tobrins::userdata::UserDataProxy<tobrins::field::LevelData>;
