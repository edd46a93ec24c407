#pragma once

#include "tutorial/factory/TutorialNodeFactory.h"

namespace tobrins::tutorial {

struct TutorialAdventureNodeServices;

// The adventure mode's node factory: the game scene's rows but those of the scene alone, then the
// adventure's own; its nodes take their services through the adventure's root.
class TutorialSequenceFactoryAdventure final : public TutorialNodeFactory {
public:
    static constexpr const char* ClassName = "tobrins::tutorial::TutorialSequenceFactoryAdventure";

    TutorialSequenceFactoryAdventure(const TutorialAdventureNodeServices& parent,
                                     TutorialCheckPoint::Activations& checkPointActivation,
                                     const TutorialSequenceList& sequences,
                                     platform::reactive::Subject<struct TutorialEvent>& tutorialEvent);

    const TutorialAdventureNodeServices& Parent() const { return *Context().adventure; }
};

}  // namespace tobrins::tutorial
