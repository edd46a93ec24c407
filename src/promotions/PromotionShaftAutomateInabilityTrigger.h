#pragma once

#include <cstdint>
#include <string>

#include "common/RarityType.h"
#include "platform/numeric/BigInteger.h"
#include "promotions/IPromotionTrigger.h"

namespace tobrins::promotions {

// The player looked at a shaft he cannot automate yet: the card its requirement asks for and
// what he still lacks to bring that card to the required level (0 or below when he lacks nothing).
class PromotionShaftAutomateInabilityTrigger final : public IPromotionTrigger {
public:
    using BigInteger = platform::numeric::BigInteger;

    // levelIndex: the player's 0-based level.
    PromotionShaftAutomateInabilityTrigger(std::string requiredCardId, common::RarityType requiredCardRarity,
                                           BigInteger requiredCardsCount, BigInteger requiredMagicDustCount,
                                           std::int32_t levelIndex);

    // Unlike the other triggers this one tests the config's trigger type itself.
    bool IsTriggered(const PromotionParametersConfig& config) const override;
    std::string ToString() const override;

    const std::string RequiredCardId;

private:
    common::RarityType requiredCardRarity_;
    BigInteger requiredCardsCount_;
    BigInteger requiredMagicDustCount_;
    std::int32_t levelNumber_;
};

}  // namespace tobrins::promotions
