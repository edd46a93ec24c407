/*
 * Resolves the step that a begin node points at, so that Step() can give the sequence its first
 * node once linking is done.
 */
#include "tutorial/runtime/TutorialBegin.h"

#include <utility>

#include "tutorial/graph/ITutorialStep.h"
#include "tutorial/graph/TutorialNodesContainer.h"

namespace tobrins::tutorial {

TutorialBegin::TutorialBegin(std::shared_ptr<const TutorialBeginData> data)
    : TutorialObjectWithData(std::move(data)) {}

void TutorialBegin::Link(const TutorialNodesContainer& nodes) {
    step_ = nodes.GetTutorialObject<ITutorialStep>(Data().StepOut);
}

}  // namespace tobrins::tutorial
