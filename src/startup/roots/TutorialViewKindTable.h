#pragma once

namespace tobrins::tutorial {
class TutorialViewKinds;
}

namespace tobrins::startup {

// The window and popup views the game builds, by class name, for the tutorial's window and popup
// checkers: the views of the template tables beside it.
struct TutorialViewKindTable {
    static void Register(tutorial::TutorialViewKinds& kinds);
};

}  // namespace tobrins::startup
