/*
 * Fills the node tables with builders for tutorial checkers, so that a data record can later be
 * turned into a live node. A row pairs a record type with a function that takes a Context and a
 * Record and returns a new TutorialObject. Nodes with common dependencies use shared builder
 * templates, while the functions at the top serve nodes whose constructors need something else.
 * Those functions are reached only through the pointers that AddCheckerRowsAToL hands over.
 * Filling the tables therefore touches no service; services are looked up when a builder is called
 * with a Context.
 */
#include "tutorial/factory/TutorialNodeRows.h"

#include "field/Field.h"
#include "field/LevelManager.h"
#include "field/view/EntityClickService.h"
#include "field/view/EntityDragService.h"
#include "tutorial/graph/TutorialObject.h"
#include "tutorial/nodes/checkers/AllShaftsActiveCheckerData.h"
#include "tutorial/nodes/checkers/AnotherTutorialActiveCheckerData.h"
#include "tutorial/nodes/checkers/AnotherTutorialActiveWithPriorityCheckerData.h"
#include "tutorial/nodes/checkers/BarrelClickChecker.h"
#include "tutorial/nodes/checkers/BarrelClickCheckerData.h"
#include "tutorial/nodes/checkers/BarrelCountCheckerData.h"
#include "tutorial/nodes/checkers/ButtonClickChecker.h"
#include "tutorial/nodes/checkers/ButtonClickCheckerData.h"
#include "tutorial/nodes/checkers/CanBuyWorkerCheckerData.h"
#include "tutorial/nodes/checkers/CanGoToNextLevelCheckerData.h"
#include "tutorial/nodes/checkers/CanUpgradeShaftCheckerData.h"
#include "tutorial/nodes/checkers/CardLevelCheckerData.h"
#include "tutorial/nodes/checkers/ClickAnywhereChecker.h"
#include "tutorial/nodes/checkers/ClickAnywhereCheckerData.h"
#include "tutorial/nodes/checkers/CoinCountCheckerData.h"
#include "tutorial/nodes/checkers/ConesSpawnStartedCheckerData.h"
#include "tutorial/nodes/checkers/DelayedChecker.h"
#include "tutorial/nodes/checkers/DelayedCheckerData.h"
#include "tutorial/nodes/checkers/DelayedHintChecker.h"
#include "tutorial/nodes/checkers/DelayedHintCheckerData.h"
#include "tutorial/nodes/checkers/DragChecker.h"
#include "tutorial/nodes/checkers/DragCheckerData.h"
#include "tutorial/nodes/checkers/EntityIsFilledCheckerData.h"
#include "tutorial/nodes/checkers/EntityIsOnFieldCheckerData.h"
#include "tutorial/nodes/checkers/EntityNotNullCheckerData.h"
#include "tutorial/nodes/checkers/EntityRemovedCheckerData.h"
#include "tutorial/nodes/checkers/EventCanPlayNowCheckerData.h"
#include "tutorial/nodes/checkers/EventIdChecker.h"
#include "tutorial/nodes/checkers/EventIdCheckerData.h"
#include "tutorial/nodes/checkers/FieldCheckers.h"
#include "tutorial/nodes/checkers/FieldPositionIsValidCheckerData.h"
#include "tutorial/nodes/checkers/FirstEventLaunchCheckerData.h"
#include "tutorial/nodes/checkers/GateFillStartedCheckerData.h"
#include "tutorial/nodes/checkers/GlobalFlagCheckerData.h"
#include "tutorial/nodes/checkers/HasEnoughJettonsForPlayingCheckerData.h"
#include "tutorial/nodes/checkers/IsLowPriorityTutorialsOkCheckerData.h"
#include "tutorial/nodes/checkers/IsWindowNotOpenCheckerData.h"
#include "tutorial/nodes/checkers/LevelCheckerData.h"
#include "tutorial/nodes/checkers/LevelCheckers.h"
#include "tutorial/nodes/checkers/LevelUnloadCheckerData.h"
#include "tutorial/nodes/checkers/MetaCheckers.h"
#include "tutorial/nodes/checkers/PortalCheckers.h"
#include "tutorial/nodes/checkers/SceneObjectExistsCheckerData.h"
#include "tutorial/nodes/checkers/SequenceCheckers.h"
#include "tutorial/nodes/checkers/ShaftCheckers.h"
#include "tutorial/nodes/checkers/WindowCheckers.h"
#include "tutorial/nodes/finders/ConesInfoButtonData.h"
#include "tutorial/nodes/finders/WindowFinders.h"
#include "tutorial/view/TutorialUiAccessProvider.h"

