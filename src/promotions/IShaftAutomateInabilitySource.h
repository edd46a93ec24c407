#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/RarityType.h"
#include "common/ShaftType.h"
#include "platform/numeric/BigInteger.h"

namespace tobrins::promotions {

// What keeps the player from automating a shaft, for the promotions that offer the missing card.
// The field answers it.
class IShaftAutomateInabilitySource {
public:
    struct Inability {
        std::string RequiredCardId;
        common::RarityType RequiredCardRarity = common::RarityType::Common;
        // Still needed to bring the card to the required level; 0 or below when nothing is.
        platform::numeric::BigInteger MissingCards;
        platform::numeric::BigInteger MissingMagicDust;
    };

    virtual ~IShaftAutomateInabilitySource() = default;

    // The card the automation of the field's shaft of that kind asks for at the 0-based level, and
    // what the player lacks of it. None when the shaft is automated already, or when no shaft, no
    // requirement or no card fits; never throws.
    virtual std::optional<Inability> FindInability(common::ShaftType type, std::int32_t levelIndex) const = 0;

protected:
    IShaftAutomateInabilitySource() = default;
    IShaftAutomateInabilitySource(const IShaftAutomateInabilitySource&) = default;
    IShaftAutomateInabilitySource& operator=(const IShaftAutomateInabilitySource&) = default;
};

}  // namespace tobrins::promotions
