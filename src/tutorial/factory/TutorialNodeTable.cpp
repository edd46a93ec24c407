#include "tutorial/factory/TutorialNodeTable.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "field/LevelManager.h"
#include "field/view/EntityClickService.h"
#include "field/view/EntityDragService.h"
#include "platform/reflect/Registry.h"
#include "tutorial/factory/TutorialNodeServices.h"
#include "tutorial/graph/TutorialBeginData.h"
#include "tutorial/graph/TutorialBranchData.h"
#include "tutorial/graph/TutorialCheckPointData.h"
#include "tutorial/graph/TutorialEndData.h"
#include "tutorial/graph/TutorialError.h"
#include "tutorial/graph/TutorialRestartData.h"
#include "tutorial/graph/TutorialStepData.h"
#include "tutorial/nodes/activities/BlackHoleActivity.h"
#include "tutorial/nodes/activities/BlackHoleEntityActivity.h"
#include "tutorial/nodes/activities/DragAnimationActivity.h"
#include "tutorial/nodes/activities/DragAnimationDynamicActivity.h"
#include "tutorial/nodes/activities/EventBubbleActivity.h"
#include "tutorial/nodes/activities/PointUiObjectActivity.h"
#include "tutorial/nodes/activities/PointWorldPosActivity.h"
#include "tutorial/nodes/activities/ShowBubbleActivity.h"
#include "tutorial/nodes/activities/TutorialUiActivities.h"
#include "tutorial/nodes/checkers/AdventureCollectedChecker.h"
#include "tutorial/nodes/checkers/BarrelClickChecker.h"
#include "tutorial/nodes/checkers/ButtonClickChecker.h"
#include "tutorial/nodes/checkers/ClickAnywhereChecker.h"
#include "tutorial/nodes/checkers/DelayedChecker.h"
#include "tutorial/nodes/checkers/DelayedCheckerData.h"
#include "tutorial/nodes/checkers/DelayedHintChecker.h"
#include "tutorial/nodes/checkers/DelayedHintCheckerData.h"
#include "tutorial/nodes/checkers/DragChecker.h"
#include "tutorial/nodes/checkers/EventIdChecker.h"
#include "tutorial/nodes/checkers/EventIdCheckerData.h"
#include "tutorial/nodes/checkers/LevelCheckers.h"
#include "tutorial/nodes/checkers/MetaCheckers.h"
#include "tutorial/nodes/checkers/NotChecker.h"
#include "tutorial/nodes/checkers/NotCheckerData.h"
#include "tutorial/nodes/checkers/PortalCheckers.h"
#include "tutorial/nodes/checkers/SequenceCheckers.h"
#include "tutorial/nodes/checkers/SleepChecker.h"
#include "tutorial/nodes/checkers/SleepCheckerData.h"
#include "tutorial/nodes/checkers/TimerChecker.h"
#include "tutorial/nodes/checkers/TimerCheckerData.h"
#include "tutorial/nodes/checkers/TutorialCheckerAll.h"
#include "tutorial/nodes/checkers/TutorialCheckerAllData.h"
#include "tutorial/nodes/checkers/TutorialCheckerAny.h"
#include "tutorial/nodes/checkers/TutorialCheckerAnyData.h"
#include "tutorial/nodes/finders/BarrelFinder.h"
#include "tutorial/nodes/finders/ElixirFromRockFinder.h"
#include "tutorial/nodes/finders/EntityFinder.h"
#include "tutorial/nodes/finders/MiniGameRockButtonsFinder.h"
#include "tutorial/nodes/finders/PositionFinders.h"
#include "tutorial/nodes/finders/UiFinders.h"
#include "tutorial/nodes/finders/WindowFinders.h"
#include "tutorial/runtime/TutorialBegin.h"
#include "tutorial/runtime/TutorialBranch.h"
#include "tutorial/runtime/TutorialEnd.h"
#include "tutorial/runtime/TutorialRestart.h"
#include "tutorial/runtime/TutorialStep.h"
#include "tutorial/view/TutorialInputBlocker.h"
#include "ui/root/UIProvider.h"