namespace tobrins::tutorial::rows {
namespace {

// The checker receives the service's click stream and not the service, so EntityClickStream is
// called once for each node built. The click service therefore has to be in place before this
// builder runs, not just before the first click.
std::unique_ptr<TutorialObject> BuildBarrelClick(const Context& context, const Record& record) {
    // The cast makes no run-time check. The record must really be a BarrelClickCheckerData, and
    // the row that pairs this function with that type is what ensures it. The result is another
    // owner of the same record, not a copy of it.
    return std::make_unique<BarrelClickChecker>(
        std::static_pointer_cast<const BarrelClickCheckerData>(record),
        Need(context.services.EntityClickService, "EntityClickService").EntityClickStream());
}

// Unlike the barrel click builder, this one passes the whole service, so the choice of what to
// listen to lies in DragChecker.
std::unique_ptr<TutorialObject> BuildDrag(const Context& context, const Record& record) {
    return std::make_unique<DragChecker>(std::static_pointer_cast<const DragCheckerData>(record),
                                         Need(context.services.EntityDragService, "EntityDragService"));
}

std::unique_ptr<TutorialObject> BuildCanBuyWorker(const Context& context, const Record& record) {
    // The concrete pointer converts to one of TutorialObject on return. The checker must therefore
    // derive publicly from TutorialObject, and it will be destroyed through that base.
    return std::make_unique<CanBuyWorkerChecker>(
        std::static_pointer_cast<const CanBuyWorkerCheckerData>(record),
        Need(context.services.TutorialUiAccessProvider, "TutorialUiAccessProvider"));
}

// The label given to Need, "CardContainer", is not the name of the member it stands for,
// CardsResourceProvider. Renaming one leaves the other as it was, so search for both.
std::unique_ptr<TutorialObject> BuildCardLevel(const Context& context, const Record& record) {
    return std::make_unique<CardLevelChecker>(std::static_pointer_cast<const CardLevelCheckerData>(record),
                                              Need(context.services.CardsResourceProvider, "CardContainer"));
}

// HintTexts goes in as it stands, without Need, so this builder makes no check on it and the
// checker's constructor has to accept whatever the services hold.
std::unique_ptr<TutorialObject> BuildClickAnywhere(const Context& context, const Record& record) {
    return std::make_unique<ClickAnywhereChecker>(
        std::static_pointer_cast<const ClickAnywhereCheckerData>(record), context.services.HintTexts);
}

std::unique_ptr<TutorialObject> BuildConesSpawnStarted(const Context& context, const Record& record) {
    return std::make_unique<ConesSpawnStartedChecker>(
        std::static_pointer_cast<const ConesSpawnStartedCheckerData>(record),
        Need(context.services.ConesData, "ConesUserData"));
}

// The field comes before the record here, the reverse of the builders above. The order follows the
// constructor, so keep it when copying this function for another checker.
std::unique_ptr<TutorialObject> BuildEntityRemoved(const Context& context, const Record& record) {
    return std::make_unique<EntityRemovedChecker>(
        Need(context.services.Field, "Field"),
        std::static_pointer_cast<const EntityRemovedCheckerData>(record));
}

// The dependency goes through NeedFunction instead of Need. Its label, "EventsService", is also
// used in BuildFirstEventLaunch for a different member, so the label alone does not tell which of
// the two was asked for.
std::unique_ptr<TutorialObject> BuildEventCanPlayNow(const Context& context, const Record& record) {
    return std::make_unique<EventCanPlayNowChecker>(
        std::static_pointer_cast<const EventCanPlayNowCheckerData>(record),
        NeedFunction(context.services.IsEventReadyToPlay, "EventsService"));
}

// C++ does not fix the order in which these arguments are evaluated. If both the visits function
// and the persistent data are unset, either lookup may come first.
std::unique_ptr<TutorialObject> BuildFirstEventLaunch(const Context& context, const Record& record) {
    return std::make_unique<FirstEventLaunchChecker>(
        std::static_pointer_cast<const FirstEventLaunchCheckerData>(record),
        NeedFunction(context.services.EventVisits, "EventsService"),
        Need(context.services.PersistentData, "PersistentData"));
}

std::unique_ptr<TutorialObject> BuildGlobalFlagChecker(const Context& context, const Record& record) {
    return std::make_unique<GlobalFlagChecker>(std::static_pointer_cast<const GlobalFlagCheckerData>(record),
                                               Need(context.services.MiscData, "IMiscDataProvider"));
}

// Two services come first and the record last, as this constructor wants them.
std::unique_ptr<TutorialObject> BuildHasEnoughJettons(const Context& context, const Record& record) {
    return std::make_unique<HasEnoughJettonsForPlayingChecker>(
        Need(context.services.JettonsResourceProvider, "IJettonsResourceProvider"),
        Need(context.services.Parameters, "ParametersConfig"),
        std::static_pointer_cast<const HasEnoughJettonsForPlayingCheckerData>(record));
}

std::unique_ptr<TutorialObject> BuildLevel(const Context& context, const Record& record) {
    return std::make_unique<LevelChecker>(std::static_pointer_cast<const LevelCheckerData>(record),
                                          Need(context.services.PersistentData, "PersistentData"));
}

// As with barrel clicks, only a stream is handed on. It is taken from the level manager at build
// time, so the manager must already exist when the node is made.
std::unique_ptr<TutorialObject> BuildLevelUnload(const Context& context, const Record& record) {
    return std::make_unique<LevelUnloadChecker>(
        std::static_pointer_cast<const LevelUnloadCheckerData>(record),
        Need(context.services.LevelManager, "LevelManager").BeforeLevelUnloadStream());
}

}  // namespace

// The checkers' rows from A to L, in the one order.
void AddCheckerRowsAToL(Tables& tables) {
    // The record type is written twice, once as the row's key and once as the builder's Data
    // argument, and the two must agree. With different types the builder would cast a record to a
    // type it is not, which is undefined behaviour.
    tables.Both<AllShaftsActiveCheckerData>(
        &BuildOnField<AllShaftsActiveCheckerData, AllShaftsActiveChecker>);
    // This row and the next differ only in their template arguments. A change to BuildOnSequences
    // reaches both, and the IsLowPriorityTutorialsOk row below as well.
    tables.Both<AnotherTutorialActiveCheckerData>(
        &BuildOnSequences<AnotherTutorialActiveCheckerData, AnotherTutorialActiveChecker>);
    tables.Both<AnotherTutorialActiveWithPriorityCheckerData>(
        &BuildOnSequences<AnotherTutorialActiveWithPriorityCheckerData,
                          AnotherTutorialActiveWithPriorityChecker>);
    // The hand-written builders all have the same signature, so swapping two of them between rows
    // still compiles. Check the key against the cast inside the builder by eye.
    tables.Both<BarrelClickCheckerData>(&BuildBarrelClick);
    tables.Both<BarrelCountCheckerData>(&BuildOnField<BarrelCountCheckerData, BarrelCountChecker>);
    // The rows are not strictly alphabetical: this one sits between BarrelCount and ButtonClick,
    // and SceneObjectExists sits between FirstEventLaunch and GateFillStarted. Search the whole
    // list before adding a type, so that it is not entered twice.
    tables.Both<DragCheckerData>(&BuildDrag);
    tables.Both<ButtonClickCheckerData>(&BuildFromRecord<ButtonClickCheckerData, ButtonClickChecker>);
    tables.Both<CanBuyWorkerCheckerData>(&BuildCanBuyWorker);
    tables.Both<CanGoToNextLevelCheckerData>(
        &BuildOnField<CanGoToNextLevelCheckerData, CanGoToNextLevelChecker>);
    tables.Both<CanUpgradeShaftCheckerData>(
        &BuildOnLevelUps<CanUpgradeShaftCheckerData, CanUpgradeShaftChecker>);
    tables.Both<CardLevelCheckerData>(&BuildCardLevel);
    tables.Both<ClickAnywhereCheckerData>(&BuildClickAnywhere);
    tables.Both<CoinCountCheckerData>(&BuildOnField<CoinCountCheckerData, CoinCountChecker>);
    // This is a finder among the checkers. It has no row in AddFinderAndGraphRows, so removing it
    // here would leave ConesInfoButtonData without a builder.
    tables.Both<ConesInfoButtonData>(&BuildOnUi<ConesInfoButtonData, ConesInfoButtonFinder>);
    tables.Both<ConesSpawnStartedCheckerData>(&BuildConesSpawnStarted);
    // BuildFromRecord is named with a record and a node type only; use it for a node that needs no
    // service from the Context.
    tables.Both<DelayedCheckerData>(&BuildFromRecord<DelayedCheckerData, DelayedChecker>);
    tables.Both<DelayedHintCheckerData>(&BuildFromRecord<DelayedHintCheckerData, DelayedHintChecker>);
    tables.Both<EntityIsFilledCheckerData>(
        &BuildFromRecord<EntityIsFilledCheckerData, EntityIsFilledChecker>);
    tables.Both<EntityIsOnFieldCheckerData>(
        &BuildOnField<EntityIsOnFieldCheckerData, EntityIsOnFieldChecker>);
    tables.Both<EntityNotNullCheckerData>(&BuildFromRecord<EntityNotNullCheckerData, EntityNotNullChecker>);
    tables.Both<EntityRemovedCheckerData>(&BuildEntityRemoved);
    tables.Both<EventCanPlayNowCheckerData>(&BuildEventCanPlayNow);
    tables.Both<EventIdCheckerData>(&BuildFromRecord<EventIdCheckerData, EventIdChecker>);
    tables.Both<FieldPositionIsValidCheckerData>(
        &BuildFromRecord<FieldPositionIsValidCheckerData, FieldPositionIsValidChecker>);
    tables.Both<FirstEventLaunchCheckerData>(&BuildFirstEventLaunch);
    tables.Both<SceneObjectExistsCheckerData>(
        &BuildFromRecord<SceneObjectExistsCheckerData, SceneObjectExistsChecker>);
    tables.Both<GateFillStartedCheckerData>(
        &BuildOnField<GateFillStartedCheckerData, GateFillStartedChecker>);
    tables.Both<GlobalFlagCheckerData>(&BuildGlobalFlagChecker);
    tables.Both<HasEnoughJettonsForPlayingCheckerData>(&BuildHasEnoughJettons);
    tables.Both<IsLowPriorityTutorialsOkCheckerData>(
        &BuildOnSequences<IsLowPriorityTutorialsOkCheckerData, IsLowPriorityTutorialsOkChecker>);
    tables.Both<IsWindowNotOpenCheckerData>(
        &BuildOnWindows<IsWindowNotOpenCheckerData, IsWindowNotOpenChecker>);
    tables.Both<LevelCheckerData>(&BuildLevel);
    // A new checker with unusual dependencies takes two edits in this file: a builder in the
    // unnamed namespace and a row here that points to it.
    tables.Both<LevelUnloadCheckerData>(&BuildLevelUnload);
}

}  // namespace tobrins::tutorial::rows
