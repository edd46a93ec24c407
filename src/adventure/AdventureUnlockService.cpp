/*
 * Answers whether the adventure is unlocked by asking its callbacks anew at each call and keeping
 * no result. IsMechanicsAvailable builds on IsMechanicsUnlocked, which builds on
 * IsWizardCardUnlocked, and each checks IsSet first, so calls before SetDependencies get false.
 */
#include "adventure/AdventureUnlockService.h"

#include <utility>

#include "adventure/AdventureProgressData.h"
#include "adventure/IAdventureProgressProvider.h"

namespace tobrins::adventure {

namespace {

constexpr std::int32_t kNotOwnedCardLevel = -1;

}  // namespace

void AdventureUnlockService::SetDependencies(Dependencies dependencies) {
    dependencies_ = std::move(dependencies);
}

bool AdventureUnlockService::IsSet() const {
    // One missing callback is enough for false; calling an empty one would throw.
    const Dependencies& d = dependencies_;
    return d.Progress != nullptr && d.WizardCardId && d.PlayerCardLevel && d.IsMainMode && d.StoredLevel &&
           d.LevelInMainAtEventStart && d.AdventureUnlockLevel;
}

bool AdventureUnlockService::IsWizardCardUnlocked() const {
    if (!IsSet()) {
        return false;
    }
    const std::optional<std::string> wizard = dependencies_.WizardCardId();
    if (!wizard.has_value()) {
        return false;
    }
    const std::optional<std::int32_t> level = dependencies_.PlayerCardLevel(*wizard);
    // A card can be missing in two ways, by having no entry or by the level -1. Level 0 counts as
    // owned.
    return level.has_value() && *level != kNotOwnedCardLevel;
}

bool AdventureUnlockService::IsMechanicsUnlocked() const {
    if (!IsSet()) {
        return false;
    }
    if (IsWizardCardUnlocked()) {
        return true;
    }
    if (dependencies_.Progress->AdventureProgress().ReadOnly().AdventureShown().Value()) {
        return true;
    }
    const std::int32_t level =
        dependencies_.IsMainMode() ? dependencies_.StoredLevel() : dependencies_.LevelInMainAtEventStart();
    // With an unlock level of 10, a stored 9 gives 10 and opens the mode; a stored 8 gives 9 and
    // does not.
    return level + 1 >= dependencies_.AdventureUnlockLevel();
}

bool AdventureUnlockService::IsMechanicsAvailable() const {
    return IsSet() && dependencies_.IsMainMode() && IsMechanicsUnlocked();
}

}  // namespace tobrins::adventure
