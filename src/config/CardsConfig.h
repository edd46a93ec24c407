#pragma once

#include "platform/reflect/ExternType.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/CardType.h"
#include "common/RarityType.h"
#include "config/CardConfig.h"
#include "platform/json/JsonAttributes.h"
#include "platform/json/Value.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// The card catalogue of a mode, in config order. In JSON it is an object keyed by card id whose
// values are the cards; a card's id is its key.
class CardsConfig {
public:
    CardsConfig() = default;
    CardsConfig(std::vector<CardConfig> cards)
        : Cards(std::move(cards)) {}  // NOLINT(google-explicit-constructor)

    std::vector<CardConfig> Cards;

    bool Contains(const std::string& id) const {
        for (const CardConfig& card : Cards) {
            if (card.Id == id) {
                return true;
            }
        }
        return false;
    }

    // The card, or nullptr (logged) for an unknown id.
    const CardConfig* GetCard(const std::string& id) const;

    // The cards of a kind or a rarity in config order. The lists are made on the first call, from
    // the cards as they are then, and kept: cards added later are not in them.
    const std::vector<CardConfig>& GetCardsByType(common::CardType cardType) const;
    const std::vector<CardConfig>& GetCardsByRarity(common::RarityType rarityType) const;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<CardsConfig>& type) {
        type.Name("CardsConfig")
            .TypeAttribute(
                platform::json::MakeConverter<CardsConfig>(&CardsConfig::Write, &CardsConfig::Read));
    }

private:
    static platform::json::Value Write(const CardsConfig& config);
    static void Read(const platform::json::Value& json, CardsConfig& config);

    mutable std::optional<std::map<common::CardType, std::vector<CardConfig>>> cacheByType_;
    mutable std::optional<std::map<common::RarityType, std::vector<CardConfig>>> rarityByType_;
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::CardsConfig)
