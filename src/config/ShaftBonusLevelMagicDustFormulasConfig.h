/*
 * Carries the tuning data for the magic dust of shaft bonus levels and describes it to the
 * reflection layer. The formulas stay plain text here; nothing in the struct parses or evaluates
 * them.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <string>
#include <vector>

#include "common/ShaftType.h"
#include "common/ShaftTypeReflection.h"
#include "platform/json/OrderedMap.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// The magic dust that shaft bonus levels give: formulas per shaft type and bonus level, and how
// the dust from chests falls off against them.
struct ShaftBonusLevelMagicDustFormulasConfig {
    platform::json::OrderedMap<common::ShaftType, std::vector<std::string>> ShaftBonusLevelFormulas;
    std::vector<float> FormulasMagicDustFromChestDecreasingWeights;
    std::string ComparisonFormula;
    float DecreaseModifier = 0.0F;

    // Compares the floats exactly, so two configs differ on the smallest rounding difference in a
    // weight.
    friend bool operator==(const ShaftBonusLevelMagicDustFormulasConfig&,
                           const ShaftBonusLevelMagicDustFormulasConfig&) = default;

    // The dummy parameter makes this a template, so its body is instantiated only where it is
    // used, not by each includer.
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ShaftBonusLevelMagicDustFormulasConfig>& type) {
        using Config = ShaftBonusLevelMagicDustFormulasConfig;
        // The last argument is separate from the member name: the weights go under
        // "formulasWeights", for example.
        type.Name("ShaftBonusLevelMagicDustFormulasConfig")
            .Field("ShaftBonusLevelFormulas", &Config::ShaftBonusLevelFormulas, "ShaftBonusLevelFormulas")
            .Field("FormulasMagicDustFromChestDecreasingWeights",
                   &Config::FormulasMagicDustFromChestDecreasingWeights, "formulasWeights")
            .Field("ComparisonFormula", &Config::ComparisonFormula, "comparisonFormula")
            .Field("DecreaseModifier", &Config::DecreaseModifier, "decreaseModifier");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::ShaftBonusLevelMagicDustFormulasConfig)
