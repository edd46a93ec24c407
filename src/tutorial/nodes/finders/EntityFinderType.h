/*
 * Defines the kinds an entity finder can be set to and registers each under its name for
 * reflection. The enumerators, their registration and the switch in EntityFinder::FindEntity have
 * to be kept in step.
 */
#pragma once

#include <cstdint>

#include "platform/reflect/EnumBuilder.h"

namespace tobrins::tutorial {

// Which entity an entity finder names. Sequence assets write it as its number.
enum class EntityFinderType : std::int32_t {
    // Doubles as the value of data that never set a kind.
    Undefined = 0,
    MysteryBox = 1,
    Box = 2,
    Coin = 3,
    AnyBarrel = 4,
    // From here on, several kinds select by state as well as by class, so they can have no match
    // while such entities stand on the field.
    ShaftLevelUp = 5,
    ShaftWithReward = 6,
    WorkerIdle = 7,
    WorkerAny = 8,
    Portal = 9,
    WorkerMax = 10,
    ShaftFirst = 11,
    ShaftAutomate = 12,
    Elixir = 13,
    Gate = 14,
    Dynamite = 15,
    ElixirInRock = 16,
    Cone = 17,
    ShaftActivation = 18,
    MysteryBoxDynamite = 19,
};

// A new enumerator must be added here by hand too, since the list is not derived from the enum;
// the numbers of existing ones must stay, or stored assets would select another kind.
inline void Describe(platform::reflect::EnumBuilder<EntityFinderType>& type) {
    type.Name("EntityFinderType")
        .Value("Undefined", EntityFinderType::Undefined)
        .Value("MysteryBox", EntityFinderType::MysteryBox)
        .Value("Box", EntityFinderType::Box)
        .Value("Coin", EntityFinderType::Coin)
        .Value("AnyBarrel", EntityFinderType::AnyBarrel)
        .Value("ShaftLevelUp", EntityFinderType::ShaftLevelUp)
        .Value("ShaftWithReward", EntityFinderType::ShaftWithReward)
        .Value("WorkerIdle", EntityFinderType::WorkerIdle)
        .Value("WorkerAny", EntityFinderType::WorkerAny)
        .Value("Portal", EntityFinderType::Portal)
        .Value("WorkerMax", EntityFinderType::WorkerMax)
        .Value("ShaftFirst", EntityFinderType::ShaftFirst)
        .Value("ShaftAutomate", EntityFinderType::ShaftAutomate)
        .Value("Elixir", EntityFinderType::Elixir)
        .Value("Gate", EntityFinderType::Gate)
        .Value("Dynamite", EntityFinderType::Dynamite)
        .Value("ElixirInRock", EntityFinderType::ElixirInRock)
        .Value("Cone", EntityFinderType::Cone)
        .Value("ShaftActivation", EntityFinderType::ShaftActivation)
        .Value("MysteryBoxDynamite", EntityFinderType::MysteryBoxDynamite);
}

}  // namespace tobrins::tutorial
