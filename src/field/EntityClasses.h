#pragma once

#include "platform/reflect/ExternType.h"

// The closed list of the classes that stand on the field. Every concrete entity header includes
// this one at its end, so wherever an entity class is known, all of them are, and the saved-level
// reader can be told which classes a document may name.
#include "field/ChestInRock.h"
#include "field/Entity.h"
#include "field/FilledEntity.h"
#include "field/LevelEntity.h"
#include "field/Resource.h"
#include "field/ResourceInRock.h"

#include "field/Barrel.h"
#include "field/Cannon.h"
#include "field/Chest.h"
#include "field/Coin.h"
#include "field/Cone.h"
#include "field/Crown.h"
#include "field/CrownInRock.h"
#include "field/Crystal.h"
#include "field/CrystalInRock.h"
#include "field/Decoration.h"
#include "field/Dynamite.h"
#include "field/Elixir.h"
#include "field/ElixirInRock.h"
#include "field/ForgedChestInRock.h"
#include "field/Gate.h"
#include "field/Gem.h"
#include "field/GemInRock.h"
#include "field/GoldChestInRock.h"
#include "field/IronChestInRock.h"
#include "field/Key.h"
#include "field/KeyInRock.h"
#include "field/MysteryBarrel.h"
#include "field/Portal.h"
#include "field/Rock.h"
#include "field/Shaft.h"
#include "field/SilverChestInRock.h"
#include "field/Wizard.h"
#include "field/WoodenChestInRock.h"
#include "field/Worker.h"

namespace tobrins::field {

template <typename... Classes>
struct EntityClassList {
    template <typename T>
    static constexpr bool Contains = (std::is_same_v<T, Classes> || ...);
    static constexpr std::size_t Count = sizeof...(Classes);
};

// The classes the field keeps a list for, in the order of those lists. Only these stand on the field.
using FieldEntityClasses =
    EntityClassList<Decoration, Worker, Wizard, Coin, Gem, Key, Crown, Elixir, Rock, Shaft, Gate, Portal,
                    Cannon, Barrel, Dynamite, Chest, GemInRock, ElixirInRock, KeyInRock, CrownInRock,
                    WoodenChestInRock, IronChestInRock, ForgedChestInRock, SilverChestInRock, GoldChestInRock,
                    MysteryBarrel, Cone, CrystalInRock, Crystal>;

namespace detail {

template <typename... Classes>
void DescribeDerived(platform::reflect::TypeBuilder<Entity>& type, EntityClassList<Classes...>) {
    (type.Derived<Classes>(), ...);
}

}  // namespace detail

}  // namespace tobrins::field

TOBRINS_REFLECT_EXTERN(tobrins::field::Entity)
TOBRINS_REFLECT_EXTERN(tobrins::field::LevelEntity)
TOBRINS_REFLECT_EXTERN(tobrins::field::FilledEntity)
TOBRINS_REFLECT_EXTERN(tobrins::field::ResourceInRock)
TOBRINS_REFLECT_EXTERN(tobrins::field::ChestInRock)
TOBRINS_REFLECT_EXTERN(tobrins::field::Resource)
