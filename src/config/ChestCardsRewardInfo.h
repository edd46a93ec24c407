#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// How many cards a chest gives: the base count, the magic-level bonus on top and their total.
struct ChestCardsRewardInfo {
    std::int32_t TotalCards = 0;
    std::int32_t BaseCards = 0;
    std::int32_t BonusCards = 0;
    // The factor the bonus was computed with.
    float MagicLevelBonus = 0;

    ChestCardsRewardInfo() = default;
    ChestCardsRewardInfo(std::int32_t totalCards, std::int32_t baseCards, std::int32_t bonusCards,
                         float magicLevelBonus)
        : TotalCards(totalCards),
          BaseCards(baseCards),
          BonusCards(bonusCards),
          MagicLevelBonus(magicLevelBonus) {}

    friend bool operator==(const ChestCardsRewardInfo&, const ChestCardsRewardInfo&) = default;

    // "ChestCardsRewardInfo { TotalCards = 4, BaseCards = 3, BonusCards = 1, MagicLevelBonus = 0.25 }"
    std::string ToString() const;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ChestCardsRewardInfo>& type) {
        type.Name("ChestCardsRewardInfo")
            .Field("TotalCards", &ChestCardsRewardInfo::TotalCards)
            .Field("BaseCards", &ChestCardsRewardInfo::BaseCards)
            .Field("BonusCards", &ChestCardsRewardInfo::BonusCards)
            .Field("MagicLevelBonus", &ChestCardsRewardInfo::MagicLevelBonus);
    }

protected:
    std::string MembersText() const;
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::ChestCardsRewardInfo)
