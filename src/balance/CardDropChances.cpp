/*
 * Looks up a rarity's formula text in the map and returns a compiled function for it, reusing the
 * stored one while text and engine generation both still match.
 */
#include "balance/CardDropChances.h"

#include <stdexcept>

#include "balance/FormulaEngine.h"
#include "config/EnumName.h"

namespace tobrins::balance {

CardDropChances::WeightFunction CardDropChances::GetFormula(common::RarityType rarity,
                                                            FormulaEngine& engine) const {
    const auto text = find(rarity);
    if (text == end()) {
        // The text is gone, so the function compiled from it is dropped as well.
        compiled_.erase(rarity);
        throw std::out_of_range("Random card weight formula not found. Rarity:" +
                                config::EnumName::Of(rarity));
    }
    const auto kept = compiled_.find(rarity);
    if (kept != compiled_.end() && kept->second.text == text->second &&
        kept->second.engineGeneration == engine.Generation()) {
        return kept->second.function;
    }
    // If parsing throws, the stored entry is left as it was; it still fails the check above, so
    // the next call with this text and engine parses again.
    WeightFunction function =
        engine.ParseAsDelegate<float(float, float)>(text->second, {"givenCount", "historyLength"});
    compiled_.insert_or_assign(rarity, Compiled{text->second, engine.Generation(), function});
    return function;
}

}  // namespace tobrins::balance
