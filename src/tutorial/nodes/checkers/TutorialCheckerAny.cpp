/*
 * Joins the linked child checkers by a short-circuit or, so a child's place in the list decides
 * whether its Check runs at all.
 */
#include "tutorial/nodes/checkers/TutorialCheckerAny.h"

#include <utility>

#include "tutorial/nodes/checkers/CheckerChildren.h"

namespace tobrins::tutorial {

TutorialCheckerAny::TutorialCheckerAny(std::shared_ptr<const TutorialCheckerAnyData> data)
    : TutorialCompositeChecker(std::move(data)) {}

bool TutorialCheckerAny::Check() {
    for (ITutorialChecker* checker : Children()) {
        if (checker->Check()) {
            return true;
        }
    }
    return false;
}

}  // namespace tobrins::tutorial