namespace tobrins::tutorial {
namespace {

using Context = TutorialNodeTable::Context;
using Record = std::shared_ptr<const TutorialObjectData>;

// A node built from its record alone.
template <typename Data, typename Node>
std::unique_ptr<TutorialObject> BuildFromRecord(const Context&, const Record& record) {
    return std::make_unique<Node>(std::static_pointer_cast<const Data>(record));
}

// A service the root must have handed over for the node to be built.
template <typename T>
T& Need(T* service, const char* name) {
    if (service == nullptr) {
        throw std::logic_error(std::string("the tutorial's nodes were given no ") + name);
    }
    return *service;
}

std::unique_ptr<TutorialObject> BuildClickAnywhere(const Context& context, const Record& record) {
    return std::make_unique<ClickAnywhereChecker>(
        std::static_pointer_cast<const ClickAnywhereCheckerData>(record), context.services.HintTexts);
}

std::unique_ptr<TutorialObject> BuildDrag(const Context& context, const Record& record) {
    return std::make_unique<DragChecker>(std::static_pointer_cast<const DragCheckerData>(record),
                                         Need(context.services.EntityDragService, "EntityDragService"));
}

std::unique_ptr<TutorialObject> BuildBarrelClick(const Context& context, const Record& record) {
    return std::make_unique<BarrelClickChecker>(
        std::static_pointer_cast<const BarrelClickCheckerData>(record),
        Need(context.services.EntityClickService, "EntityClickService").EntityClickStream());
}

// A finder that looks at the field alone.
template <typename Data, typename Node>
std::unique_ptr<TutorialObject> BuildOnField(const Context& context, const Record& record) {
    return std::make_unique<Node>(std::static_pointer_cast<const Data>(record),
                                  Need(context.services.Field, "Field"));
}

std::unique_ptr<TutorialObject> BuildEntityFinder(const Context& context, const Record& record) {
    const TutorialNodeServices& services = context.services;
    return std::make_unique<EntityFinder>(
        std::static_pointer_cast<const EntityFinderData>(record), Need(services.Field, "Field"),
        Need(services.ShaftLevelUpService, "ShaftLevelUpService"),
        Need(services.ShaftAutomationInfoCalculator, "ShaftAutomationInfoCalculator"));
}

std::unique_ptr<TutorialObject> BuildPositionForMining(const Context& context, const Record& record) {
    return std::make_unique<PositionForMiningFinder>(
        std::static_pointer_cast<const PositionForMiningFinderData>(record),
        Need(context.services.PathfindingInfoService, "PathfindingInfoService"));
}

std::unique_ptr<TutorialObject> BuildPositionNearPortal(const Context& context, const Record& record) {
    return std::make_unique<PositionNearPortalFinder>(
        std::static_pointer_cast<const PositionNearPortalFinderData>(record),
        Need(context.services.PathfindingInfoService, "PathfindingInfoService"),
        Need(context.services.Field, "Field"));
}

// A finder of a button on a field entity's overlay.
template <typename Data, typename Node>
std::unique_ptr<TutorialObject> BuildOnEntityViews(const Context& context, const Record& record) {
    return std::make_unique<Node>(std::static_pointer_cast<const Data>(record),
                                  Need(context.services.Field, "Field"),
                                  Need(context.services.EntityUiViewSpawner, "EntityUiViewSpawner"));
}

std::unique_ptr<TutorialObject> BuildShaftActivateButtonDynamic(const Context& context,
                                                                const Record& record) {
    return std::make_unique<ShaftActivateButtonDynamicFinder>(
        std::static_pointer_cast<const ShaftActivateButtonDynamicFinderData>(record),
        Need(context.services.EntityUiViewSpawner, "EntityUiViewSpawner"));
}

std::unique_ptr<TutorialObject> BuildMiniGameRockButtons(const Context& context, const Record& record) {
    return std::make_unique<MiniGameRockButtonsFinder>(
        std::static_pointer_cast<const MiniGameRockButtonsFinderData>(record),
        Need(context.services.TutorialUiAccessProvider, "TutorialUiAccessProvider"));
}

std::unique_ptr<TutorialObject> BuildUiObjectById(const Context& context, const Record& record) {
    return std::make_unique<UiObjectByIdFinder>(
        std::static_pointer_cast<const UiObjectByIdFinderData>(record),
        Need(context.services.TutorialUiAccessProvider, "TutorialUiAccessProvider"));
}

// A finder that searches the interface's roots.
template <typename Data, typename Node>
std::unique_ptr<TutorialObject> BuildOnUi(const Context& context, const Record& record) {
    return std::make_unique<Node>(std::static_pointer_cast<const Data>(record),
                                  Need(context.services.UIProvider, "UIProvider"));
}

// A finder of a card of a rarity in the open cards window.
template <typename Data, typename Node>
std::unique_ptr<TutorialObject> BuildCardOfRarity(const Context& context, const Record& record) {
    return std::make_unique<Node>(std::static_pointer_cast<const Data>(record),
                                  Need(context.services.UIProvider, "UIProvider"),
                                  Need(context.services.CardsConfig, "CardsConfig"));
}

std::unique_ptr<TutorialObject> BuildCheckPoint(const Context& context, const Record& record) {
    if (context.services.UserDataContainer == nullptr) {
        throw std::logic_error("the tutorial's nodes were given no player data");
    }
    return std::make_unique<TutorialCheckPoint>(
        std::static_pointer_cast<const TutorialCheckPointData>(record), *context.services.UserDataContainer,
        context.checkPointActivation);
}

// A service the scene's root did not hand over: the node cannot be built, and its sequence is left out.
template <typename T>
T& Require(T* service, const char* what) {
    if (service == nullptr) {
        throw std::logic_error(std::string("the tutorial's nodes were given no ") + what);
    }
    return *service;
}

TutorialUiLayers UiLayersOf(const TutorialNodeServices& services) {
    return TutorialUiLayers{Require(services.View, "tutorial layer"),
                            Require(services.WorldRoot, "layer beneath the HUD")};
}

template <typename Data, typename Node>
std::unique_ptr<TutorialObject> BuildPointUiObject(const Context& context, const Record& record) {
    const TutorialNodeServices& services = context.services;
    return std::make_unique<Node>(std::static_pointer_cast<const Data>(record), UiLayersOf(services),
                                  Require(services.ProviderPool, "tutorial pools"),
                                  Require(services.Screens, "windows and popups"));
}

std::unique_ptr<TutorialObject> BuildPointWorldPos(const Context& context, const Record& record) {
    const TutorialNodeServices& services = context.services;
    return std::make_unique<PointWorldPosActivity>(
        std::static_pointer_cast<const PointWorldPosActivityData>(record),
        Require(services.ProviderPool, "tutorial pools"), UiLayersOf(services), services.WorldCamera,
        Require(services.Screens, "windows and popups"));
}

template <typename Data, typename Node>
std::unique_ptr<TutorialObject> BuildDragAnimation(const Context& context, const Record& record) {
    const TutorialNodeServices& services = context.services;
    return std::make_unique<Node>(std::static_pointer_cast<const Data>(record),
                                  Require(services.ProviderPool, "tutorial pools"), UiLayersOf(services),
                                  services.WorldCamera);
}

std::unique_ptr<TutorialObject> BuildBlackHole(const Context& context, const Record& record) {
    return std::make_unique<BlackHoleActivity>(std::static_pointer_cast<const BlackHoleActivityData>(record),
                                               Require(context.services.View, "tutorial layer"));
}

std::unique_ptr<TutorialObject> BuildBlackHoleEntity(const Context& context, const Record& record) {
    return std::make_unique<BlackHoleEntityActivity>(
        std::static_pointer_cast<const BlackHoleEntityActivityData>(record),
        Require(context.services.View, "tutorial layer"), context.services.WorldCamera);
}

std::unique_ptr<TutorialObject> BuildLimitDrop(const Context& context, const Record& record) {
    return std::make_unique<LimitDropActivity>(std::static_pointer_cast<const LimitDropActivityData>(record),
                                               Require(context.services.DropService, "drop service"),
                                               Require(context.services.DragService, "drag service"));
}

std::unique_ptr<TutorialObject> BuildInputLock(const Context& context, const Record& record) {
    const TutorialNodeServices& services = context.services;
    return std::make_unique<InputLockActivity>(
        std::static_pointer_cast<const InputLockActivityData>(record),
        Require(services.TutorialInputBlocker, "input blocker"),
        Require(services.UIProvider, "UIProvider").InputEventsListener(),
        Require(services.ClickSwitch, "field taps"), Require(services.DragSwitch, "field drags"));
}

std::unique_ptr<TutorialObject> BuildElementAccess(const Context& context, const Record& record) {
    return std::make_unique<ElementAccessActivity>(
        std::static_pointer_cast<const ElementAccessActivityData>(record),
        Require(context.services.TutorialInputBlocker, "input blocker"));
}

std::unique_ptr<TutorialObject> BuildLimitClick(const Context& context, const Record& record) {
    return std::make_unique<LimitClickActivity>(
        std::static_pointer_cast<const LimitClickActivityData>(record),
        Require(context.services.ClickFilter, "field taps"));
}

std::unique_ptr<TutorialObject> BuildShopScrollTo(const Context& context, const Record& record) {
    return std::make_unique<ShopScrollToActivity>(
        std::static_pointer_cast<const ShopScrollToActivityData>(record),
        Require(context.services.Shop, "shop window"));
}

const TutorialAdventureNodeServices& AdventureOf(const Context& context) {
    return Require(context.adventure, "adventure services");
}

std::unique_ptr<TutorialObject> BuildCameraScrollBlock(const Context& context, const Record& record) {
    return std::make_unique<CameraScrollBlockActivity>(
        std::static_pointer_cast<const CameraScrollBlockActivityData>(record),
        Require(AdventureOf(context).CameraScrollSwitch, "camera scroll"));
}

std::unique_ptr<TutorialObject> BuildInputLockAdventure(const Context& context, const Record& record) {
    return std::make_unique<InputLockAdventureActivity>(
        std::static_pointer_cast<const InputLockAdventureActivityData>(record),
        Require(AdventureOf(context).AdventureClicks, "adventure taps"));
}

std::unique_ptr<TutorialObject> BuildShowBubble(const Context& context, const Record& record) {
    const TutorialNodeServices& services = context.services;
    return std::make_unique<ShowBubbleActivity>(
        std::static_pointer_cast<const ShowBubbleActivityData>(record),
        Require(services.View, "tutorial layer"), Require(services.ProviderPool, "tutorial pools"),
        services.PlayBubbleSound);
}

std::unique_ptr<TutorialObject> BuildEventBubble(const Context& context, const Record& record) {
    const TutorialNodeServices& services = context.services;
    return std::make_unique<EventBubbleActivity>(
        std::static_pointer_cast<const EventBubbleActivityData>(record),
        Require(services.View, "tutorial layer"), Require(services.ProviderPool, "tutorial pools"),
        services.PlayBubbleSound, services.CurrentEventType);
}

// The checkers that wait on the tutorial service's other sequences.
template <typename Data, typename Node>
std::unique_ptr<TutorialObject> BuildOnSequences(const Context& context, const Record& record) {
    return std::make_unique<Node>(std::static_pointer_cast<const Data>(record), context.sequences);
}

std::unique_ptr<TutorialObject> BuildPortalAccess(const Context& context, const Record& record) {
    return std::make_unique<PortalAccessChecker>(
        std::static_pointer_cast<const PortalAccessCheckerData>(record),
        Need(context.services.Field, "Field"),
        Need(context.services.PathfindingInfoService, "PathfindingInfoService"));
}

std::unique_ptr<TutorialObject> BuildPortalActivation(const Context& context, const Record& record) {
    return std::make_unique<PortalActivationChecker>(
        std::static_pointer_cast<const PortalActivationCheckerData>(record),
        Need(context.services.PortalActivationActive, "PortalActivationLogic"));
}

std::unique_ptr<TutorialObject> BuildLevel(const Context& context, const Record& record) {
    return std::make_unique<LevelChecker>(std::static_pointer_cast<const LevelCheckerData>(record),
                                          Need(context.services.PersistentData, "PersistentData"));
}

std::unique_ptr<TutorialObject> BuildLevelUnload(const Context& context, const Record& record) {
    return std::make_unique<LevelUnloadChecker>(
        std::static_pointer_cast<const LevelUnloadCheckerData>(record),
        Need(context.services.LevelManager, "LevelManager").BeforeLevelUnloadStream());
}

// A function the root must have handed over for the node to be built.
template <typename F>
const F& NeedFunction(const F& function, const char* name) {
    if (!function) {
        throw std::logic_error(std::string("the tutorial's nodes were given no ") + name);
    }
    return function;
}

std::unique_ptr<TutorialObject> BuildEventCanPlayNow(const Context& context, const Record& record) {
    return std::make_unique<EventCanPlayNowChecker>(
        std::static_pointer_cast<const EventCanPlayNowCheckerData>(record),
        NeedFunction(context.services.IsEventReadyToPlay, "EventsService"));
}

std::unique_ptr<TutorialObject> BuildFirstEventLaunch(const Context& context, const Record& record) {
    return std::make_unique<FirstEventLaunchChecker>(
        std::static_pointer_cast<const FirstEventLaunchCheckerData>(record),
        NeedFunction(context.services.EventVisits, "EventsService"),
        Need(context.services.PersistentData, "PersistentData"));
}

std::unique_ptr<TutorialObject> BuildHasEnoughJettons(const Context& context, const Record& record) {
    return std::make_unique<HasEnoughJettonsForPlayingChecker>(
        Need(context.services.JettonsResourceProvider, "IJettonsResourceProvider"),
        Need(context.services.Parameters, "ParametersConfig"),
        std::static_pointer_cast<const HasEnoughJettonsForPlayingCheckerData>(record));
}

std::unique_ptr<TutorialObject> BuildCardLevel(const Context& context, const Record& record) {
    return std::make_unique<CardLevelChecker>(std::static_pointer_cast<const CardLevelCheckerData>(record),
                                              Need(context.services.CardsResourceProvider, "CardContainer"));
}

std::unique_ptr<TutorialObject> BuildConesSpawnStarted(const Context& context, const Record& record) {
    return std::make_unique<ConesSpawnStartedChecker>(
        std::static_pointer_cast<const ConesSpawnStartedCheckerData>(record),
        Need(context.services.ConesData, "ConesUserData"));
}

std::unique_ptr<TutorialObject> BuildGlobalFlagChecker(const Context& context, const Record& record) {
    return std::make_unique<GlobalFlagChecker>(std::static_pointer_cast<const GlobalFlagCheckerData>(record),
                                               Need(context.services.MiscDataProvider, "IMiscDataProvider"));
}

std::unique_ptr<TutorialObject> BuildTutorialCheckpointChecker(const Context& context, const Record& record) {
    return std::make_unique<TutorialCheckpointChecker>(
        std::static_pointer_cast<const TutorialCheckpointCheckerData>(record),
        Need(context.services.UserDataContainer, "player data"));
}

// The adventure's claims exist in the adventure scene only: a main-game sequence holding this
// checker is an authoring error, and the sequence is left out.
std::unique_ptr<TutorialObject> BuildAdventureCollected(const Context& context, const Record& record) {
    if (context.adventure == nullptr) {
        throw TutorialError(
            "AdventureCollectedChecker works in the adventure only: the main game has no adventure logic");
    }
    return std::make_unique<AdventureCollectedChecker>(
        std::static_pointer_cast<const AdventureCollectedCheckerData>(record),
        context.adventure->BeforeEntityClaimed, context.adventure->AfterEntityClaimed);
}

struct Tables {
    std::vector<TutorialNodeTable::Row> main;
    std::vector<TutorialNodeTable::Row> adventure;
    TutorialRecordTypes types;

