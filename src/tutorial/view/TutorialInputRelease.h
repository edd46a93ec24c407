#pragma once

namespace tobrins::tutorial {

struct TutorialNodeServices;
struct TutorialAdventureNodeServices;

// Gives the player the whole game back: the UI limit is lifted and its list emptied, field taps
// and drags are on again without a filter or a forced drop cell, and the camera scrolls. The
// tutorial services call it whenever they dispose their sequences, so that no lock a step set can
// outlive the step's sequence. Missing services are skipped.
void ReleaseTutorialInput(const TutorialNodeServices& services);
// The same, and the adventure's taps on again.
void ReleaseTutorialInput(const TutorialAdventureNodeServices& services);

}  // namespace tobrins::tutorial
