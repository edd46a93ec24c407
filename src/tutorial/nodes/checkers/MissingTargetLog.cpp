/*
 * Logs the first miss after a Reset and stays silent on later ones, returning false each time.
 */
#include "tutorial/nodes/checkers/MissingTargetLog.h"

#include "tutorial/graph/TutorialLog.h"

namespace tobrins::tutorial {

bool MissingTargetLog::Fail(std::string_view line) {
    if (!logged_) {
        logged_ = true;
        TutorialLog::Log(line);
    }
    return false;
}

}  // namespace tobrins::tutorial
