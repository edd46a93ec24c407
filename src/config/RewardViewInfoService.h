#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "common/ChestVisualType.h"
#include "common/RareItemType.h"
#include "common/RarityType.h"
#include "config/UniversalRewardType.h"
#include "platform/numeric/BigInteger.h"

namespace tobrins::config {

class CardsConfig;
class ChestsConfig;
struct ShopConfig;

// Turns one reward description into what a reward view shows: icon, label token, amount and, for
// chests, the chest's look. It reads the mode's chest, card and shop configs, which stay in place
// across the mode's reloads, and evaluates amount formulas through the reward formulas.
class RewardViewInfoService {
public:
    // One reward to show; set once when it is made.
    struct Input {
        UniversalRewardType Type = UniversalRewardType::Gem;
        // The card id or chest id, for the kinds that have one.
        std::optional<std::string> Id;
        // A fixed amount; when absent the amount comes from ValueFormula.
        std::optional<platform::numeric::BigInteger> Value;
        std::optional<std::string> ValueFormula;
        std::optional<common::RarityType> Rarity;
        std::optional<common::RareItemType> ScrollType;
        // The shop slot of a time potion.
        std::optional<std::string> TimePotionSlotId;
        // A chest's look, when it is known without the chest's id.
        std::optional<common::ChestVisualType> ChestType;
        // Replaces the kind's own icon.
        std::optional<std::string> IconSpriteName;

        std::string ToString() const;
    };

    // What a reward view shows. What could not be worked out stays empty.
    struct ViewData {
        UniversalRewardType RewardType = UniversalRewardType::Gem;
        platform::numeric::BigInteger Value;
        // A locale token.
        std::optional<std::string> Label;
        std::optional<std::string> SpriteName;
        std::optional<common::ChestVisualType> Chest;
        std::optional<std::string> ChestId;

        friend bool operator==(const ViewData&, const ViewData&) = default;
        std::string ToString() const;
        friend std::ostream& operator<<(std::ostream& out, const ViewData& data) {
            return out << data.ToString();
        }
    };

    // The amount of a formula's text.
    using FormulaEvaluator = std::function<platform::numeric::BigInteger(const std::string& formula)>;

    RewardViewInfoService(const ChestsConfig& chests, const CardsConfig& cards, const ShopConfig& shop,
                          FormulaEvaluator evaluateFormula);

    // Never fails: a part that cannot be worked out is reported once, with the input, and left empty.
    // With useVisualFromMain the main game's icons of elixir, jettons and coins also inside an event.
    ViewData GetViewData(const Input& input, bool useVisualFromMain) const;

private:
    platform::numeric::BigInteger Amount(const Input& input) const;
    std::optional<common::ChestVisualType> ChestTypeOf(const Input& input) const;
    std::optional<std::string> SpriteName(const Input& input, bool useVisualFromMain) const;
    std::string Label(const Input& input, common::ChestVisualType chest) const;
    common::RarityType CardRarity(const Input& input) const;

    const ChestsConfig& chests_;
    const CardsConfig& cards_;
    const ShopConfig& shop_;
    FormulaEvaluator evaluateFormula_;
};

}  // namespace tobrins::config
