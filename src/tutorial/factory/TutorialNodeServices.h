#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "common/Int2.h"
#include "platform/reactive/Observable.h"
#include "userdata/ConesUserData.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/PersistentData.h"

namespace tobrins::config {
class CardsConfig;
struct ParametersConfig;
}  // namespace tobrins::config
namespace tobrins::field {
class EntityDropService;
class EntityStateChanged;
class Field;
class MysteryBarrelSpawner;
class ICardsResourceProvider;
class LevelManager;
class PathfindingInfoService;
class Shaft;
class ShaftAutomationInfoCalculator;
class ShaftLevelUpService;
}  // namespace tobrins::field
namespace tobrins::field::view {
class CameraController;
class CameraScroll;
class EntityClickService;
class EntityDragService;
class EntityUiViewSpawner;
}  // namespace tobrins::field::view
namespace tobrins::ui {
class UIProvider;
}
namespace tobrins::userdata {
class CardContainer;
class IJettonsResourceProvider;
class IMechanicsDataProvider;
class IMiscDataProvider;
}  // namespace tobrins::userdata
namespace tobrins::ui::common {
class UIUnlockService;
}
namespace tobrins::ui::adventure {
class AdventureEntityClickService;
}
namespace tobrins::platform::engine {
class GameObject;
}
namespace tobrins::platform::world {
class Camera;
}
namespace tobrins::platform::reactive {
template <typename T>
class ReadOnlyReactiveProperty;
}
namespace tobrins::tutorial {

class ITutorialCameraScroll;
class ITutorialClickFilter;
class ITutorialClickSwitch;
class ITutorialDropCell;
class ITutorialGrants;
class ITutorialHintTexts;
class ITutorialScreens;
class ITutorialShop;
class ITutorialWindows;
class TutorialData;
class TutorialInputBlocker;
class TutorialProviderPool;
class TutorialView;
class TutorialUiAccessProvider;
class TutorialViewKinds;

// The game scene's services that the tutorial's nodes are built with, as its root hands them to
// the node factory. The node library's services join here with their nodes. A node whose service
// is missing fails to build (its sequence is left out); the input switches that are missing are
// skipped when the tutorial releases the input.
struct TutorialNodeServices {
    // The current mode's tutorial progress (the mode's player data).
    userdata::IUserDataProxy<TutorialData>* UserDataContainer = nullptr;
    field::Field* Field = nullptr;
    field::PathfindingInfoService* PathfindingInfoService = nullptr;
    field::ShaftLevelUpService* ShaftLevelUpService = nullptr;
    field::ShaftAutomationInfoCalculator* ShaftAutomationInfoCalculator = nullptr;
    field::view::EntityUiViewSpawner* EntityUiViewSpawner = nullptr;
    field::view::EntityClickService* EntityClickService = nullptr;
    field::view::EntityDragService* EntityDragService = nullptr;
    field::EntityDropService* EntityDropService = nullptr;
    field::EntityStateChanged* EntityStateChanged = nullptr;
    field::view::CameraScroll* CameraScroll = nullptr;
    ui::UIProvider* UIProvider = nullptr;
    // The current mode's cards.
    const config::CardsConfig* CardsConfig = nullptr;
    tutorial::TutorialInputBlocker* TutorialInputBlocker = nullptr;
    tutorial::TutorialUiAccessProvider* TutorialUiAccessProvider = nullptr;
    // The hint texts of the tutorial's pools; without them no hint text is shown.
    ITutorialHintTexts* HintTexts = nullptr;

    // The interface's tutorial layer (over the windows and popups) and the layer beneath the HUD.
    TutorialView* View = nullptr;
    platform::engine::GameObject* WorldRoot = nullptr;
    // The scene's hands and bubbles.
    TutorialProviderPool* ProviderPool = nullptr;
    // The window stack and the popups, as far as a hint's hand asks.
    const ITutorialScreens* Screens = nullptr;
    // The camera that draws the field, once there is one (nullptr before).
    std::function<const platform::world::Camera*()> WorldCamera;
    // Plays the bubble's sound where there is audio.
    std::function<void()> PlayBubbleSound;
    // The type name of the current live event ("Candy"); empty in the main game.
    std::function<std::string()> CurrentEventType;
    // The field's drop and drag services, as the one-cell drop narrows them (adapters over the
    // entity drop service and the drag service above).
    ITutorialDropCell* DropService = nullptr;
    ITutorialDropCell* DragService = nullptr;
    // The field's taps and drags as the input lock switches them and the click limit narrows the
    // taps (adapters over the entity click service and the drag service above).
    ITutorialClickSwitch* ClickSwitch = nullptr;
    ITutorialClickFilter* ClickFilter = nullptr;
    ITutorialClickSwitch* DragSwitch = nullptr;
    // The shop window of the window stack.
    ITutorialShop* Shop = nullptr;

    field::view::CameraController* CameraController = nullptr;
    field::MysteryBarrelSpawner* MysteryBarrelSpawner = nullptr;
    // The object analytics' report of the smithy's automation; empty reports nothing.
    std::function<void(const field::Shaft&)> OnSmithyIsAutomated;
    // The current mode's cards, to change.
    std::function<userdata::CardContainer&()> Cards;
    // The shop's potions, the cards' upgrade costs, the payouts, the doubled income and the free
    // chests, as the grant activities ask them.
    ITutorialGrants* Grants = nullptr;
    // The global records' flags and mechanics unlocks.
    userdata::IMiscDataProvider* MiscData = nullptr;
    userdata::IMechanicsDataProvider* MechanicsData = nullptr;
    // The window stack, the popups and the input blocker, as the window checkers ask of them, and
    // the game's window and popup views by class name.
    const ITutorialWindows* Windows = nullptr;
    const TutorialViewKinds* ViewKinds = nullptr;
    // Which HUD buttons show.
    const ui::common::UIUnlockService* UIUnlockService = nullptr;
    // What the level, event and meta checkers read. The portal's activation sequence (cut-scene
    // and rewards) running; the level's loads and unloads.
    const platform::reactive::ReadOnlyReactiveProperty<bool>* PortalActivationActive = nullptr;
    field::LevelManager* LevelManager = nullptr;
    // The current mode's player record, cards, cones record and jettons.
    userdata::IUserDataProxy<userdata::PersistentData>* PersistentData = nullptr;
    field::ICardsResourceProvider* CardsResourceProvider = nullptr;
    userdata::IUserDataProxy<userdata::ConesUserData>* ConesData = nullptr;
    userdata::IJettonsResourceProvider* JettonsResourceProvider = nullptr;
    // The current mode's parameters config.
    const config::ParametersConfig* Parameters = nullptr;
    // The live event: whether it is ready to be played now, and the player's visits of the current
    // one.
    std::function<bool()> IsEventReadyToPlay;
    std::function<std::int32_t()> EventVisits;
};

// The adventure mode's: the game scene's, read through the adventure's root, and the adventure's
// own services that its nodes take.
struct TutorialAdventureNodeServices : TutorialNodeServices {
    ui::adventure::AdventureEntityClickService* AdventureEntityClickService = nullptr;
    // The camera scroll of the game scene and the adventure's own cell taps, as the adventure's
    // scroll block and tap lock switch them.
    ITutorialCameraScroll* CameraScrollSwitch = nullptr;
    ITutorialClickSwitch* AdventureClicks = nullptr;
    // The grid cells of the adventure's claims, as each claim begins and once it was carried out.
    platform::reactive::Observable<common::Int2> BeforeEntityClaimed;
    platform::reactive::Observable<common::Int2> AfterEntityClaimed;
};

}  // namespace tobrins::tutorial
