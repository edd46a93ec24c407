/*
 * Reads the player's magic level and points and pairs them with the configured entries for the
 * previous, current and next level. Level() feeds these lookups, and the bonuses, view data and
 * level-up check build on them. Nothing is stored between calls, so results follow changes to the
 * resource and configs.
 */
#include "balance/MagicLevelInfoProvider.h"

#include "balance/IItemsAndMagicConfigs.h"
#include "config/MagicLevelsConfig.h"
#include "userdata/IMagicLevelResourceProvider.h"
#include "userdata/MagicLevelResource.h"

namespace tobrins::balance {

using platform::numeric::BigInteger;

MagicLevelInfoProvider::MagicLevelInfoProvider(const userdata::IMagicLevelResourceProvider& magicLevel,
                                               const IItemsAndMagicConfigs& globalConfigs)
    : magicLevel_(magicLevel), globalConfigs_(globalConfigs) {}

std::int32_t MagicLevelInfoProvider::Level() const {
    return magicLevel_.MagicLevelReadOnly().GetLevel();
}

const config::MagicLevelConfig& MagicLevelInfoProvider::CurrentLevel() const {
    return globalConfigs_.MagicLevelsConfig().GetLevelSafe(Level());
}

const config::MagicLevelConfig& MagicLevelInfoProvider::NextLevel() const {
    // At the top level this gives the top entry again, so callers can't tell from the entry alone
    // that no next level exists.
    return globalConfigs_.MagicLevelsConfig().GetLevelSafe(Level() + 1);
}

const config::MagicLevelConfig& MagicLevelInfoProvider::PrevLevel() const {
    return globalConfigs_.MagicLevelsConfig().GetLevelSafe(Level() - 1);
}

float MagicLevelInfoProvider::ChestBonus() const {
    return CurrentLevel().ChestBonus;
}

float MagicLevelInfoProvider::EventBonus() const {
    return CurrentLevel().EventBonus;
}

const BigInteger& MagicLevelInfoProvider::MagicPointsCurrentLevel() const {
    return CurrentLevel().MagicPoints;
}

const BigInteger& MagicLevelInfoProvider::MagicPointsNextLevel() const {
    return NextLevel().MagicPoints;
}

MagicLevelInfoProvider::InfoViewData MagicLevelInfoProvider::GetInfoViewData() const {
    const config::MagicLevelConfig& current = CurrentLevel();
    const config::MagicLevelConfig& next = NextLevel();
    const BigInteger& points = magicLevel_.MagicLevelReadOnly().Value();
    InfoViewData view;
    view.MagicLevel = Level();
    view.MaxMagicLevel = globalConfigs_.MagicLevelsConfig().MaxMagicLevel();
    view.ChestBonusCurrent = current.ChestBonus;
    view.ChestBonusNext = next.ChestBonus;
    view.EventBonusCurrent = current.EventBonus;
    view.EventBonusNext = next.EventBonus;
    view.MagicPoints = points;
    view.NextLevelMagicPoints = next.MagicPoints;
    // Entry points are running totals, not costs per level. With entries of 100 and 150 and a
    // player at 120, 30 are still to go out of 50 for this level. At the top level both entries
    // are the same, so the span is 0 and the remainder is zero or negative once the points reach
    // that total.
    view.ToNextLevelMagicPoints = next.MagicPoints - points;
    view.MagicPointsForThisLevel = next.MagicPoints - current.MagicPoints;
    return view;
}

// Treats the current level as the one just reached, so call it after the level has gone up; called
// earlier, it describes the previous step.
MagicLevelInfoProvider::UpgradeViewData MagicLevelInfoProvider::GetUpgradeViewData() const {
    const config::MagicLevelConfig& current = CurrentLevel();
    const config::MagicLevelConfig& previous = PrevLevel();
    // Filled by position: for each bonus the new value comes before the previous one, event before
    // chest. The four floats would swap without a compile error.
    return {Level(), current.EventBonus, previous.EventBonus, current.ChestBonus, previous.ChestBonus};
}

bool MagicLevelInfoProvider::IsLevelUpAvailable() const {
    // Points alone are not enough: at the top level the next entry is the top one, whose total may
    // already be met, so the level is compared too.
    return magicLevel_.MagicLevelReadOnly().Value() >= MagicPointsNextLevel() &&
           Level() < globalConfigs_.MagicLevelsConfig().MaxMagicLevel();
}

}  // namespace tobrins::balance
