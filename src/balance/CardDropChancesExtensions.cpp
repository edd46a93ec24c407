/*
 * Finds a rarity's formula text and returns its compiled function, reusing the cached one only
 * while both text and engine generation still match.
 */
#include "balance/CardDropChancesExtensions.h"

#include <stdexcept>

#include "balance/FormulaEngine.h"
#include "config/EnumName.h"

namespace tobrins::balance {

config::CardDropChances::WeightFunction CardDropChancesExtensions::GetFormula(
    const config::CardDropChances& chances, common::RarityType rarity, FormulaEngine& engine) {
    auto& compiled = chances.CompiledWeights();
    const auto text = chances.find(rarity);
    if (text == chances.end()) {
        // A rarity without a text loses its cached function too, so no stale entry outlives it.
        compiled.erase(rarity);
        throw std::out_of_range("Random card weight formula not found. Rarity:" +
                                config::EnumName::Of(rarity));
    }
    const auto kept = compiled.find(rarity);
    if (kept != compiled.end() && kept->second.Text == text->second &&
        kept->second.EngineGeneration == engine.Generation()) {
        return kept->second.Function;
    }
    // If parsing throws, the cache stays untouched, and an outdated entry is still rejected by the
    // check above.
    config::CardDropChances::WeightFunction function =
        engine.ParseAsDelegate<float(float, float)>(text->second, {"givenCount", "historyLength"});
    // Unlike a plain insert, this replaces an outdated entry.
    compiled.insert_or_assign(
        rarity, config::CardDropChances::CompiledWeight{text->second, engine.Generation(), function});
    return function;
}

}  // namespace tobrins::balance
