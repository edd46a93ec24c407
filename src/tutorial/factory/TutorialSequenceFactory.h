#pragma once

#include "tutorial/factory/TutorialNodeFactory.h"

namespace tobrins::tutorial {

struct TutorialNodeServices;

// The game scene's node factory (main game and live events): its nodes take the scene's services.
class TutorialSequenceFactory final : public TutorialNodeFactory {
public:
    static constexpr const char* ClassName = "tobrins::tutorial::TutorialSequenceFactory";

    // `parent` and the three bound values outlive the factory.
    TutorialSequenceFactory(const TutorialNodeServices& parent,
                            TutorialCheckPoint::Activations& checkPointActivation,
                            const TutorialSequenceList& sequences,
                            platform::reactive::Subject<struct TutorialEvent>& tutorialEvent);

    const TutorialNodeServices& Parent() const { return Context().services; }
};

}  // namespace tobrins::tutorial
