#pragma once

#include "common/RarityType.h"
#include "config/CardDropChances.h"

namespace tobrins::balance {

class FormulaEngine;

// The weight formulas of a card drop chances config, compiled by the formula engine.
struct CardDropChancesExtensions {
    // The rarity's formula, compiled on first use and kept in the config object. A kept function is
    // compiled again when the rarity's text has changed since (a config filled anew in place) or
    // when it came from another engine: the configs outlive the game scene whose objects the
    // formulas read. No text for the rarity throws std::out_of_range
    // ("Random card weight formula not found. Rarity:Epic"); a text that does not compile throws
    // FormulaException.
    static config::CardDropChances::WeightFunction GetFormula(const config::CardDropChances& chances,
                                                              common::RarityType rarity,
                                                              FormulaEngine& engine);
};

}  // namespace tobrins::balance
