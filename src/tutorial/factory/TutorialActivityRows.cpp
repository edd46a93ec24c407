/*
 * Enters in the tables, for the step and for each activity's data type, the function that builds
 * its node. A builder receives the build context and a shared record, casts the record to its
 * concrete data type and passes it to the node's constructor together with the services that node
 * uses. The casts are unchecked, so the data type named in a row and the one its builder casts to
 * must stay the same. Services fetched through Need carry a label, while a few, such as
 * WorldCamera and PlayBubbleSound, are handed on just as the context holds them.
 */
#include "tutorial/factory/TutorialNodeRows.h"

#include <stdexcept>

#include "field/EntityStateChanged.h"
#include "field/Field.h"
#include "field/MysteryBarrelSpawner.h"
#include "field/ShaftLevelUpService.h"
#include "field/view/CameraController.h"
#include "field/view/EntityUiViewSpawner.h"
#include "field/view/InputEventsListener.h"
#include "field/view/WorldCamera.h"
#include "tutorial/graph/TutorialObject.h"
#include "tutorial/graph/TutorialStepData.h"
#include "tutorial/nodes/activities/ActivateSmithyActivityData.h"
#include "tutorial/nodes/activities/AddCardActivityData.h"
#include "tutorial/nodes/activities/AddFreeTimePotionsActivityData.h"
#include "tutorial/nodes/activities/AddMissingElixirsActivityData.h"
#include "tutorial/nodes/activities/BlackHoleActivity.h"
#include "tutorial/nodes/activities/BlackHoleActivityData.h"
#include "tutorial/nodes/activities/BlackHoleEntityActivity.h"
#include "tutorial/nodes/activities/BlackHoleEntityActivityData.h"
#include "tutorial/nodes/activities/ClearCheckpointGroupActivityData.h"
#include "tutorial/nodes/activities/ClickButtonActivityData.h"
#include "tutorial/nodes/activities/DoubleIncomeFreeActivityData.h"
#include "tutorial/nodes/activities/DragAnimationActivity.h"
#include "tutorial/nodes/activities/DragAnimationActivityData.h"
#include "tutorial/nodes/activities/DragAnimationDynamicActivity.h"
#include "tutorial/nodes/activities/DragAnimationDynamicActivityData.h"
#include "tutorial/nodes/activities/ElementAccessActivityData.h"
#include "tutorial/nodes/activities/EventBubbleActivity.h"
#include "tutorial/nodes/activities/EventBubbleActivityData.h"
#include "tutorial/nodes/activities/FreeChestActivityData.h"
#include "tutorial/nodes/activities/GlobalFlagActivityData.h"
#include "tutorial/nodes/activities/InputLockActivityData.h"
#include "tutorial/nodes/activities/LimitClickActivityData.h"
#include "tutorial/nodes/activities/LimitDropActivityData.h"
#include "tutorial/nodes/activities/MoveCameraToSmithyActivityData.h"
#include "tutorial/nodes/activities/PauseSmithyActivityData.h"
#include "tutorial/nodes/activities/PointUiObjectActivity.h"
#include "tutorial/nodes/activities/PointUiObjectActivityData.h"
#include "tutorial/nodes/activities/PointWorldPosActivity.h"
#include "tutorial/nodes/activities/PointWorldPosActivityData.h"
#include "tutorial/nodes/activities/ScrollToValueActivityData.h"
#include "tutorial/nodes/activities/ShopScrollToActivityData.h"
#include "tutorial/nodes/activities/ShowBubbleActivity.h"
#include "tutorial/nodes/activities/ShowBubbleActivityData.h"
#include "tutorial/nodes/activities/Tutorial5SelectShaftActivityData.h"
#include "tutorial/nodes/activities/Tutorial5v2PositionActivityData.h"
#include "tutorial/nodes/activities/Tutorial5v2WorkerActivityData.h"
#include "tutorial/nodes/activities/Tutorial9MysteryBarrelActivityData.h"
#include "tutorial/nodes/activities/TutorialCaptureActivities.h"
#include "tutorial/nodes/activities/TutorialEventActivityData.h"
#include "tutorial/nodes/activities/TutorialFieldActivities.h"
#include "tutorial/nodes/activities/TutorialGrantActivities.h"
#include "tutorial/nodes/activities/TutorialHandPlacement.h"
#include "tutorial/nodes/activities/TutorialUiActivities.h"
#include "tutorial/nodes/activities/UnlockAutomationMechanicsData.h"
#include "tutorial/runtime/TutorialStep.h"
#include "tutorial/view/TutorialInputBlocker.h"
#include "ui/root/UIProvider.h"

