/*
 * Passes when all children pass, with TickAll choosing whether each child is checked on every
 * call.
 */
#include "tutorial/nodes/checkers/TutorialCheckerAll.h"

#include <utility>

#include "tutorial/nodes/checkers/CheckerChildren.h"

namespace tobrins::tutorial {

TutorialCheckerAll::TutorialCheckerAll(std::shared_ptr<const TutorialCheckerAllData> data)
    : TutorialCompositeChecker(std::move(data)) {}

bool TutorialCheckerAll::Check() {
    if (!Data().TickAll) {
        return CheckerChildren::AllPass(Children());
    }
    bool all = true;
    for (ITutorialChecker* checker : Children()) {
        // Check stands left of && so that an earlier false cannot skip it; children that count
        // time in Check keep counting.
        all = checker->Check() && all;
    }
    return all;
}

}  // namespace tobrins::tutorial
