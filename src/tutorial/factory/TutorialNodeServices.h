#pragma once

#include "userdata/IUserDataProxy.h"

namespace tobrins::config {
class CardsConfig;
}
namespace tobrins::field {
class Field;
class PathfindingInfoService;
class ShaftAutomationInfoCalculator;
class ShaftLevelUpService;
}  // namespace tobrins::field
namespace tobrins::field::view {
class CameraScroll;
class EntityClickService;
class EntityDragService;
class EntityUiViewSpawner;
}  // namespace tobrins::field::view
namespace tobrins::ui {
class UIProvider;
}
namespace tobrins::ui::adventure {
class AdventureEntityClickService;
}

namespace tobrins::tutorial {

class ITutorialHintTexts;
class TutorialData;
class TutorialInputBlocker;
class TutorialUiAccessProvider;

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
    field::view::CameraScroll* CameraScroll = nullptr;
    ui::UIProvider* UIProvider = nullptr;
    // The current mode's cards.
    const config::CardsConfig* CardsConfig = nullptr;
    tutorial::TutorialInputBlocker* TutorialInputBlocker = nullptr;
    tutorial::TutorialUiAccessProvider* TutorialUiAccessProvider = nullptr;
    // The hint texts of the tutorial's pools; without them no hint text is shown.
    ITutorialHintTexts* HintTexts = nullptr;
};

// The adventure mode's: the game scene's, read through the adventure's root, and the adventure's
// own services that its nodes take.
struct TutorialAdventureNodeServices : TutorialNodeServices {
    ui::adventure::AdventureEntityClickService* AdventureEntityClickService = nullptr;
};

}  // namespace tobrins::tutorial
