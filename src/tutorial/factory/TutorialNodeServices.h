#pragma once

#include "userdata/IUserDataProxy.h"

namespace tobrins::tutorial {

class TutorialData;

// The game scene's services that the tutorial's nodes are built with, as its root hands them to
// the node factory. The node library's services join here with their nodes.
struct TutorialNodeServices {
    // The current mode's tutorial progress (the mode's player data).
    userdata::IUserDataProxy<TutorialData>* UserDataContainer = nullptr;
};

// The adventure mode's: the game scene's, read through the adventure's root, and the adventure's
// own services that its nodes take.
struct TutorialAdventureNodeServices : TutorialNodeServices {};

}  // namespace tobrins::tutorial