namespace tobrins::tutorial::rows {
namespace {

// The cast shares ownership of the record with the node, so the data lives as long as the node
// holds it. OnSmithyIsAutomated is handed over without Need, unlike the field and the state
// stream.
std::unique_ptr<TutorialObject> BuildActivateSmithy(const Context& context, const Record& record) {
    const TutorialNodeServices& services = context.services;
    return std::make_unique<ActivateSmithyActivity>(
        std::static_pointer_cast<const ActivateSmithyActivityData>(record), Need(services.Field, "Field"),
        Need(services.EntityStateChanged, "EntityStateChanged"), services.OnSmithyIsAutomated);
}

// Checks the cards once for the builders that need them. Unset cards throw std::logic_error while
// the node is being built; CreateSequences catches what the factory throws, logs it and leaves
// that sequence out, so the fault shows at build time and not in the middle of a step.
TutorialCards CardsOf(const TutorialNodeServices& services) {
    if (!services.Cards) {
        throw std::logic_error("the tutorial's nodes were given no cards");
    }
    return services.Cards;
}

// Needs the cards' configuration as well as the cards themselves, and CardsOf refuses unset cards
// before the node's constructor runs.
std::unique_ptr<TutorialObject> BuildAddCard(const Context& context, const Record& record) {
    return std::make_unique<AddCardActivity>(std::static_pointer_cast<const AddCardActivityData>(record),
                                             Need(context.services.CardsConfig, "CardsConfig"),
                                             CardsOf(context.services));
}

// An activity that asks the game's grants alone.
template <typename Data, typename Node>
std::unique_ptr<TutorialObject> BuildOnGrants(const Context& context, const Record& record) {
    // Node must be constructible from its record and the grants alone. The rows use this for the
    // free time potions, the double income and the free chest; an activity that needs anything
    // more gets a builder of its own.
    return std::make_unique<Node>(std::static_pointer_cast<const Data>(record),
                                  Need(context.services.Grants, "grants"));
}

// Stands apart from BuildOnGrants because this node takes the cards besides the grants, and so it
// also fails to build when the cards are unset.
std::unique_ptr<TutorialObject> BuildAddMissingElixirs(const Context& context, const Record& record) {
    return std::make_unique<AddMissingElixirsActivity>(
        std::static_pointer_cast<const AddMissingElixirsActivityData>(record),
        Need(context.services.Grants, "grants"), CardsOf(context.services));
}

// Takes the tutorial layer and no camera, in contrast to the entity variant that follows.
std::unique_ptr<TutorialObject> BuildBlackHole(const Context& context, const Record& record) {
    return std::make_unique<BlackHoleActivity>(std::static_pointer_cast<const BlackHoleActivityData>(record),
                                               Need(context.services.View, "tutorial layer"));
}

// Adds WorldCamera to what BuildBlackHole passes. The camera skips Need, so this builder does not
// itself insist on one.
std::unique_ptr<TutorialObject> BuildBlackHoleEntity(const Context& context, const Record& record) {
    return std::make_unique<BlackHoleEntityActivity>(
        std::static_pointer_cast<const BlackHoleEntityActivityData>(record),
        Need(context.services.View, "tutorial layer"), context.services.WorldCamera);
}

// Hands over the whole player data container, where BuildGlobalFlag and BuildUnlockAutomation each
// pass a single record.
std::unique_ptr<TutorialObject> BuildClearCheckpointGroup(const Context& context, const Record& record) {
    return std::make_unique<ClearCheckpointGroupActivity>(
        std::static_pointer_cast<const ClearCheckpointGroupActivityData>(record),
        Need(context.services.UserDataContainer, "player data"));
}

// Pairs the two layers for the drag and pointing builders, so both are asked for in one place. The
// values are matched by position, the tutorial layer first and the layer beneath the HUD second;
// swapping them would exchange the layers for every node built this way.
TutorialUiLayers UiLayersOf(const TutorialNodeServices& services) {
    return TutorialUiLayers{Need(services.View, "tutorial layer"),
                            Need(services.WorldRoot, "layer beneath the HUD")};
}

// Serves both the fixed and the dynamic drag animation, whose constructors must therefore keep the
// same parameters in the same order: record, pools, layers, camera. A parameter added to one of
// them means splitting this template or changing both.
template <typename Data, typename Node>
std::unique_ptr<TutorialObject> BuildDragAnimation(const Context& context, const Record& record) {
    const TutorialNodeServices& services = context.services;
    return std::make_unique<Node>(std::static_pointer_cast<const Data>(record),
                                  Need(services.ProviderPool, "tutorial pools"), UiLayersOf(services),
                                  services.WorldCamera);
}

// Uses the same input blocker that BuildInputLock passes on, so both kinds of activity act on one
// shared object.
std::unique_ptr<TutorialObject> BuildElementAccess(const Context& context, const Record& record) {
    return std::make_unique<ElementAccessActivity>(
        std::static_pointer_cast<const ElementAccessActivityData>(record),
        Need(context.services.TutorialInputBlocker, "input blocker"));
}

// Passes what BuildShowBubble passes and CurrentEventType after it. The sound and the event type
// go in without Need, while the layer and the pools are asked for by label.
std::unique_ptr<TutorialObject> BuildEventBubble(const Context& context, const Record& record) {
    const TutorialNodeServices& services = context.services;
    return std::make_unique<EventBubbleActivity>(
        std::static_pointer_cast<const EventBubbleActivityData>(record),
        Need(services.View, "tutorial layer"), Need(services.ProviderPool, "tutorial pools"),
        services.PlayBubbleSound, services.CurrentEventType);
}

// Gives the node the misc record, which lies outside the tutorial's own progress record.
std::unique_ptr<TutorialObject> BuildGlobalFlag(const Context& context, const Record& record) {
    return std::make_unique<GlobalFlagActivity>(
        std::static_pointer_cast<const GlobalFlagActivityData>(record),
        Need(context.services.MiscData, "misc record"));
}

// Gathers the most services of any builder here, one for each input path the node is given: the
// blocker, the listener, the field taps and the field drags. The listener is fetched from the
// UIProvider while the node is being built, so the provider has to be able to supply it by then.
std::unique_ptr<TutorialObject> BuildInputLock(const Context& context, const Record& record) {
    const TutorialNodeServices& services = context.services;
    return std::make_unique<InputLockActivity>(std::static_pointer_cast<const InputLockActivityData>(record),
                                               Need(services.TutorialInputBlocker, "input blocker"),
                                               Need(services.UIProvider, "UIProvider").InputEventsListener(),
                                               Need(services.ClickSwitch, "field taps"),
                                               Need(services.DragSwitch, "field drags"));
}

// ClickFilter carries the label "field taps", the same one that ClickSwitch has in BuildInputLock;
// a message with that label can therefore mean either service.
std::unique_ptr<TutorialObject> BuildLimitClick(const Context& context, const Record& record) {
    return std::make_unique<LimitClickActivity>(
        std::static_pointer_cast<const LimitClickActivityData>(record),
        Need(context.services.ClickFilter, "field taps"));
}

// Takes the drop service and the drag service together; the node is not built from one of them
// alone.
std::unique_ptr<TutorialObject> BuildLimitDrop(const Context& context, const Record& record) {
    return std::make_unique<LimitDropActivity>(std::static_pointer_cast<const LimitDropActivityData>(record),
                                               Need(context.services.DropService, "drop service"),
                                               Need(context.services.DragService, "drag service"));
}

// Works through the camera controller, which is a separate service from the WorldCamera that the
// pointing and dragging nodes receive.
std::unique_ptr<TutorialObject> BuildMoveCameraToSmithy(const Context& context, const Record& record) {
    return std::make_unique<MoveCameraToSmithyActivity>(
        std::static_pointer_cast<const MoveCameraToSmithyActivityData>(record),
        Need(context.services.CameraController, "camera controller"));
}

// Uses the field and the state stream just as BuildActivateSmithy does, and adds the spawner of
// the entities' UI views in place of the automation hook.
std::unique_ptr<TutorialObject> BuildPauseSmithy(const Context& context, const Record& record) {
    const TutorialNodeServices& services = context.services;
    return std::make_unique<PauseSmithyActivity>(
        std::static_pointer_cast<const PauseSmithyActivityData>(record), Need(services.Field, "Field"),
        Need(services.EntityStateChanged, "EntityStateChanged"),
        Need(services.EntityUiViewSpawner, "EntityUiViewSpawner"));
}

// Node must take the layers before the pools, the reverse of the order in BuildDragAnimation and
// BuildPointWorldPos. No camera is passed here.
template <typename Data, typename Node>
std::unique_ptr<TutorialObject> BuildPointUiObject(const Context& context, const Record& record) {
    const TutorialNodeServices& services = context.services;
    return std::make_unique<Node>(std::static_pointer_cast<const Data>(record), UiLayersOf(services),
                                  Need(services.ProviderPool, "tutorial pools"),
                                  Need(services.Screens, "windows and popups"));
}

// Differs from BuildPointUiObject by the added WorldCamera and by the order of its arguments, with
// the pools ahead of the layers; code copied from one to the other needs its arguments rearranged.
std::unique_ptr<TutorialObject> BuildPointWorldPos(const Context& context, const Record& record) {
    const TutorialNodeServices& services = context.services;
    return std::make_unique<PointWorldPosActivity>(
        std::static_pointer_cast<const PointWorldPosActivityData>(record),
        Need(services.ProviderPool, "tutorial pools"), UiLayersOf(services), services.WorldCamera,
        Need(services.Screens, "windows and popups"));
}

// Depends on the shop window alone, which is asked for when the node is built and not when the
// step runs.
std::unique_ptr<TutorialObject> BuildShopScrollTo(const Context& context, const Record& record) {
    return std::make_unique<ShopScrollToActivity>(
        std::static_pointer_cast<const ShopScrollToActivityData>(record),
        Need(context.services.Shop, "shop window"));
}

// The plain bubble needs no event type; its sound goes in as the context holds it, as in
// BuildEventBubble.
std::unique_ptr<TutorialObject> BuildShowBubble(const Context& context, const Record& record) {
    const TutorialNodeServices& services = context.services;
    return std::make_unique<ShowBubbleActivity>(
        std::static_pointer_cast<const ShowBubbleActivityData>(record), Need(services.View, "tutorial layer"),
        Need(services.ProviderPool, "tutorial pools"), services.PlayBubbleSound);
}

// The level-up service comes before the field here, while the smithy builders pass the field
// first.
std::unique_ptr<TutorialObject> BuildSelectShaft(const Context& context, const Record& record) {
    return std::make_unique<Tutorial5SelectShaftActivity>(
        std::static_pointer_cast<const Tutorial5SelectShaftActivityData>(record),
        Need(context.services.ShaftLevelUpService, "ShaftLevelUpService"),
        Need(context.services.Field, "Field"));
}

// The spawner is the one service this node gets; the field itself is not passed.
std::unique_ptr<TutorialObject> BuildMysteryBarrel(const Context& context, const Record& record) {
    return std::make_unique<Tutorial9MysteryBarrelActivity>(
        std::static_pointer_cast<const Tutorial9MysteryBarrelActivityData>(record),
        Need(context.services.MysteryBarrelSpawner, "MysteryBarrelSpawner"));
}

// Takes nothing from the services: tutorialEvent comes from the context itself, so this node can
// be built even when no service is set.
std::unique_ptr<TutorialObject> BuildTutorialEvent(const Context& context, const Record& record) {
    return std::make_unique<TutorialEventActivity>(
        std::static_pointer_cast<const TutorialEventActivityData>(record), context.tutorialEvent);
}

// The data type lacks the word "Activity" that the other activity records have in their names, so
// a search by that pattern misses it.
std::unique_ptr<TutorialObject> BuildUnlockAutomation(const Context& context, const Record& record) {
    return std::make_unique<UnlockAutomationMechanicsActivity>(
        std::static_pointer_cast<const UnlockAutomationMechanicsData>(record),
        Need(context.services.MechanicsData, "mechanics record"));
}

}  // namespace

// The activities' rows, after the step's, in the one order.
void AddActivityRows(Tables& tables) {
    // The step has no builder in this unit; BuildFromRecord is given just the record type and the
    // node type.
    tables.Both<TutorialStepData>(&BuildFromRecord<TutorialStepData, TutorialStep>);
    tables.Both<ActivateSmithyActivityData>(&BuildActivateSmithy);
    tables.Both<AddCardActivityData>(&BuildAddCard);
    // All builders share one signature, so the compiler accepts a row whose data type differs from
    // the builder's. The type is therefore written twice in the template rows, and both places
    // must agree.
    tables.Both<AddFreeTimePotionsActivityData>(
        &BuildOnGrants<AddFreeTimePotionsActivityData, AddFreeTimePotionsActivity>);
    tables.Both<AddMissingElixirsActivityData>(&BuildAddMissingElixirs);
    tables.Both<BlackHoleActivityData>(&BuildBlackHole);
    tables.Both<BlackHoleEntityActivityData>(&BuildBlackHoleEntity);
    tables.Both<ClearCheckpointGroupActivityData>(&BuildClearCheckpointGroup);
    // This row names no service, as the rows for scrolling to a value and for the two Tutorial5v2
    // activities do not; these nodes come from BuildFromRecord.
    tables.Both<ClickButtonActivityData>(&BuildFromRecord<ClickButtonActivityData, ClickButtonActivity>);
    tables.Both<DoubleIncomeFreeActivityData>(
        &BuildOnGrants<DoubleIncomeFreeActivityData, DoubleIncomeFreeActivity>);
    // The two drag rows name different data and node types but share one template; crossing the
    // pairs would cast a record to the wrong type.
    tables.Both<DragAnimationActivityData>(
        &BuildDragAnimation<DragAnimationActivityData, DragAnimationActivity>);
    tables.Both<DragAnimationDynamicActivityData>(
        &BuildDragAnimation<DragAnimationDynamicActivityData, DragAnimationDynamicActivity>);
    tables.Both<ElementAccessActivityData>(&BuildElementAccess);
    tables.Both<EventBubbleActivityData>(&BuildEventBubble);
    tables.Both<FreeChestActivityData>(&BuildOnGrants<FreeChestActivityData, FreeChestActivity>);
    tables.Both<GlobalFlagActivityData>(&BuildGlobalFlag);
    tables.Both<InputLockActivityData>(&BuildInputLock);
    tables.Both<LimitClickActivityData>(&BuildLimitClick);
    tables.Both<LimitDropActivityData>(&BuildLimitDrop);
    tables.Both<MoveCameraToSmithyActivityData>(&BuildMoveCameraToSmithy);
    tables.Both<PauseSmithyActivityData>(&BuildPauseSmithy);
    // The single use of BuildPointUiObject; the world position variant has its own function
    // because of the camera.
    tables.Both<PointUiObjectActivityData>(
        &BuildPointUiObject<PointUiObjectActivityData, PointUiObjectActivity>);
    tables.Both<PointWorldPosActivityData>(&BuildPointWorldPos);
    tables.Both<ScrollToValueActivityData>(
        &BuildFromRecord<ScrollToValueActivityData, ScrollToValueActivity>);
    tables.Both<ShopScrollToActivityData>(&BuildShopScrollTo);
    tables.Both<ShowBubbleActivityData>(&BuildShowBubble);
    tables.Both<Tutorial5SelectShaftActivityData>(&BuildSelectShaft);
    tables.Both<Tutorial5v2PositionActivityData>(
        &BuildFromRecord<Tutorial5v2PositionActivityData, Tutorial5v2PositionActivity>);
    tables.Both<Tutorial5v2WorkerActivityData>(
        &BuildFromRecord<Tutorial5v2WorkerActivityData, Tutorial5v2WorkerActivity>);
    tables.Both<Tutorial9MysteryBarrelActivityData>(&BuildMysteryBarrel);
    tables.Both<TutorialEventActivityData>(&BuildTutorialEvent);
    // A new activity needs its row here as well as a builder, since nothing in this unit refers to
    // the builders except these rows.
    tables.Both<UnlockAutomationMechanicsData>(&BuildUnlockAutomation);
}

}  // namespace tobrins::tutorial::rows
