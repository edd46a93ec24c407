#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "common/RarityType.h"
#include "common/RarityTypeReflection.h"
#include "platform/json/OrderedMap.h"

namespace tobrins::config {

// The weight formulas of random cards by rarity: a chest's, the mini-game's or the live events'.
// In JSON it is the map itself, an object keyed by rarity name.
class CardDropChances : public platform::json::OrderedMap<common::RarityType, std::string> {
public:
    // Parameters "givenCount", "historyLength".
    using WeightFunction = std::function<float(float givenCount, float historyLength)>;

    // One rarity's function with the text it was compiled from and the generation of the engine
    // that compiled it.
    struct CompiledWeight {
        std::string Text;
        std::uint64_t EngineGeneration = 0;
        WeightFunction Function;
    };

    CardDropChances() = default;
    explicit CardDropChances(platform::json::OrderedMap<common::RarityType, std::string> formulas)
        : OrderedMap(std::move(formulas)) {}

    // The functions compiled from these texts (balance::CardDropChancesExtensions compiles them).
    // They live in this object so that they go with it: a config filled anew in place keeps them
    // until its texts change, an object put in its place brings none.
    std::map<common::RarityType, CompiledWeight>& CompiledWeights() const { return compiled_; }

private:
    mutable std::map<common::RarityType, CompiledWeight> compiled_;
};

}  // namespace tobrins::config
