/*
 * Supplies the second half of the checker builders, working on the same Tables as the A to L rows
 * and following the same pattern. A row gives a record type and a function pointer, and the
 * function later casts the record to that type and passes it to the checker's constructor along
 * with the services it needs. Five checkers have their own builders here because they take
 * pathfinding, entity state changes, portal activation or player data. The rest go through shared
 * templates, chosen by dependency: the field, level-ups, automation, windows, view kind,
 * sequences, or the record alone.
 */
#include "tutorial/factory/TutorialNodeRows.h"

#include "field/EntityStateChanged.h"
#include "field/Field.h"
#include "field/PathfindingInfoService.h"
#include "tutorial/graph/TutorialObject.h"
#include "tutorial/nodes/checkers/FieldCheckers.h"
#include "tutorial/nodes/checkers/MiningPositionIsValidCheckerData.h"
#include "tutorial/nodes/checkers/MysteryBarrelCountCheckerData.h"
#include "tutorial/nodes/checkers/ObstacleDestroyedCheckerData.h"
#include "tutorial/nodes/checkers/PopupIsClosedCheckerData.h"
#include "tutorial/nodes/checkers/PopupIsOpenCheckerData.h"
#include "tutorial/nodes/checkers/PopupsClosedCheckerData.h"
#include "tutorial/nodes/checkers/PortalAccessCheckerData.h"
#include "tutorial/nodes/checkers/PortalActivationCheckerData.h"
#include "tutorial/nodes/checkers/PortalCheckers.h"
#include "tutorial/nodes/checkers/PortalOpenCheckerData.h"
#include "tutorial/nodes/checkers/PositionIsEmptyCheckerData.h"
#include "tutorial/nodes/checkers/SequenceCheckers.h"
#include "tutorial/nodes/checkers/ShaftActivatedCheckerData.h"
#include "tutorial/nodes/checkers/ShaftActivationCheckerData.h"
#include "tutorial/nodes/checkers/ShaftAutomateReadyCheckerData.h"
#include "tutorial/nodes/checkers/ShaftBonusLevelAnyCheckerData.h"
#include "tutorial/nodes/checkers/ShaftBonusLevelCheckerData.h"
#include "tutorial/nodes/checkers/ShaftCheckers.h"
#include "tutorial/nodes/checkers/ShaftEnoughResourcesToAutomateCheckerData.h"
#include "tutorial/nodes/checkers/ShaftFillCompleteCheckerData.h"
#include "tutorial/nodes/checkers/ShaftFillStartedCheckerData.h"
#include "tutorial/nodes/checkers/ShaftIsAutomatedCheckerData.h"
#include "tutorial/nodes/checkers/ShaftIsReadyToAutomateCheckerData.h"
#include "tutorial/nodes/checkers/ShopIsShownCheckerData.h"
#include "tutorial/nodes/checkers/SleepChecker.h"
#include "tutorial/nodes/checkers/SleepCheckerData.h"
#include "tutorial/nodes/checkers/TimerChecker.h"
#include "tutorial/nodes/checkers/TimerCheckerData.h"
#include "tutorial/nodes/checkers/Tutorial2BarrelHintCheckerData.h"
#include "tutorial/nodes/checkers/TutorialActiveCheckerData.h"
#include "tutorial/nodes/checkers/TutorialCheckpointCheckerData.h"
#include "tutorial/nodes/checkers/WindowCheckers.h"
#include "tutorial/nodes/checkers/WindowIsOpenCheckerData.h"
#include "tutorial/nodes/checkers/WorkerAtPositionCheckerData.h"
#include "tutorial/nodes/checkers/WorkerAtPositionDynamicCheckerData.h"
#include "tutorial/nodes/checkers/WorkerCountCheckerData.h"
#include "tutorial/nodes/checkers/WorkerIsMiningCheckerData.h"

