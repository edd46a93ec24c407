#pragma once

#include <memory>
#include <utility>

#include "tutorial/nodes/TutorialFinderKinds.h"
#include "tutorial/nodes/checkers/AllShaftsActiveCheckerData.h"
#include "tutorial/nodes/checkers/CanUpgradeShaftCheckerData.h"
#include "tutorial/nodes/checkers/ShaftActivatedCheckerData.h"
#include "tutorial/nodes/checkers/ShaftActivationCheckerData.h"
#include "tutorial/nodes/checkers/ShaftAutomateReadyCheckerData.h"
#include "tutorial/nodes/checkers/ShaftBonusLevelAnyCheckerData.h"
#include "tutorial/nodes/checkers/ShaftBonusLevelCheckerData.h"
#include "tutorial/nodes/checkers/ShaftEnoughResourcesToAutomateCheckerData.h"
#include "tutorial/nodes/checkers/ShaftFillCompleteCheckerData.h"
#include "tutorial/nodes/checkers/ShaftFillStartedCheckerData.h"
#include "tutorial/nodes/checkers/ShaftIsAutomatedCheckerData.h"
#include "tutorial/nodes/checkers/ShaftIsReadyToAutomateCheckerData.h"
#include "tutorial/nodes/checkers/TutorialFinderChecker.h"
#include "tutorial/nodes/checkers/TutorialTargetChecker.h"

namespace tobrins::field {
class Field;
class Shaft;
class ShaftAutomationInfoCalculator;
class ShaftLevelUpInfoProvider;
class ShaftLevelUpService;
}  // namespace tobrins::field

namespace tobrins::tutorial {

// The checkers of the shafts. Most name their shaft by a finder of a shaft type: the shaft meant
// is the field's shaft of the type the finder answers. A field without that shaft (or an empty
// finder port) makes them answer false, logged once per activation.

// A checker of the shaft of the found type, looked up on every check.
template <typename Record>
class TutorialShaftChecker : public TutorialFinderChecker<Record, ShaftTypeFinder> {
protected:
    TutorialShaftChecker(std::shared_ptr<const Record> data, const field::Field& field)
        : TutorialFinderChecker<Record, ShaftTypeFinder>(std::move(data)), field_(field) {}

    // The field's first shaft of the found type; none (logged) when there is none.
    std::shared_ptr<field::Shaft> FoundShaft();

    const field::Field& field_;
};

class ShaftFillStartedChecker final : public TutorialShaftChecker<ShaftFillStartedCheckerData> {
public:
    ShaftFillStartedChecker(std::shared_ptr<const ShaftFillStartedCheckerData> data,
                            const field::Field& field);
    bool Check() override;
};

class ShaftFillCompleteChecker final : public TutorialShaftChecker<ShaftFillCompleteCheckerData> {
public:
    ShaftFillCompleteChecker(std::shared_ptr<const ShaftFillCompleteCheckerData> data,
                             const field::Field& field);
    bool Check() override;
};

// Waits for the player to activate a filled shaft: an activated one fails.
class ShaftActivationChecker final : public TutorialShaftChecker<ShaftActivationCheckerData> {
public:
    ShaftActivationChecker(std::shared_ptr<const ShaftActivationCheckerData> data, const field::Field& field);
    bool Check() override;
};

class ShaftActivatedChecker final : public TutorialShaftChecker<ShaftActivatedCheckerData> {
public:
    ShaftActivatedChecker(std::shared_ptr<const ShaftActivatedCheckerData> data, const field::Field& field);
    bool Check() override;
};

class ShaftAutomateReadyChecker final : public TutorialShaftChecker<ShaftAutomateReadyCheckerData> {
public:
    ShaftAutomateReadyChecker(std::shared_ptr<const ShaftAutomateReadyCheckerData> data,
                              const field::Field& field);
    bool Check() override;
};

// The shaft is looked up at the first check that finds it and kept for the checker's life.
class ShaftIsAutomatedChecker final : public TutorialShaftChecker<ShaftIsAutomatedCheckerData> {
public:
    ShaftIsAutomatedChecker(std::shared_ptr<const ShaftIsAutomatedCheckerData> data,
                            const field::Field& field);
    bool Check() override;

private:
    std::shared_ptr<field::Shaft> shaft_;
};

// Passes while the automation of the kept shaft (as ShaftIsAutomatedChecker keeps it) is possible
// now, or also after a card upgrade.
class ShaftEnoughResourcesToAutomateChecker final
    : public TutorialShaftChecker<ShaftEnoughResourcesToAutomateCheckerData> {
public:
    ShaftEnoughResourcesToAutomateChecker(
        std::shared_ptr<const ShaftEnoughResourcesToAutomateCheckerData> data, const field::Field& field,
        const field::ShaftAutomationInfoCalculator& automation);
    bool Check() override;

private:
    const field::ShaftAutomationInfoCalculator& automation_;
    std::shared_ptr<field::Shaft> shaft_;
};

class ShaftIsReadyToAutomateChecker final : public TutorialShaftChecker<ShaftIsReadyToAutomateCheckerData> {
public:
    ShaftIsReadyToAutomateChecker(std::shared_ptr<const ShaftIsReadyToAutomateCheckerData> data,
                                  const field::Field& field,
                                  const field::ShaftAutomationInfoCalculator& automation);
    bool Check() override;

private:
    const field::ShaftAutomationInfoCalculator& automation_;
    std::shared_ptr<field::Shaft> shaft_;
};

// An inactive shaft fails without asking for its level-up information.
class ShaftBonusLevelChecker final : public TutorialShaftChecker<ShaftBonusLevelCheckerData> {
public:
    ShaftBonusLevelChecker(std::shared_ptr<const ShaftBonusLevelCheckerData> data,
                           field::ShaftLevelUpService& levelUps, const field::Field& field);
    bool Check() override;

private:
    field::ShaftLevelUpInfoProvider& shaftInfo_;
};

// Over every shaft of the field, the smithy included.
class ShaftBonusLevelAnyChecker final : public TutorialChecker<ShaftBonusLevelAnyCheckerData> {
public:
    ShaftBonusLevelAnyChecker(std::shared_ptr<const ShaftBonusLevelAnyCheckerData> data,
                              field::ShaftLevelUpService& levelUps, const field::Field& field);
    bool Check() override;

private:
    field::ShaftLevelUpInfoProvider& shaftInfo_;
    const field::Field& field_;
};

// Of the field's first shaft of the record's type.
class CanUpgradeShaftChecker final : public TutorialTargetChecker<CanUpgradeShaftCheckerData> {
public:
    CanUpgradeShaftChecker(std::shared_ptr<const CanUpgradeShaftCheckerData> data,
                           field::ShaftLevelUpService& levelUps, const field::Field& field);
    bool Check() override;

private:
    field::ShaftLevelUpInfoProvider& shaftInfo_;
    const field::Field& field_;
};

class AllShaftsActiveChecker final : public TutorialChecker<AllShaftsActiveCheckerData> {
public:
    AllShaftsActiveChecker(std::shared_ptr<const AllShaftsActiveCheckerData> data, const field::Field& field);
    bool Check() override;

private:
    const field::Field& field_;
};

}  // namespace tobrins::tutorial