    // A row of both tables, at the same place of each.
    template <typename Data>
    void Both(TutorialNodeTable::Builder build) {
        main.push_back(RowOf<Data>(build));
        adventure.push_back(RowOf<Data>(build));
        types.Add<Data>();
    }

    // A row of one table only; these come after every shared row.
    template <typename Data>
    void MainOnly(TutorialNodeTable::Builder build) {
        main.push_back(RowOf<Data>(build));
        types.Add<Data>();
    }
    template <typename Data>
    void AdventureOnly(TutorialNodeTable::Builder build) {
        adventure.push_back(RowOf<Data>(build));
        types.Add<Data>();
    }

    template <typename Data>
    static TutorialNodeTable::Row RowOf(TutorialNodeTable::Builder build) {
        return TutorialNodeTable::Row{std::type_index(typeid(Data)),
                                      platform::reflect::TypeInfoOf<Data>().Name(), build};
    }
};

// The one order of the rows, which the failure message lists. The node library's rows go in at
// their places; the rows of the game scene alone and of the adventure alone come last, in that
// order.
Tables MakeTables() {
    Tables tables;
    tables.Both<TutorialStepData>(&BuildFromRecord<TutorialStepData, TutorialStep>);
    tables.Both<BlackHoleActivityData>(&BuildBlackHole);
    tables.Both<BlackHoleEntityActivityData>(&BuildBlackHoleEntity);
    tables.Both<ClickButtonActivityData>(&BuildFromRecord<ClickButtonActivityData, ClickButtonActivity>);
    tables.Both<DragAnimationActivityData>(
        &BuildDragAnimation<DragAnimationActivityData, DragAnimationActivity>);
    tables.Both<DragAnimationDynamicActivityData>(
        &BuildDragAnimation<DragAnimationDynamicActivityData, DragAnimationDynamicActivity>);
    tables.Both<ElementAccessActivityData>(&BuildElementAccess);
    tables.Both<EventBubbleActivityData>(&BuildEventBubble);
    tables.Both<InputLockActivityData>(&BuildInputLock);
    tables.Both<LimitClickActivityData>(&BuildLimitClick);
    tables.Both<LimitDropActivityData>(&BuildLimitDrop);
    tables.Both<PointUiObjectActivityData>(
        &BuildPointUiObject<PointUiObjectActivityData, PointUiObjectActivity>);
    tables.Both<PointWorldPosActivityData>(&BuildPointWorldPos);
    tables.Both<ScrollToValueActivityData>(
        &BuildFromRecord<ScrollToValueActivityData, ScrollToValueActivity>);
    tables.Both<ShopScrollToActivityData>(&BuildShopScrollTo);
    tables.Both<ShowBubbleActivityData>(&BuildShowBubble);
    tables.Both<AnotherTutorialActiveCheckerData>(
        &BuildOnSequences<AnotherTutorialActiveCheckerData, AnotherTutorialActiveChecker>);
    tables.Both<AnotherTutorialActiveWithPriorityCheckerData>(
        &BuildOnSequences<AnotherTutorialActiveWithPriorityCheckerData,
                          AnotherTutorialActiveWithPriorityChecker>);
    tables.Both<BarrelClickCheckerData>(&BuildBarrelClick);
    tables.Both<DragCheckerData>(&BuildDrag);
    tables.Both<ButtonClickCheckerData>(&BuildFromRecord<ButtonClickCheckerData, ButtonClickChecker>);
    tables.Both<CanGoToNextLevelCheckerData>(
        &BuildOnField<CanGoToNextLevelCheckerData, CanGoToNextLevelChecker>);
    tables.Both<CardLevelCheckerData>(&BuildCardLevel);
    tables.Both<ClickAnywhereCheckerData>(&BuildClickAnywhere);
    tables.Both<ConesInfoButtonData>(&BuildOnUi<ConesInfoButtonData, ConesInfoButtonFinder>);
    tables.Both<ConesSpawnStartedCheckerData>(&BuildConesSpawnStarted);
    tables.Both<DelayedCheckerData>(&BuildFromRecord<DelayedCheckerData, DelayedChecker>);
    tables.Both<DelayedHintCheckerData>(&BuildFromRecord<DelayedHintCheckerData, DelayedHintChecker>);
    tables.Both<EventCanPlayNowCheckerData>(&BuildEventCanPlayNow);
    tables.Both<EventIdCheckerData>(&BuildFromRecord<EventIdCheckerData, EventIdChecker>);
    tables.Both<FirstEventLaunchCheckerData>(&BuildFirstEventLaunch);
    tables.Both<GlobalFlagCheckerData>(&BuildGlobalFlagChecker);
    tables.Both<HasEnoughJettonsForPlayingCheckerData>(&BuildHasEnoughJettons);
    tables.Both<IsLowPriorityTutorialsOkCheckerData>(
        &BuildOnSequences<IsLowPriorityTutorialsOkCheckerData, IsLowPriorityTutorialsOkChecker>);
    tables.Both<LevelCheckerData>(&BuildLevel);
    tables.Both<LevelUnloadCheckerData>(&BuildLevelUnload);
    tables.Both<PortalAccessCheckerData>(&BuildPortalAccess);
    tables.Both<PortalActivationCheckerData>(&BuildPortalActivation);
    tables.Both<PortalOpenCheckerData>(&BuildOnField<PortalOpenCheckerData, PortalOpenChecker>);
    tables.Both<SleepCheckerData>(&BuildFromRecord<SleepCheckerData, SleepChecker>);
    tables.Both<TimerCheckerData>(&BuildFromRecord<TimerCheckerData, TimerChecker>);
    tables.Both<Tutorial2BarrelHintCheckerData>(
        &BuildOnSequences<Tutorial2BarrelHintCheckerData, Tutorial2BarrelHintChecker>);
    tables.Both<TutorialActiveCheckerData>(
        &BuildOnSequences<TutorialActiveCheckerData, TutorialActiveChecker>);
    tables.Both<TutorialCheckpointCheckerData>(&BuildTutorialCheckpointChecker);
    tables.Both<BarrelFinderData>(&BuildOnField<BarrelFinderData, BarrelFinder>);
    tables.Both<CannonProgressBarFinderData>(
        &BuildOnEntityViews<CannonProgressBarFinderData, CannonProgressBarFinder>);
    tables.Both<CardFinderData>(&BuildOnUi<CardFinderData, CardFinder>);
    tables.Both<CardRareFinderData>(&BuildCardOfRarity<CardRareFinderData, CardRareFinder>);
    tables.Both<CardUncommonFinderData>(&BuildCardOfRarity<CardUncommonFinderData, CardUncommonFinder>);
    tables.Both<ElixirFromRockFinderData>(&BuildOnField<ElixirFromRockFinderData, ElixirFromRockFinder>);
    tables.Both<EntityFinderData>(&BuildEntityFinder);
    tables.Both<FreeChestFinderData>(&BuildOnUi<FreeChestFinderData, FreeChestFinder>);
    tables.Both<FreeTimePotionFinderData>(&BuildOnUi<FreeTimePotionFinderData, FreeTimePotionFinder>);
    tables.Both<MiniGameRockButtonsFinderData>(&BuildMiniGameRockButtons);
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
    tables.Both<ShaftTypeBasicFinderData>(&BuildFromRecord<ShaftTypeBasicFinderData, ShaftTypeBasicFinder>);
    tables.Both<ShaftUpgradeButtonFinderData>(
        &BuildOnEntityViews<ShaftUpgradeButtonFinderData, ShaftUpgradeButtonFinder>);
    tables.Both<Tutorial5UpgradeButtonFinderData>(
        &BuildOnEntityViews<Tutorial5UpgradeButtonFinderData, Tutorial5UpgradeButtonFinder>);
    tables.Both<UiObjectByIdFinderData>(&BuildUiObjectById);
    tables.Both<WorldPosByGridPosFinderData>(
        &BuildFromRecord<WorldPosByGridPosFinderData, WorldPosByGridPosFinder>);
    tables.Both<TutorialCheckerAllData>(&BuildFromRecord<TutorialCheckerAllData, TutorialCheckerAll>);
    tables.Both<TutorialCheckerAnyData>(&BuildFromRecord<TutorialCheckerAnyData, TutorialCheckerAny>);
    tables.Both<NotCheckerData>(&BuildFromRecord<NotCheckerData, NotChecker>);
    tables.Both<TutorialBeginData>(&BuildFromRecord<TutorialBeginData, TutorialBegin>);
    tables.Both<TutorialCheckPointData>(&BuildCheckPoint);
    tables.Both<TutorialEndData>(&BuildFromRecord<TutorialEndData, TutorialEnd>);
    tables.Both<TutorialBranchData>(&BuildFromRecord<TutorialBranchData, TutorialBranch>);
    tables.Both<TutorialRestartData>(&BuildFromRecord<TutorialRestartData, TutorialRestart>);
    tables.Both<AdventureCollectedCheckerData>(&BuildAdventureCollected);
    tables.MainOnly<UiScrollLockActivityData>(
        &BuildFromRecord<UiScrollLockActivityData, UiScrollLockActivity>);
    tables.AdventureOnly<CameraScrollBlockActivityData>(&BuildCameraScrollBlock);
    tables.AdventureOnly<InputLockAdventureActivityData>(&BuildInputLockAdventure);
    return tables;
}

const Tables& AllTables() {
    static const Tables tables = MakeTables();
    return tables;
}

}  // namespace

const std::vector<TutorialNodeTable::Row>& TutorialNodeTable::Main() {
    return AllTables().main;
}

const std::vector<TutorialNodeTable::Row>& TutorialNodeTable::Adventure() {
    return AllTables().adventure;
}

const TutorialRecordTypes& TutorialNodeTable::RecordTypes() {
    return AllTables().types;
}

}  // namespace tobrins::tutorial