namespace tobrins::tutorial::rows {
namespace {

// The record goes first, then the field, then pathfinding. BuildPositionNearPortal, among the
// finders, passes the same two services the other way round, so do not copy the argument list from
// one to the other.
std::unique_ptr<TutorialObject> BuildMiningPositionIsValid(const Context& context, const Record& record) {
    return std::make_unique<MiningPositionIsValidChecker>(
        std::static_pointer_cast<const MiningPositionIsValidCheckerData>(record),
        Need(context.services.Field, "Field"),
        Need(context.services.PathfindingInfoService, "PathfindingInfoService"));
}

// EntityStateChanged is passed on whole, with nothing called on it here; any subscribing is left
// to the checker.
std::unique_ptr<TutorialObject> BuildObstacleDestroyed(const Context& context, const Record& record) {
    return std::make_unique<ObstacleDestroyedChecker>(
        std::static_pointer_cast<const ObstacleDestroyedCheckerData>(record),
        Need(context.services.EntityStateChanged, "EntityStateChanged"));
}

// It takes the same services in the same order as BuildMiningPositionIsValid, and only the record
// and checker types differ. A change to how either service is obtained should be made in both
// builders.
std::unique_ptr<TutorialObject> BuildPortalAccess(const Context& context, const Record& record) {
    return std::make_unique<PortalAccessChecker>(
        std::static_pointer_cast<const PortalAccessCheckerData>(record),
        Need(context.services.Field, "Field"),
        Need(context.services.PathfindingInfoService, "PathfindingInfoService"));
}

// The member is PortalActivationActive but the label says "PortalActivationLogic", so a search for
// one will not find the other.
std::unique_ptr<TutorialObject> BuildPortalActivation(const Context& context, const Record& record) {
    return std::make_unique<PortalActivationChecker>(
        std::static_pointer_cast<const PortalActivationCheckerData>(record),
        Need(context.services.PortalActivationActive, "PortalActivationLogic"));
}

// This builds the checker that goes with TutorialCheckpointCheckerData. The similarly named
// BuildCheckPoint makes the graph's TutorialCheckPoint node. Both depend on UserDataContainer, but
// this one relies on Need, while the other tests the pointer and throws by itself.
std::unique_ptr<TutorialObject> BuildTutorialCheckpointChecker(const Context& context, const Record& record) {
    return std::make_unique<TutorialCheckpointChecker>(
        std::static_pointer_cast<const TutorialCheckpointCheckerData>(record),
        Need(context.services.UserDataContainer, "player data"));
}

}  // namespace

// The checkers' rows from M to Z, in the one order.
void AddCheckerRowsMToZ(Tables& tables) {
    // The key must be the very type that the builder casts to, since static_pointer_cast does not
    // verify it. Here both are MiningPositionIsValidCheckerData.
    tables.Both<MiningPositionIsValidCheckerData>(&BuildMiningPositionIsValid);
    tables.Both<MysteryBarrelCountCheckerData>(
        &BuildOnField<MysteryBarrelCountCheckerData, MysteryBarrelCountChecker>);
    tables.Both<ObstacleDestroyedCheckerData>(&BuildObstacleDestroyed);
    // PopupIsClosed and PopupIsOpen share BuildOfViewKind, as WindowIsOpen does further down.
    // PopupsClosed, despite its close name, uses BuildOnWindows, so its constructor is fed
    // differently and the rows cannot trade builders.
    tables.Both<PopupIsClosedCheckerData>(&BuildOfViewKind<PopupIsClosedCheckerData, PopupIsClosedChecker>);
    tables.Both<PopupIsOpenCheckerData>(&BuildOfViewKind<PopupIsOpenCheckerData, PopupIsOpenChecker>);
    tables.Both<PopupsClosedCheckerData>(&BuildOnWindows<PopupsClosedCheckerData, PopupsClosedChecker>);
    tables.Both<PortalAccessCheckerData>(&BuildPortalAccess);
    tables.Both<PortalActivationCheckerData>(&BuildPortalActivation);
    tables.Both<PortalOpenCheckerData>(&BuildOnField<PortalOpenCheckerData, PortalOpenChecker>);
    tables.Both<PositionIsEmptyCheckerData>(
        &BuildOnField<PositionIsEmptyCheckerData, PositionIsEmptyChecker>);
    // The shaft rows do not share one builder. Activation, fill and automated-state checks use the
    // field, bonus levels use BuildOnLevelUps, and two of the automation checks use
    // BuildOnAutomation. Choose by what the checker's constructor takes, not by the word Shaft in
    // its name.
    tables.Both<ShaftActivatedCheckerData>(&BuildOnField<ShaftActivatedCheckerData, ShaftActivatedChecker>);
    tables.Both<ShaftActivationCheckerData>(
        &BuildOnField<ShaftActivationCheckerData, ShaftActivationChecker>);
    // This one is built on the field, whereas ShaftIsReadyToAutomate, whose name is nearly the
    // same, is built with BuildOnAutomation. They are separate record types with separate
    // checkers, so make sure which one a sequence uses before changing either.
    tables.Both<ShaftAutomateReadyCheckerData>(
        &BuildOnField<ShaftAutomateReadyCheckerData, ShaftAutomateReadyChecker>);
    tables.Both<ShaftBonusLevelAnyCheckerData>(
        &BuildOnLevelUps<ShaftBonusLevelAnyCheckerData, ShaftBonusLevelAnyChecker>);
    tables.Both<ShaftBonusLevelCheckerData>(
        &BuildOnLevelUps<ShaftBonusLevelCheckerData, ShaftBonusLevelChecker>);
    // The template takes the record type first and the checker second, as the other shared
    // builders do. Reversed, the cast would aim at the checker class.
    tables.Both<ShaftEnoughResourcesToAutomateCheckerData>(
        &BuildOnAutomation<ShaftEnoughResourcesToAutomateCheckerData, ShaftEnoughResourcesToAutomateChecker>);
    tables.Both<ShaftFillCompleteCheckerData>(
        &BuildOnField<ShaftFillCompleteCheckerData, ShaftFillCompleteChecker>);
    tables.Both<ShaftFillStartedCheckerData>(
        &BuildOnField<ShaftFillStartedCheckerData, ShaftFillStartedChecker>);
    tables.Both<ShaftIsAutomatedCheckerData>(
        &BuildOnField<ShaftIsAutomatedCheckerData, ShaftIsAutomatedChecker>);
    tables.Both<ShaftIsReadyToAutomateCheckerData>(
        &BuildOnAutomation<ShaftIsReadyToAutomateCheckerData, ShaftIsReadyToAutomateChecker>);
    tables.Both<ShopIsShownCheckerData>(&BuildOnWindows<ShopIsShownCheckerData, ShopIsShownChecker>);
    // Sleep and Timer are given nothing but their records, so whatever sets their length has to
    // come from the record or from later calls on the node.
    tables.Both<SleepCheckerData>(&BuildFromRecord<SleepCheckerData, SleepChecker>);
    tables.Both<TimerCheckerData>(&BuildFromRecord<TimerCheckerData, TimerChecker>);
    // BuildOnSequences serves this hint checker too, although its name says nothing of sequences.
    // Changes to that template must keep this constructor in mind.
    tables.Both<Tutorial2BarrelHintCheckerData>(
        &BuildOnSequences<Tutorial2BarrelHintCheckerData, Tutorial2BarrelHintChecker>);
    tables.Both<TutorialActiveCheckerData>(
        &BuildOnSequences<TutorialActiveCheckerData, TutorialActiveChecker>);
    // Mind the spelling: the checker's types have a small p in Checkpoint, while the graph node
    // registered with the finders is TutorialCheckPointData.
    tables.Both<TutorialCheckpointCheckerData>(&BuildTutorialCheckpointChecker);
    tables.Both<WindowIsOpenCheckerData>(&BuildOfViewKind<WindowIsOpenCheckerData, WindowIsOpenChecker>);
    tables.Both<WorkerAtPositionCheckerData>(
        &BuildOnField<WorkerAtPositionCheckerData, WorkerAtPositionChecker>);
    // The fixed and the dynamic position checks have their own record types and so their own rows.
    // Neither stands in for the other.
    tables.Both<WorkerAtPositionDynamicCheckerData>(
        &BuildOnField<WorkerAtPositionDynamicCheckerData, WorkerAtPositionDynamicChecker>);
    tables.Both<WorkerCountCheckerData>(&BuildOnField<WorkerCountCheckerData, WorkerCountChecker>);
    // Unlike the other worker rows, this checker is not given the field; it is built from the
    // record alone.
    tables.Both<WorkerIsMiningCheckerData>(
        &BuildFromRecord<WorkerIsMiningCheckerData, WorkerIsMiningChecker>);
}

}  // namespace tobrins::tutorial::rows
