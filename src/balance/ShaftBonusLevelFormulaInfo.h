#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "balance/IShaftBonusLevelFormulaInfo.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/PersistentData.h"
#include "userdata/ResourceData.h"

namespace tobrins::config {
struct ShaftBonusLevelMagicDustFormulasConfig;
struct ShaftBonusLevelsConfig;
}  // namespace tobrins::config

namespace tobrins::balance {

class CardInfoProvider;
class FormulaEngine;
class IShaftAutomationNeeds;

// Each shaft type has a list of elixir formulas for its bonus levels. Which one a level uses is
// chosen when the level before it is left: the comparison formula weighs the share of shafts whose
// automation the player cannot afford for lack of elixir. The choice is kept per level in the
// mode's resource record; a level without one falls back to the single "elixirRewardFormula",
// except the first level, which starts with the first formula of the list.
class ShaftBonusLevelFormulaInfo final : public IShaftBonusLevelFormulaInfo {
public:
    // The two configs are the mode's, which a reload fills anew in place; persistent and resources
    // the mode's records.
    ShaftBonusLevelFormulaInfo(FormulaEngine& engine,
                               const config::ShaftBonusLevelMagicDustFormulasConfig& magicDustFormulas,
                               const config::ShaftBonusLevelsConfig& shaftBonusLevels,
                               userdata::IUserDataProxy<userdata::PersistentData>& persistent,
                               userdata::IUserDataProxy<userdata::ResourceData>& resources,
                               const CardInfoProvider& cardInfo,
                               const IShaftAutomationNeeds& automationNeeds);

    void ChooseFormulaIndexOnNextLevel() override;
    platform::numeric::BigInteger ElixirRewardFormulaResult(common::ShaftType shaftType,
                                                            std::int32_t shaftLevel) const override;

    // (true, the chosen formula of the shaft type) for the player's level, or (false, the fallback
    // "elixirRewardFormula") when none is chosen, the choice lies outside the type's list, the type
    // has no list or the chosen text is empty.
    std::pair<bool, std::string> GetFormula(common::ShaftType shaftType) const;
    // The comparison formula's index for that share of shafts.
    std::int32_t SelectFormula(float ratio) const;

private:
    FormulaEngine& engine_;
    const config::ShaftBonusLevelMagicDustFormulasConfig& magicDustFormulas_;
    const config::ShaftBonusLevelsConfig& shaftBonusLevels_;
    userdata::IUserDataProxy<userdata::PersistentData>& persistent_;
    userdata::IUserDataProxy<userdata::ResourceData>& resources_;
    const CardInfoProvider& cardInfo_;
    const IShaftAutomationNeeds& automationNeeds_;
};

}  // namespace tobrins::balance
