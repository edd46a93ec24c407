#pragma once

#include <functional>
#include <string>

#include "userdata/IUserDataProxy.h"

namespace tobrins::platform::engine {
class GameObject;
}
namespace tobrins::platform::world {
class Camera;
}

namespace tobrins::tutorial {

class ITutorialCameraScroll;
class ITutorialClickSwitch;
class ITutorialDropCell;
class ITutorialScreens;
class TutorialData;
class TutorialProviderPool;
class TutorialView;

// The game scene's services that the tutorial's nodes are built with, as its root hands them to
// the node factory. The node library's services join here with their nodes. A node whose service
// was not handed over cannot be built: its sequence is left out.
struct TutorialNodeServices {
    // The current mode's tutorial progress (the mode's player data).
    userdata::IUserDataProxy<TutorialData>* UserDataContainer = nullptr;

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
    // The field's drop and drag services, as the one-cell drop narrows them.
    ITutorialDropCell* DropService = nullptr;
    ITutorialDropCell* DragService = nullptr;
};

// The adventure mode's: the game scene's, read through the adventure's root, and the adventure's
// own services that its nodes take.
struct TutorialAdventureNodeServices : TutorialNodeServices {
    // The camera scroll of the game scene and the adventure's own cell taps.
    ITutorialCameraScroll* CameraScroll = nullptr;
    ITutorialClickSwitch* AdventureClicks = nullptr;
};

}  // namespace tobrins::tutorial
