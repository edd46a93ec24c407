/*
 * Gives the reflection layer a text for each listed CardType member and marks the type so that
 * JSON output uses that text instead of the number. Describe sits in the namespace of CardType, so
 * argument-dependent lookup can find it from the EnumBuilder<CardType> argument alone, and it is
 * inline so that several source files may include the header. The chained calls pair one string
 * with one member, and the closing TypeAttribute applies to the type as a whole.
 */
#pragma once

#include "common/CardType.h"
#include "platform/json/JsonAttributes.h"
#include "platform/reflect/EnumBuilder.h"

namespace tobrins::common {

// Card kinds are written by name in configs; numbers are still read.
inline void Describe(platform::reflect::EnumBuilder<CardType>& type) {
    // Each string repeats its member's name, and configs hold these strings, so changing one
    // changes what is written and what a config has to spell. The list is not in shaft order: the
    // sixteenth and seventeenth managers follow MinigameJettonsDiscount.
    type.Name("CardType")
        .Value("FirstShaftManager", CardType::FirstShaftManager)
        .Value("SecondShaftManager", CardType::SecondShaftManager)
        .Value("ThirdShaftManager", CardType::ThirdShaftManager)
        .Value("FourthShaftManager", CardType::FourthShaftManager)
        .Value("FifthShaftManager", CardType::FifthShaftManager)
        .Value("SixthShaftManager", CardType::SixthShaftManager)
        .Value("SeventhShaftManager", CardType::SeventhShaftManager)
        .Value("EighthShaftManager", CardType::EighthShaftManager)
        .Value("NinthShaftManager", CardType::NinthShaftManager)
        .Value("TenthShaftManager", CardType::TenthShaftManager)
        .Value("EleventhShaftManager", CardType::EleventhShaftManager)
        .Value("TwelfthShaftManager", CardType::TwelfthShaftManager)
        .Value("ThirteenthShaftManager", CardType::ThirteenthShaftManager)
        .Value("FourteenthShaftManager", CardType::FourteenthShaftManager)
        .Value("FifteenthShaftManager", CardType::FifteenthShaftManager)
        .Value("SmithyManager", CardType::SmithyManager)
        .Value("ObstacleReward", CardType::ObstacleReward)
        .Value("WorkerSpawnTime", CardType::WorkerSpawnTime)
        .Value("GeneratorSpeed", CardType::GeneratorSpeed)
        .Value("GeneratorIncome", CardType::GeneratorIncome)
        .Value("WorkerLimit", CardType::WorkerLimit)
        .Value("MysteryBarrelGoldBonus", CardType::MysteryBarrelGoldBonus)
        .Value("WorkerGateDiscount", CardType::WorkerGateDiscount)
        .Value("ShaftGateBonus", CardType::ShaftGateBonus)
        .Value("CriticalHitChance", CardType::CriticalHitChance)
        .Value("WorkerGateSpawnTime", CardType::WorkerGateSpawnTime)
        .Value("PurchasedTobrinLevel", CardType::PurchasedTobrinLevel)
        .Value("Dynamite", CardType::Dynamite)
        .Value("MinigameJettonsDiscount", CardType::MinigameJettonsDiscount)
        .Value("SixteenthShaftManager", CardType::SixteenthShaftManager)
        .Value("SeventeenthShaftManager", CardType::SeventeenthShaftManager)
        .Value("Wizard", CardType::Wizard)
        .TypeAttribute(platform::json::EnumAsName{});
}

}  // namespace tobrins::common
