/*
 * Answers tutorial questions about the shafts on the field: filling, activation, automation and
 * upgrades. Checkers with a finder go through FoundShaft, which turns the finder's answer into a
 * shaft type and then into the field's first shaft of that type; a null result makes the check
 * false. Two automation checkers pass that shaft on to the calculator, while the bonus level and
 * upgrade checkers ask the provider taken from the level-up service at construction. The field,
 * calculator and provider are held by reference, so they must outlive the checkers.
 */
#include "tutorial/nodes/checkers/ShaftCheckers.h"

#include <string>
#include <utility>

#include "common/ShaftTypeReflection.h"
#include "field/AutomateButtonVisualState.h"
#include "field/Field.h"
#include "field/Shaft.h"
#include "field/ShaftAutomationInfoCalculator.h"
#include "field/ShaftLevelUpService.h"
#include "field/ShaftsFieldExtensions.h"
#include "platform/reflect/EnumInfo.h"

namespace tobrins::tutorial {
namespace {

// Takes the first match in the order GetAll yields, so with several shafts of one type the later
// ones are not looked at. Null when none matches.
std::shared_ptr<field::Shaft> FirstShaftOf(const field::Field& field, common::ShaftType type) {
    for (const std::shared_ptr<field::Shaft>& shaft : field.GetAll<field::Shaft>()) {
        if (shaft->Type() == type) {
            return shaft;
        }
    }
    return nullptr;
}

std::string NoShaftOf(common::ShaftType type) {
    // NameOf gives null for a value it has no name for; the number is used then, so a nameless 7
    // ends the message with "no shaft 7".
    const std::string* name =
        platform::reflect::EnumInfoOf<common::ShaftType>().NameOf(static_cast<std::int64_t>(type));
    return "the field holds no shaft " + (name != nullptr ? *name : std::to_string(static_cast<int>(type)));
}

field::AutomateButtonVisualState AutomationOf(const field::ShaftAutomationInfoCalculator& automation,
                                              const field::Shaft& shaft) {
    return automation.CalculateShaftAutomationInfo(shaft).VisualState;
}

}  // namespace

// Null has two causes, each reported before returning: an empty finder port through NoFinder, a
// type absent from the field through Missing. The template is defined in this source file, so
// checkers that call it must be defined here too, or there is no body to instantiate.
template <typename Record>
std::shared_ptr<field::Shaft> TutorialShaftChecker<Record>::FoundShaft() {
    if (this->finder_ == nullptr) {
        this->NoFinder();
        return nullptr;
    }
    // Asked anew on each call, so a checker that does not keep its shaft follows a finder whose
    // answer changes.
    const common::ShaftType type = this->finder_->Get();
    std::shared_ptr<field::Shaft> shaft = FirstShaftOf(field_, type);
    if (shaft == nullptr) {
        this->Missing(NoShaftOf(type));
    }
    return shaft;
}

ShaftFillStartedChecker::ShaftFillStartedChecker(std::shared_ptr<const ShaftFillStartedCheckerData> data,
                                                 const field::Field& field)
    : TutorialShaftChecker(std::move(data), field) {}

bool ShaftFillStartedChecker::Check() {
    const std::shared_ptr<field::Shaft> shaft = FoundShaft();
    // There is no upper bound: 0.0 fails, 0.01 passes, and so does 1.0.
    return shaft != nullptr && shaft->FillRatio() > 0.0F;
}

ShaftFillCompleteChecker::ShaftFillCompleteChecker(std::shared_ptr<const ShaftFillCompleteCheckerData> data,
                                                   const field::Field& field)
    : TutorialShaftChecker(std::move(data), field) {}

bool ShaftFillCompleteChecker::Check() {
    const std::shared_ptr<field::Shaft> shaft = FoundShaft();
    return shaft != nullptr && shaft->IsFilled();
}

ShaftActivationChecker::ShaftActivationChecker(std::shared_ptr<const ShaftActivationCheckerData> data,
                                               const field::Field& field)
    : TutorialShaftChecker(std::move(data), field) {}

bool ShaftActivationChecker::Check() {
    const std::shared_ptr<field::Shaft> shaft = FoundShaft();
    // Turns false again once the shaft is activated, whereas ShaftFillCompleteChecker does not
    // look at activation.
    return shaft != nullptr && !shaft->IsActivated() && shaft->IsFilled();
}

ShaftActivatedChecker::ShaftActivatedChecker(std::shared_ptr<const ShaftActivatedCheckerData> data,
                                             const field::Field& field)
    : TutorialShaftChecker(std::move(data), field) {}

bool ShaftActivatedChecker::Check() {
    const std::shared_ptr<field::Shaft> shaft = FoundShaft();
    return shaft != nullptr && shaft->IsActivated();
}

ShaftAutomateReadyChecker::ShaftAutomateReadyChecker(
    std::shared_ptr<const ShaftAutomateReadyCheckerData> data, const field::Field& field)
    : TutorialShaftChecker(std::move(data), field) {}

bool ShaftAutomateReadyChecker::Check() {
    const std::shared_ptr<field::Shaft> shaft = FoundShaft();
    // Reads only the shaft's own two flags. The calculator is not asked, so this can pass in any
    // visual state of the automate button.
    return shaft != nullptr && shaft->IsActivated() && !shaft->IsAutomated();
}

ShaftIsAutomatedChecker::ShaftIsAutomatedChecker(std::shared_ptr<const ShaftIsAutomatedCheckerData> data,
                                                 const field::Field& field)
    : TutorialShaftChecker(std::move(data), field) {}

bool ShaftIsAutomatedChecker::Check() {
    // Only a failed lookup is repeated. Once a shaft is held the finder is not asked again, so a
    // later change of its answer has no effect here.
    if (shaft_ == nullptr) {
        shaft_ = FoundShaft();
    }
    return shaft_ != nullptr && shaft_->IsAutomated();
}

ShaftEnoughResourcesToAutomateChecker::ShaftEnoughResourcesToAutomateChecker(
    std::shared_ptr<const ShaftEnoughResourcesToAutomateCheckerData> data, const field::Field& field,
    const field::ShaftAutomationInfoCalculator& automation)
    : TutorialShaftChecker(std::move(data), field), automation_(automation) {}

bool ShaftEnoughResourcesToAutomateChecker::Check() {
    if (shaft_ == nullptr) {
        shaft_ = FoundShaft();
    }
    // The calculator takes the shaft by reference, so null has to be turned away before the
    // dereference below.
    if (shaft_ == nullptr) {
        return false;
    }
    const field::AutomateButtonVisualState state = AutomationOf(automation_, *shaft_);
    // Two states pass here. CanBeAutomatedAfterCardUpgrade passes this checker but fails
    // ShaftIsReadyToAutomateChecker, which accepts CanBeAutomated alone.
    return state == field::AutomateButtonVisualState::CanBeAutomatedAfterCardUpgrade ||
           state == field::AutomateButtonVisualState::CanBeAutomated;
}

ShaftIsReadyToAutomateChecker::ShaftIsReadyToAutomateChecker(
    std::shared_ptr<const ShaftIsReadyToAutomateCheckerData> data, const field::Field& field,
    const field::ShaftAutomationInfoCalculator& automation)
    : TutorialShaftChecker(std::move(data), field), automation_(automation) {}

bool ShaftIsReadyToAutomateChecker::Check() {
    if (shaft_ == nullptr) {
        shaft_ = FoundShaft();
    }
    // The null test must stay first, since the right side dereferences the shaft.
    return shaft_ != nullptr &&
           AutomationOf(automation_, *shaft_) == field::AutomateButtonVisualState::CanBeAutomated;
}

ShaftBonusLevelChecker::ShaftBonusLevelChecker(std::shared_ptr<const ShaftBonusLevelCheckerData> data,
                                               field::ShaftLevelUpService& levelUps,
                                               const field::Field& field)
    : TutorialShaftChecker(std::move(data), field), shaftInfo_(levelUps.ShaftLevelUpInfoProvider()) {}

bool ShaftBonusLevelChecker::Check() {
    const std::shared_ptr<field::Shaft> shaft = FoundShaft();
    return shaft != nullptr && shaft->IsActivated() &&
           shaftInfo_.GetLevelUpInfo(*shaft).IsBonusLevelAvailable();
}

ShaftBonusLevelAnyChecker::ShaftBonusLevelAnyChecker(
    std::shared_ptr<const ShaftBonusLevelAnyCheckerData> data, field::ShaftLevelUpService& levelUps,
    const field::Field& field)
    : TutorialChecker(std::move(data)), shaftInfo_(levelUps.ShaftLevelUpInfoProvider()), field_(field) {}

// Stops at the first shaft that qualifies. A field without shafts gives false, and nothing is
// reported as missing.
bool ShaftBonusLevelAnyChecker::Check() {
    for (const std::shared_ptr<field::Shaft>& shaft : field_.GetAll<field::Shaft>()) {
        if (shaft->IsActivated() && shaftInfo_.GetLevelUpInfo(*shaft).IsBonusLevelAvailable()) {
            return true;
        }
    }
    return false;
}

CanUpgradeShaftChecker::CanUpgradeShaftChecker(std::shared_ptr<const CanUpgradeShaftCheckerData> data,
                                               field::ShaftLevelUpService& levelUps,
                                               const field::Field& field)
    : TutorialTargetChecker(std::move(data)),
      shaftInfo_(levelUps.ShaftLevelUpInfoProvider()),
      field_(field) {}

bool CanUpgradeShaftChecker::Check() {
    // The type comes from the record instead of a finder, so the lookup skips FoundShaft and runs
    // again on each check.
    const std::shared_ptr<field::Shaft> shaft = FirstShaftOf(field_, Data().ShaftType);
    if (shaft == nullptr) {
        return Missing(NoShaftOf(Data().ShaftType));
    }
    // One available level is enough: 0 fails, 1 and 5 pass. Activation is not tested here, unlike
    // in the bonus level checkers.
    return shaftInfo_.GetLevelUpInfo(*shaft).AvailableLevels > 0;
}

AllShaftsActiveChecker::AllShaftsActiveChecker(std::shared_ptr<const AllShaftsActiveCheckerData> data,
                                               const field::Field& field)
    : TutorialChecker(std::move(data)), field_(field) {}

bool AllShaftsActiveChecker::Check() {
    return field::ShaftsFieldExtensions::AreAllShaftsActive(field_);
}

}  // namespace tobrins::tutorial
