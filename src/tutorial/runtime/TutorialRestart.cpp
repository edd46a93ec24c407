/*
 * Loops a sequence back to its start by making the begin node's target its own next node.
 */
#include "tutorial/runtime/TutorialRestart.h"

#include <utility>

#include "tutorial/graph/TutorialError.h"
#include "tutorial/graph/TutorialNodesContainer.h"
#include "tutorial/runtime/TutorialBegin.h"

namespace tobrins::tutorial {

TutorialRestart::TutorialRestart(std::shared_ptr<const TutorialRestartData> data)
    : TutorialObjectWithData(std::move(data)) {}

void TutorialRestart::Link(const TutorialNodesContainer& nodes) {
    const std::vector<TutorialBegin*> begins = nodes.GetTutorialObjectOfType<TutorialBegin>();
    if (begins.empty()) {
        throw TutorialError("Restart " + Guid().ToString() + " in a sequence without a begin node");
    }
    // Resolved from the begin node's record, not its Step(): nodes are linked in record order, so
    // the begin node may not be linked yet.
    next_ = nodes.GetTutorialObject<ITutorialStep>(begins.front()->Data().StepOut);
}

}  // namespace tobrins::tutorial
