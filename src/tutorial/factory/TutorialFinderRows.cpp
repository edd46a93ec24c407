/*
 * Registers builders for the nodes that locate things on the field or in the UI, for the graph's
 * own nodes such as begin, end, branch and checkpoint, and for a few activities and checkers tied
 * to one scene. The rows choose where a builder is offered: Both, MainOnly or AdventureOnly. A
 * builder then reads the Context, where a null adventure pointer stands for the main game, and
 * passes the record and services to the node's constructor. Two builders raise their own errors
 * when something they depend on is absent; the others that need a service go through Need.
 */
#include "tutorial/factory/TutorialNodeRows.h"

#include <stdexcept>

#include "field/EntityDropService.h"
#include "field/Field.h"
#include "field/PathfindingInfoService.h"
#include "field/ShaftAutomationInfoCalculator.h"
#include "field/ShaftLevelUpService.h"
#include "field/view/EntityUiViewSpawner.h"
#include "tutorial/graph/TutorialBeginData.h"
#include "tutorial/graph/TutorialBranchData.h"
#include "tutorial/graph/TutorialCheckPointData.h"
#include "tutorial/graph/TutorialEndData.h"
#include "tutorial/graph/TutorialError.h"
#include "tutorial/graph/TutorialObject.h"
#include "tutorial/graph/TutorialRestartData.h"
#include "tutorial/nodes/activities/CameraScrollBlockActivityData.h"
#include "tutorial/nodes/activities/InputLockAdventureActivityData.h"
#include "tutorial/nodes/activities/PrioritizeGateMiningActivityData.h"
#include "tutorial/nodes/activities/TutorialCaptureActivities.h"
#include "tutorial/nodes/activities/TutorialFieldActivities.h"
#include "tutorial/nodes/activities/TutorialUiActivities.h"
#include "tutorial/nodes/activities/UiScrollLockActivityData.h"
#include "tutorial/nodes/checkers/AdventureCollectedChecker.h"
#include "tutorial/nodes/checkers/AdventureCollectedCheckerData.h"
#include "tutorial/nodes/checkers/MiniGameUnlockedCheckerData.h"
#include "tutorial/nodes/checkers/NotChecker.h"
#include "tutorial/nodes/checkers/NotCheckerData.h"
#include "tutorial/nodes/checkers/TutorialCheckerAll.h"
#include "tutorial/nodes/checkers/TutorialCheckerAllData.h"
#include "tutorial/nodes/checkers/TutorialCheckerAny.h"
#include "tutorial/nodes/checkers/TutorialCheckerAnyData.h"
#include "tutorial/nodes/checkers/WindowCheckers.h"
#include "tutorial/nodes/finders/BarrelFinder.h"
#include "tutorial/nodes/finders/BarrelFinderData.h"
#include "tutorial/nodes/finders/CannonProgressBarFinderData.h"
#include "tutorial/nodes/finders/CardFinderData.h"
#include "tutorial/nodes/finders/CardRareFinderData.h"
#include "tutorial/nodes/finders/CardUncommonFinderData.h"
#include "tutorial/nodes/finders/ElixirFromRockFinder.h"
#include "tutorial/nodes/finders/ElixirFromRockFinderData.h"
#include "tutorial/nodes/finders/EntityFinder.h"
#include "tutorial/nodes/finders/EntityFinderData.h"
#include "tutorial/nodes/finders/FreeChestFinderData.h"
#include "tutorial/nodes/finders/FreeTimePotionFinderData.h"
#include "tutorial/nodes/finders/MiniGameRockButtonsFinder.h"
#include "tutorial/nodes/finders/MiniGameRockButtonsFinderData.h"
#include "tutorial/nodes/finders/MysteryBoxFinderData.h"
#include "tutorial/nodes/finders/PortalActivateButtonFinderData.h"
#include "tutorial/nodes/finders/PositionFinders.h"
#include "tutorial/nodes/finders/PositionForMiningFinderData.h"
#include "tutorial/nodes/finders/PositionNearPortalFinderData.h"
#include "tutorial/nodes/finders/ShaftActivateButtonDynamicFinderData.h"
#include "tutorial/nodes/finders/ShaftActivateButtonFinderData.h"
#include "tutorial/nodes/finders/ShaftAutomateButtonFinderData.h"
#include "tutorial/nodes/finders/ShaftCollectButtonFinderData.h"
#include "tutorial/nodes/finders/ShaftRewardButtonFinderData.h"
#include "tutorial/nodes/finders/ShaftTypeBasicFinderData.h"
#include "tutorial/nodes/finders/ShaftUpgradeButtonFinderData.h"
#include "tutorial/nodes/finders/Tutorial5ShaftFinderData.h"
#include "tutorial/nodes/finders/Tutorial5UpgradeButtonFinderData.h"
#include "tutorial/nodes/finders/UiFinders.h"
#include "tutorial/nodes/finders/UiObjectByIdFinderData.h"
#include "tutorial/nodes/finders/WindowFinders.h"
#include "tutorial/nodes/finders/WorldPosByGridPosFinderData.h"
#include "tutorial/runtime/TutorialBegin.h"
#include "tutorial/runtime/TutorialBranch.h"
#include "tutorial/runtime/TutorialCheckPoint.h"
#include "tutorial/runtime/TutorialEnd.h"
#include "tutorial/runtime/TutorialRestart.h"
#include "tutorial/view/TutorialUiAccessProvider.h"
#include "ui/root/UIProvider.h"

