#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <optional>
#include <string>

#include "config/CardDropChances.h"
#include "common/ChestVisualType.h"
#include "common/RarityType.h"
#include "common/RarityTypeReflection.h"
#include "platform/json/OrderedMap.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// One chest of a mode's chests config: its look and the formulas of what opening it gives. The
// formulas are texts for the chest formula service; the ones marked so take the give count and
// the history length of the drop ("giveCount", "historyLength") and answer a chance in percent.
struct ChestConfig {
    std::string Id;
    common::ChestVisualType Type = common::ChestVisualType::Wooden;
    // Count formulas of the cards of a rarity that are always in the chest.
    platform::json::OrderedMap<common::RarityType, std::string> GuaranteedCards;
    // Drop-chance formulas of the random cards by rarity.
    platform::json::OrderedMap<common::RarityType, std::string> RarityWeights;
    std::optional<std::string> TotalCardsFormula;
    std::optional<std::string> MinElixirFormula;
    std::optional<std::string> MaxElixirFormula;
    // A chance formula.
    std::optional<std::string> JettonsDropChanceFormula;
    // Without them the chest gives no jettons.
    std::optional<std::string> MinJettonFormula;
    std::optional<std::string> MaxJettonFormula;
    std::optional<std::string> ScrollsFormula;
    // A chance formula.
    std::optional<std::string> ScrollsDropChanceFormula;
    // Formulas of the card pick, which gives them their arguments.
    std::optional<std::string> GuaranteedUncommonCardFormula;
    std::optional<std::string> GuaranteedRareCardFormula;
    std::optional<std::string> RandomCommonCardFormula;
    std::optional<std::string> RandomUncommonCardFormula;
    std::optional<std::string> RandomRareCardFormula;
    std::optional<std::string> RandomCommonCardSlotFormulaA;
    std::optional<std::string> RandomCommonCardSlotFormulaB;
    // Seconds of ad-free time the chest grants.
    std::int64_t TemporaryNoAdsDurationSeconds = 0;

    // "ChestName" followed by the look's member name.
    std::string ChestNameToken() const;
    // Made from RarityWeights on first use and kept as long as the config.
    const config::CardDropChances& CardDropChances() const;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ChestConfig>& type) {
        type.Name("ChestConfig")
            .Field("Id", &ChestConfig::Id, "id")
            .Field("Type", &ChestConfig::Type, "type")
            .Field("GuaranteedCards", &ChestConfig::GuaranteedCards, "guaranteedCards")
            .Field("RarityWeights", &ChestConfig::RarityWeights, "rarityWeights")
            .Field("TotalCardsFormula", &ChestConfig::TotalCardsFormula, "totalCardsFormula")
            .Field("MinElixirFormula", &ChestConfig::MinElixirFormula, "minElixirFormula")
            .Field("MaxElixirFormula", &ChestConfig::MaxElixirFormula, "maxElixirFormula")
            .Field("JettonsDropChanceFormula", &ChestConfig::JettonsDropChanceFormula,
                   "jettonsDropChanceFormula")
            .Field("MinJettonFormula", &ChestConfig::MinJettonFormula, "minJettonFormula")
            .Field("MaxJettonFormula", &ChestConfig::MaxJettonFormula, "maxJettonFormula")
            .Field("ScrollsFormula", &ChestConfig::ScrollsFormula, "scrollsFormula")
            .Field("ScrollsDropChanceFormula", &ChestConfig::ScrollsDropChanceFormula,
                   "scrollsDropChanceFormula")
            .Field("GuaranteedUncommonCardFormula", &ChestConfig::GuaranteedUncommonCardFormula,
                   "guaranteedUncommonCardFormula")
            .Field("GuaranteedRareCardFormula", &ChestConfig::GuaranteedRareCardFormula,
                   "guaranteedRareCardFormula")
            .Field("RandomCommonCardFormula", &ChestConfig::RandomCommonCardFormula,
                   "randomCommonCardFormula")
            .Field("RandomUncommonCardFormula", &ChestConfig::RandomUncommonCardFormula,
                   "randomUncommonCardFormula")
            .Field("RandomRareCardFormula", &ChestConfig::RandomRareCardFormula, "randomRareCardFormula")
            .Field("RandomCommonCardSlotFormulaA", &ChestConfig::RandomCommonCardSlotFormulaA,
                   "randomCommonCardSlotFormulaA")
            .Field("RandomCommonCardSlotFormulaB", &ChestConfig::RandomCommonCardSlotFormulaB,
                   "randomCommonCardSlotFormulaB")
            .Field("TemporaryNoAdsDurationSeconds", &ChestConfig::TemporaryNoAdsDurationSeconds,
                   "temporaryNoAdsDurationSeconds");
    }

private:
    mutable std::optional<config::CardDropChances> cardDropChances_;
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::ChestConfig)
