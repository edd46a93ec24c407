#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "common/RarityType.h"
#include "common/RarityTypeReflection.h"
#include "platform/json/OrderedMap.h"

namespace tobrins::balance {

class FormulaEngine;

// The weight formulas of random cards by rarity: a chest's, the mini-game's or the live events'.
// In JSON it is the map itself, an object keyed by rarity name.
class CardDropChances : public platform::json::OrderedMap<common::RarityType, std::string> {
public:
    // Parameters "givenCount", "historyLength".
    using WeightFunction = std::function<float(float givenCount, float historyLength)>;

    CardDropChances() = default;
    explicit CardDropChances(platform::json::OrderedMap<common::RarityType, std::string> formulas)
        : OrderedMap(std::move(formulas)) {}

    // The rarity's formula, compiled on first use and kept in this object. A kept function is
    // compiled again when the rarity's text has changed since (a config filled anew in place) or
    // when it came from another engine: the configs outlive the game scene whose objects the
    // formulas read. No text for the rarity throws std::out_of_range
    // ("Random card weight formula not found. Rarity:Epic"); a text that does not compile throws
    // FormulaException.
    WeightFunction GetFormula(common::RarityType rarity, FormulaEngine& engine) const;

private:
    struct Compiled {
        std::string text;
        std::uint64_t engineGeneration = 0;
        WeightFunction function;
    };

    mutable std::map<common::RarityType, Compiled> compiled_;
};

}  // namespace tobrins::balance
