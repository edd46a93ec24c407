#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "common/RarityType.h"
#include "common/RarityTypeReflection.h"
#include "config/UniversalRewardType.h"
#include "platform/json/Value.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::meta {

// One prize of the storage crate game.
struct StorageMiniGameRewardConfig {
    static constexpr std::string_view EntryLogFeature = "StorageMiniGame";

    // Which look the prize has on the board.
    std::int32_t TypeNumber = 0;
    config::UniversalRewardType RewardType = config::UniversalRewardType::Gem;
    // For card prizes.
    common::RarityType RarityType = common::RarityType::Common;
    // For chest prizes.
    std::string ChestId;
    std::string ValueFormula;
    std::string DropChanceFormula;

    // A prize without a known kind, or a card prize without a known rarity, would pay something
    // else than the config means: such a prize is not read.
    static std::string EntryProblem(const platform::json::Value& entry);

    friend bool operator==(const StorageMiniGameRewardConfig&, const StorageMiniGameRewardConfig&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<StorageMiniGameRewardConfig>& type) {
        type.Name("StorageMiniGameRewardConfig")
            .Field("TypeNumber", &StorageMiniGameRewardConfig::TypeNumber, "typeNumber")
            .Field("RewardType", &StorageMiniGameRewardConfig::RewardType, "rewardType")
            .Field("RarityType", &StorageMiniGameRewardConfig::RarityType, "rarity")
            .Field("ChestId", &StorageMiniGameRewardConfig::ChestId, "chestId")
            .Field("ValueFormula", &StorageMiniGameRewardConfig::ValueFormula, "valueFormula")
            .Field("DropChanceFormula", &StorageMiniGameRewardConfig::DropChanceFormula, "dropChanceFormula");
    }
};

}  // namespace tobrins::meta

TOBRINS_REFLECT_EXTERN(tobrins::meta::StorageMiniGameRewardConfig)
