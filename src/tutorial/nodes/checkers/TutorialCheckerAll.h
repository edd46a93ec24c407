#pragma once

#include <memory>

#include "tutorial/nodes/checkers/TutorialCheckerAllData.h"
#include "tutorial/nodes/checkers/TutorialCompositeChecker.h"

namespace tobrins::tutorial {

// Passes when every child passes. With TickAll every child is asked on every check, so the
// children after a failing one still take (and consume) what they wait for.
class TutorialCheckerAll final : public TutorialCompositeChecker<TutorialCheckerAllData> {
public:
    explicit TutorialCheckerAll(std::shared_ptr<const TutorialCheckerAllData> data);

    bool Check() override;
};

}  // namespace tobrins::tutorial
