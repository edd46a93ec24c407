#pragma once

#include <memory>

#include "tutorial/nodes/checkers/TutorialCheckerAnyData.h"
#include "tutorial/nodes/checkers/TutorialCompositeChecker.h"

namespace tobrins::tutorial {

// Passes at the first child that passes; the later ones are not asked. Fails without children.
class TutorialCheckerAny final : public TutorialCompositeChecker<TutorialCheckerAnyData> {
public:
    explicit TutorialCheckerAny(std::shared_ptr<const TutorialCheckerAnyData> data);

    bool Check() override;
};

}  // namespace tobrins::tutorial
