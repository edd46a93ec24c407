/*
 * Binds the node factory base to the main row table, with a context whose adventure pointer is
 * null because these rows build from the scene's services alone.
 */
#include "tutorial/factory/TutorialSequenceFactory.h"

#include "tutorial/factory/TutorialNodeServices.h"

namespace tobrins::tutorial {

TutorialSequenceFactory::TutorialSequenceFactory(
    const TutorialNodeServices& parent, TutorialCheckPoint::Activations& checkPointActivation,
    const TutorialSequenceList& sequences, platform::reactive::Subject<struct TutorialEvent>& tutorialEvent)
    : TutorialNodeFactory(
          TutorialNodeTable::Main(), ClassName,
          TutorialNodeTable::Context{parent, nullptr, checkPointActivation, sequences, tutorialEvent}) {}

}  // namespace tobrins::tutorial
