/*
 * Turns a missing target into a false answer, logging it only while logged_ is unset; the owning
 * checker's Initialize clears that flag through Reset.
 */
#include "tutorial/nodes/checkers/TutorialTargetChecker.h"

#include <string>
#include <typeinfo>

#include "tutorial/graph/TutorialLog.h"
#include "tutorial/graph/TutorialNodesContainer.h"

namespace tobrins::tutorial {

bool TutorialMissingTarget::Answer(const TutorialObject& checker, std::string_view what) {
    if (!logged_) {
        logged_ = true;
        TutorialLog::Log(TutorialNodesContainer::ClassName(typeid(checker)) + " " +
                         checker.Guid().ToString() + ": " + std::string(what) + "; it does not pass");
    }
    return false;
}

}  // namespace tobrins::tutorial
