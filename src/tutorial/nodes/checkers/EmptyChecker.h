#pragma once

#include <memory>

#include "tutorial/graph/TutorialChecker.h"
#include "tutorial/graph/TutorialCheckerData.h"

namespace tobrins::tutorial {

// Always passes: what a step or branch with no checker connected waits on.
class EmptyChecker final : public TutorialChecker<TutorialCheckerData> {
public:
    EmptyChecker() : TutorialChecker(std::make_shared<TutorialCheckerData>()) {}
};

}  // namespace tobrins::tutorial
