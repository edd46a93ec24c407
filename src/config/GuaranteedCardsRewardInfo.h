/*
 * Adds a rarity to the card counts and magic level bonus of its base, and names that base in its
 * reflection so the two are described together.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>

#include "common/RarityType.h"
#include "common/RarityTypeReflection.h"
#include "config/ChestCardsRewardInfo.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// The cards of one rarity that a chest always gives.
struct GuaranteedCardsRewardInfo : ChestCardsRewardInfo {
    common::RarityType RarityType = common::RarityType::Common;

    // Leaves the rarity at Common until something sets it.
    GuaranteedCardsRewardInfo() = default;
    GuaranteedCardsRewardInfo(common::RarityType rarityType, std::int32_t totalCards, std::int32_t baseCards,
                              std::int32_t bonusCards, float magicLevelBonus)
        : ChestCardsRewardInfo(totalCards, baseCards, bonusCards, magicLevelBonus), RarityType(rarityType) {}

    // Compares the base part first, then the rarity, so equal counts with different rarities are
    // unequal.
    friend bool operator==(const GuaranteedCardsRewardInfo&, const GuaranteedCardsRewardInfo&) = default;

    // "GuaranteedCardsRewardInfo { TotalCards = 2, ..., RarityType = Rare }"
    std::string ToString() const;

    // The unused parameter makes this a template, whose body is compiled only where it is
    // instantiated.
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<GuaranteedCardsRewardInfo>& type) {
        type.Name("GuaranteedCardsRewardInfo")
            .Base<ChestCardsRewardInfo>()
            .Field("RarityType", &GuaranteedCardsRewardInfo::RarityType);
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::GuaranteedCardsRewardInfo)
