#pragma once

#include "platform/reflect/ExternType.h"

#include <string>
#include <vector>

#include "common/CardType.h"
#include "common/CardTypeReflection.h"
#include "common/RarityType.h"
#include "common/RarityTypeReflection.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// One card of a mode's cards config, with the locale tokens and sprite names derived from its id.
struct CardConfig {
    // The same as the card's key in the cards config.
    std::string Id{};
    // What the card improves.
    common::CardType Type = common::CardType::FirstShaftManager;
    common::RarityType Rarity = common::RarityType::Common;
    // The card's parameter value per card level.
    std::vector<float> Parameters{};

    std::string GetNameToken() const { return "card_name_" + Id; }
    std::string GetDescriptionToken() const { return "card_description_" + Id; }
    std::string GetParameterToken() const { return "card_parameter_" + Id; }
    std::string GetParameterFormattingToken() const { return "card_parameter_format_" + Id; }
    std::string GetNameWithIconToken() const { return "card_name_with_icon_" + Id; }
    std::string GetIcon() const { return "card_icon_" + Id; }
    std::string GetCardRarityTitleBackground() const;
    std::string GetCardPopupRarityTitleBackground() const;

    friend bool operator==(const CardConfig&, const CardConfig&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<CardConfig>& type) {
        type.Name("CardConfig")
            .Field("Id", &CardConfig::Id, "id")
            .Field("Type", &CardConfig::Type, "type")
            .Field("Rarity", &CardConfig::Rarity, "rarity")
            .Field("Parameters", &CardConfig::Parameters, "parameters");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::CardConfig)
