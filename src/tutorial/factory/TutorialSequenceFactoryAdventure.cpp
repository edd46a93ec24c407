/*
 * Binds the node factory base to the adventure table, passing the one parent twice: as the scene
 * services and as the adventure pointer, which Parent() dereferences and so must be set.
 */
#include "tutorial/factory/TutorialSequenceFactoryAdventure.h"

#include "tutorial/factory/TutorialNodeServices.h"

namespace tobrins::tutorial {

TutorialSequenceFactoryAdventure::TutorialSequenceFactoryAdventure(
    const TutorialAdventureNodeServices& parent, TutorialCheckPoint::Activations& checkPointActivation,
    const TutorialSequenceList& sequences, platform::reactive::Subject<struct TutorialEvent>& tutorialEvent)
    : TutorialNodeFactory(
          TutorialNodeTable::Adventure(), ClassName,
          TutorialNodeTable::Context{parent, &parent, checkPointActivation, sequences, tutorialEvent}) {}

}  // namespace tobrins::tutorial
