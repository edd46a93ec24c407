/*
 * Lets code treat a level's differently typed entity lists alike, and names the record's members
 * for reflection. All pairs every list with its entity kind and wraps it in an EntityList, which
 * keeps an untyped pointer to the vector and a table of functions compiled for the vector's real
 * element type. Calls on the wrapper go through that table to the record's own vector, so an
 * append changes the level itself. A wrapper is therefore usable only while its record exists at
 * the same address.
 */
#include "field/LevelData.h"

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "userdata/UserDataProxy.h"

#include "platform/reflect/InstantiateType.h"

namespace tobrins::field {

template <typename T>
const LevelData::EntityList::Operations& LevelData::EntityList::OperationsOf() {
    // Built once per T, on first use, and kept until the program ends, so a wrapper can hold a
    // bare pointer to it. The casts back from void* are valid only because the constructor takes
    // the list and the table from the same T.
    static const Operations operations{
        [](const void* list) { return static_cast<const std::vector<std::shared_ptr<T>>*>(list)->size(); },
        [](const void* list, std::size_t index) -> std::shared_ptr<Entity> {
            // An index equal to the size or beyond throws std::out_of_range. An empty slot comes
            // back as a null pointer, which callers must expect.
            return static_cast<const std::vector<std::shared_ptr<T>>*>(list)->at(index);
        },
        [](void* list, const std::shared_ptr<Entity>& entity) {
            // Accepts T or a class derived from it and shares ownership with the caller's pointer.
            // A null entity also casts to null, so it is refused like one of a foreign class and
            // the list stays unchanged.
            auto typed = std::dynamic_pointer_cast<T>(entity);
            if (!typed) {
                throw std::invalid_argument("the entity does not belong in this list");
            }
            static_cast<std::vector<std::shared_ptr<T>>*>(list)->push_back(std::move(typed));
        },
    };
    return operations;
}

// T is deduced from the argument, which ties the untyped pointer to the matching table.
template <typename T>
LevelData::EntityList::EntityList(std::vector<std::shared_ptr<T>>& list)
    : list_(&list), operations_(&OperationsOf<T>()) {}

// Kinds must stay unique, because WriteEntities takes the first entry that matches. A new list
// needs an entry here to be reached through LevelDataExtensions, and a Field of its own in
// Describe.
std::vector<std::pair<common::EntityType, LevelData::EntityList>> LevelData::All() {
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

// Each list in All has a Field here under its member's exact name. Version is a virtual function
// and not a data member, so it is registered through a getter.
void LevelData::Describe(platform::reflect::TypeBuilder<LevelData>& type) {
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

}  // namespace tobrins::field

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::field::LevelData)

// Its proxy, once for the program (its header declares it extern).
template class tobrins::userdata::UserDataProxy<tobrins::field::LevelData>;
