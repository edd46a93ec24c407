/*
 * Holds what the player lacks for one shaft's card and matches it against one promotion config at
 * a time, by trigger type, card rarity and three ranges.
 */
#include "promotions/PromotionShaftAutomateInabilityTrigger.h"

#include <utility>

#include "common/RarityTypeReflection.h"
#include "config/EnumName.h"
#include "platform/log/Logger.h"
#include "promotions/PromotionParametersConfig.h"

namespace tobrins::promotions {

PromotionShaftAutomateInabilityTrigger::PromotionShaftAutomateInabilityTrigger(
    std::string requiredCardId, common::RarityType requiredCardRarity, BigInteger requiredCardsCount,
    BigInteger requiredMagicDustCount, std::int32_t levelIndex)
    : RequiredCardId(std::move(requiredCardId)),
      requiredCardRarity_(requiredCardRarity),
      requiredCardsCount_(std::move(requiredCardsCount)),
      requiredMagicDustCount_(std::move(requiredMagicDustCount)),
      levelNumber_(levelIndex + 1) {
    // Logs the members, not the parameters, whose strings and numbers have been moved from by now.
    platform::log::Logger::Log(
        "Card ID {}, Card Rarity {}, Need Card to upgrade {}, Need Magic dust to upgrade {}", RequiredCardId,
        config::EnumName::Of(requiredCardRarity_), requiredCardsCount_, requiredMagicDustCount_);
}

// All five conditions must hold, and the ranges are asked for only once type and rarity match.
// RequiredCardId takes no part, so any card of the same rarity matches alike. The level range is
// tested with the 1-based number: levelIndex 4 is tested as 5.
bool PromotionShaftAutomateInabilityTrigger::IsTriggered(const PromotionParametersConfig& config) const {
    return config.Trigger == common::PromotionTriggerType::ShaftAutomateInability &&
           config.CardRarity == requiredCardRarity_ &&
           config.RequiredCardCountRange().InRange(requiredCardsCount_) &&
           config.RequireMagicDustRange().InRange(requiredMagicDustCount_) &&
           config.RequiredLevelsRange().InRange(BigInteger(levelNumber_));
}

std::string PromotionShaftAutomateInabilityTrigger::ToString() const {
    return "PromotionShaftAutomateInabilityTrigger { RequiredCardId = " + RequiredCardId + " }";
}

}  // namespace tobrins::promotions