namespace tobrins::tutorial::rows {
namespace {

// A finder of a button on a field entity's overlay.
template <typename Data, typename Node>
std::unique_ptr<TutorialObject> BuildOnEntityViews(const Context& context, const Record& record) {
    // Node must have a constructor taking the record, the field and the view spawner in this
    // order, otherwise the row that names it will not compile. The cast itself is unchecked, so
    // Data has to match the row's key.
    return std::make_unique<Node>(std::static_pointer_cast<const Data>(record),
                                  Need(context.services.Field, "Field"),
                                  Need(context.services.EntityUiViewSpawner, "EntityUiViewSpawner"));
}

// A finder of a card of a rarity in the open cards window.
template <typename Data, typename Node>
std::unique_ptr<TutorialObject> BuildCardOfRarity(const Context& context, const Record& record) {
    // Both rarity rows share this code and nothing here names a rarity, so the difference between
    // rare and uncommon lies in the Node type or in its record.
    return std::make_unique<Node>(std::static_pointer_cast<const Data>(record),
                                  Need(context.services.UIProvider, "UIProvider"),
                                  Need(context.services.CardsConfig, "CardsConfig"));
}

// This finder takes level-up and automation services besides the field, a combination no other
// builder here passes.
std::unique_ptr<TutorialObject> BuildEntityFinder(const Context& context, const Record& record) {
    // A reference, so the services are not copied and the objects looked up below are those of the
    // caller's Context.
    const TutorialNodeServices& services = context.services;
    return std::make_unique<EntityFinder>(
        std::static_pointer_cast<const EntityFinderData>(record), Need(services.Field, "Field"),
        Need(services.ShaftLevelUpService, "ShaftLevelUpService"),
        Need(services.ShaftAutomationInfoCalculator, "ShaftAutomationInfoCalculator"));
}

std::unique_ptr<TutorialObject> BuildMiniGameRockButtons(const Context& context, const Record& record) {
    return std::make_unique<MiniGameRockButtonsFinder>(
        std::static_pointer_cast<const MiniGameRockButtonsFinderData>(record),
        Need(context.services.TutorialUiAccessProvider, "TutorialUiAccessProvider"));
}

// Only pathfinding is passed, without the field, in contrast to BuildPositionNearPortal below.
std::unique_ptr<TutorialObject> BuildPositionForMining(const Context& context, const Record& record) {
    return std::make_unique<PositionForMiningFinder>(
        std::static_pointer_cast<const PositionForMiningFinderData>(record),
        Need(context.services.PathfindingInfoService, "PathfindingInfoService"));
}

// Pathfinding comes before the field here, while the checkers that take both, such as
// PortalAccessChecker, want the field first.
std::unique_ptr<TutorialObject> BuildPositionNearPortal(const Context& context, const Record& record) {
    return std::make_unique<PositionNearPortalFinder>(
        std::static_pointer_cast<const PositionNearPortalFinderData>(record),
        Need(context.services.PathfindingInfoService, "PathfindingInfoService"),
        Need(context.services.Field, "Field"));
}

// BuildOnEntityViews does not fit this finder because that template also passes the field, and
// this constructor takes only the record and the spawner. The non-dynamic
// ShaftActivateButtonFinder does use the template.
std::unique_ptr<TutorialObject> BuildShaftActivateButtonDynamic(const Context& context,
                                                                const Record& record) {
    return std::make_unique<ShaftActivateButtonDynamicFinder>(
        std::static_pointer_cast<const ShaftActivateButtonDynamicFinderData>(record),
        Need(context.services.EntityUiViewSpawner, "EntityUiViewSpawner"));
}

std::unique_ptr<TutorialObject> BuildUiObjectById(const Context& context, const Record& record) {
    return std::make_unique<UiObjectByIdFinder>(
        std::static_pointer_cast<const UiObjectByIdFinderData>(record),
        Need(context.services.TutorialUiAccessProvider, "TutorialUiAccessProvider"));
}

// The checkpoint node gets the player data by reference, so the null test must come before the
// dereference in the call below.
std::unique_ptr<TutorialObject> BuildCheckPoint(const Context& context, const Record& record) {
    // Missing player data raises std::logic_error and not TutorialError, so a handler that catches
    // only TutorialError will let it through. It reports a fault in the setup, whereas
    // BuildAdventureCollected reports one in the authored sequence.
    if (context.services.UserDataContainer == nullptr) {
        throw std::logic_error("the tutorial's nodes were given no player data");
    }
    // The activation argument is read from the Context itself, not from its services like the
    // player data, so whoever fills the Context has to set it separately.
    return std::make_unique<TutorialCheckPoint>(
        std::static_pointer_cast<const TutorialCheckPointData>(record), *context.services.UserDataContainer,
        context.checkPointActivation);
}

// The adventure's claims exist in the adventure scene only: a main-game sequence holding this
// checker is an authoring error, and the sequence is left out.
std::unique_ptr<TutorialObject> BuildAdventureCollected(const Context& context, const Record& record) {
    // The test has to come first because the adventure pointer is dereferenced below. It is needed
    // at all because this checker's row is registered with Both, so the main game can reach this
    // builder with a null adventure.
    if (context.adventure == nullptr) {
        throw TutorialError(
            "AdventureCollectedChecker works in the adventure only: the main game has no adventure logic");
    }
    // The checker is given both the before and the after member of the claim, in that order. If
    // they have the same type, the compiler will not notice a swap.
    return std::make_unique<AdventureCollectedChecker>(
        std::static_pointer_cast<const AdventureCollectedCheckerData>(record),
        context.adventure->BeforeEntityClaimed, context.adventure->AfterEntityClaimed);
}

// Its row is MainOnly, so the drop service is looked up only where the main game's rows are used.
std::unique_ptr<TutorialObject> BuildPrioritizeGateMining(const Context& context, const Record& record) {
    return std::make_unique<PrioritizeGateMiningActivity>(
        std::static_pointer_cast<const PrioritizeGateMiningActivityData>(record),
        Need(context.services.EntityDropService, "EntityDropService"));
}

std::unique_ptr<TutorialObject> BuildMiniGameUnlocked(const Context& context, const Record& record) {
    return std::make_unique<MiniGameUnlockedChecker>(
        std::static_pointer_cast<const MiniGameUnlockedCheckerData>(record),
        Need(context.services.UIUnlockService, "UIUnlockService"));
}

// Gives the two adventure-only builders one place to get past the adventure pointer before they
// read its members. It returns a reference, so the services object must outlive its use by the
// caller.
const TutorialAdventureNodeServices& AdventureOf(const Context& context) {
    return Need(context.adventure, "adventure services");
}

std::unique_ptr<TutorialObject> BuildCameraScrollBlock(const Context& context, const Record& record) {
    // Two lookups are nested and so run in a fixed order: first the adventure services, then the
    // scroll switch inside them. Each has its own label, which tells a missing adventure from a
    // missing switch.
    return std::make_unique<CameraScrollBlockActivity>(
        std::static_pointer_cast<const CameraScrollBlockActivityData>(record),
        Need(AdventureOf(context).CameraScrollSwitch, "camera scroll"));
}

// This follows the same two-step lookup as the camera block, with the adventure's taps as the
// inner dependency.
std::unique_ptr<TutorialObject> BuildInputLockAdventure(const Context& context, const Record& record) {
    return std::make_unique<InputLockAdventureActivity>(
        std::static_pointer_cast<const InputLockAdventureActivityData>(record),
        Need(AdventureOf(context).AdventureClicks, "adventure taps"));
}

}  // namespace

// The finders' rows, the graph's nodes, then the rows of the game scene alone and of the adventure alone.
void AddFinderAndGraphRows(Tables& tables) {
    // The shared field builder used for many checkers serves finders as well, since it depends
    // only on the constructor's shape and not on the kind of node.
    tables.Both<BarrelFinderData>(&BuildOnField<BarrelFinderData, BarrelFinder>);
    // The overlay finders go through BuildOnEntityViews: the cannon bar, the portal button, five
    // shaft buttons and the Tutorial5 upgrade button. A change to that template touches all eight
    // rows.
    tables.Both<CannonProgressBarFinderData>(
        &BuildOnEntityViews<CannonProgressBarFinderData, CannonProgressBarFinder>);
    // The plain card finder uses BuildOnUi, while the rare and uncommon ones need the card
    // configuration and go through BuildCardOfRarity.
    tables.Both<CardFinderData>(&BuildOnUi<CardFinderData, CardFinder>);
    tables.Both<CardRareFinderData>(&BuildCardOfRarity<CardRareFinderData, CardRareFinder>);
    tables.Both<CardUncommonFinderData>(&BuildCardOfRarity<CardUncommonFinderData, CardUncommonFinder>);
    tables.Both<ElixirFromRockFinderData>(&BuildOnField<ElixirFromRockFinderData, ElixirFromRockFinder>);
    tables.Both<EntityFinderData>(&BuildEntityFinder);
    tables.Both<FreeChestFinderData>(&BuildOnUi<FreeChestFinderData, FreeChestFinder>);
    tables.Both<FreeTimePotionFinderData>(&BuildOnUi<FreeTimePotionFinderData, FreeTimePotionFinder>);
    tables.Both<MiniGameRockButtonsFinderData>(&BuildMiniGameRockButtons);
    // The names do not match here: MysteryBoxFinderData belongs to MysteryBoxPosFinder. Searching
    // for a MysteryBoxFinder class by the record's name will miss it.
    tables.Both<MysteryBoxFinderData>(&BuildOnField<MysteryBoxFinderData, MysteryBoxPosFinder>);
    tables.Both<PortalActivateButtonFinderData>(
        &BuildOnEntityViews<PortalActivateButtonFinderData, PortalActivateButtonFinder>);
    tables.Both<PositionForMiningFinderData>(&BuildPositionForMining);
    tables.Both<PositionNearPortalFinderData>(&BuildPositionNearPortal);
    tables.Both<ShaftActivateButtonDynamicFinderData>(&BuildShaftActivateButtonDynamic);
    tables.Both<ShaftActivateButtonFinderData>(
        &BuildOnEntityViews<ShaftActivateButtonFinderData, ShaftActivateButtonFinder>);
    tables.Both<ShaftAutomateButtonFinderData>(
        &BuildOnEntityViews<ShaftAutomateButtonFinderData, ShaftAutomateButtonFinder>);
    tables.Both<ShaftCollectButtonFinderData>(
        &BuildOnEntityViews<ShaftCollectButtonFinderData, ShaftCollectButtonFinder>);
    tables.Both<ShaftRewardButtonFinderData>(
        &BuildOnEntityViews<ShaftRewardButtonFinderData, ShaftRewardButtonFinder>);
    // This finder and Tutorial5ShaftFinder receive no service at build time, unlike EntityFinder.
    tables.Both<ShaftTypeBasicFinderData>(&BuildFromRecord<ShaftTypeBasicFinderData, ShaftTypeBasicFinder>);
    tables.Both<ShaftUpgradeButtonFinderData>(
        &BuildOnEntityViews<ShaftUpgradeButtonFinderData, ShaftUpgradeButtonFinder>);
    tables.Both<Tutorial5ShaftFinderData>(&BuildFromRecord<Tutorial5ShaftFinderData, Tutorial5ShaftFinder>);
    tables.Both<Tutorial5UpgradeButtonFinderData>(
        &BuildOnEntityViews<Tutorial5UpgradeButtonFinderData, Tutorial5UpgradeButtonFinder>);
    tables.Both<UiObjectByIdFinderData>(&BuildUiObjectById);
    tables.Both<WorldPosByGridPosFinderData>(
        &BuildFromRecord<WorldPosByGridPosFinderData, WorldPosByGridPosFinder>);
    // The combining checkers All, Any and Not are built from their records only. Nothing here
    // builds or attaches the checkers they combine, so these have to be supplied in some other way
    // after or through the record.
    tables.Both<TutorialCheckerAllData>(&BuildFromRecord<TutorialCheckerAllData, TutorialCheckerAll>);
    tables.Both<TutorialCheckerAnyData>(&BuildFromRecord<TutorialCheckerAnyData, TutorialCheckerAny>);
    tables.Both<NotCheckerData>(&BuildFromRecord<NotCheckerData, NotChecker>);
    // The graph's own nodes start here. Begin, end, branch and restart need just the record, while
    // the checkpoint has its own builder because it also needs player data and the activation from
    // the Context.
    tables.Both<TutorialBeginData>(&BuildFromRecord<TutorialBeginData, TutorialBegin>);
    tables.Both<TutorialCheckPointData>(&BuildCheckPoint);
    tables.Both<TutorialEndData>(&BuildFromRecord<TutorialEndData, TutorialEnd>);
    tables.Both<TutorialBranchData>(&BuildFromRecord<TutorialBranchData, TutorialBranch>);
    tables.Both<TutorialRestartData>(&BuildFromRecord<TutorialRestartData, TutorialRestart>);
    // The row is offered to both scenes although the node works in one, so that a main-game
    // sequence using it reaches the builder's explicit error message.
    tables.Both<AdventureCollectedCheckerData>(&BuildAdventureCollected);
    // From here on a row belongs to a single scene. Moving one to Both would let the other scene
    // call a builder whose services may not be set there.
    tables.MainOnly<PrioritizeGateMiningActivityData>(&BuildPrioritizeGateMining);
    tables.MainOnly<UiScrollLockActivityData>(
        &BuildFromRecord<UiScrollLockActivityData, UiScrollLockActivity>);
    tables.MainOnly<MiniGameUnlockedCheckerData>(&BuildMiniGameUnlocked);
    // Both adventure rows call AdventureOf, which needs the adventure pointer to be set. Keep them
    // AdventureOnly for that reason.
    tables.AdventureOnly<CameraScrollBlockActivityData>(&BuildCameraScrollBlock);
    tables.AdventureOnly<InputLockAdventureActivityData>(&BuildInputLockAdventure);
}

}  // namespace tobrins::tutorial::rows
