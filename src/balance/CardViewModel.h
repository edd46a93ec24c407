#pragma once

#include <string>

#include "balance/PortraitViewData.h"
#include "common/RarityType.h"
#include "platform/numeric/BigInteger.h"

namespace tobrins::balance {

// A card's portrait with what only cards have: rarity, id, the elixir an upgrade takes and the
// looks of the card frame. Cards never show the portrait's upgrade button: their windows offer
// the upgrade themselves.
class CardViewModel : public PortraitViewData {
public:
    common::RarityType Rarity = common::RarityType::Common;
    std::string Id;
    // Sprite name of the frame behind the card.
    std::string CardBackground;
    std::string NotFoundLocaleKey;
    std::string NotFoundDescriptionLocaleKey;
    // Elixir held and elixir the next upgrade costs.
    platform::numeric::BigInteger ElixirCurrent;
    platform::numeric::BigInteger ElixirTarget;
    bool HideShadowAnyway = false;
    bool AvailableInAdventure = false;
    bool IsCardGrayedOut = false;

    bool IsUpgradeVisible() const override { return false; }
};

}  // namespace tobrins::balance
