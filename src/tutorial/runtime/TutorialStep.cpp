/*
 * Runs a group of activities until a checker passes. Link gathers the collaborators, Activate
 * starts the activities and then the checker, Tick drives the activities, and Deactivate ends
 * both. The sequence asks Check before it ticks, so a step that passes at once never ticks its
 * activities.
 */
#include "tutorial/runtime/TutorialStep.h"

#include <utility>

#include "tutorial/graph/ITutorialActivity.h"
#include "tutorial/graph/ITutorialCheckPoint.h"
#include "tutorial/graph/TutorialNodesContainer.h"
#include "tutorial/nodes/checkers/EmptyChecker.h"

namespace tobrins::tutorial {

// The base takes over the pointer first, so stepInfo_ reads through Data(); the parameter has been
// moved from by then.
TutorialStep::TutorialStep(std::shared_ptr<const TutorialStepData> data)
    : TutorialObjectWithData(std::move(data)), stepInfo_{Data().Step, Data().Description} {}

TutorialStep::~TutorialStep() = default;

void TutorialStep::Link(const TutorialNodesContainer& nodes) {
    next_ = nodes.GetTutorialObject<ITutorialStep>(Data().NextStep);
    checkPoint_ = nodes.GetTutorialObject<ITutorialCheckPoint>(Data().CheckPointOut);
    checker_ = nodes.GetTutorialObject<ITutorialChecker>(Data().Checker);
    // The fallback keeps checker_ non-null, which Activate, Check and Deactivate rely on.
    if (checker_ == nullptr) {
        emptyChecker_ = std::make_unique<EmptyChecker>();
        checker_ = emptyChecker_.get();
    }
    for (ITutorialActivity* activity : nodes.GetTutorialObjects<ITutorialActivity>(Data().Activities)) {
        if (activity != nullptr) {
            activities_.push_back(activity);
        }
    }
}

void TutorialStep::Activate() {
    // Set before the calls below: if one throws, the sequence still sees an active step and
    // deactivates it. Dispose may then reach activities whose Initialize has not run.
    isActive_ = true;
    for (ITutorialActivity* activity : activities_) {
        activity->Initialize();
    }
    checker_->Initialize();
}

void TutorialStep::Tick() {
    for (ITutorialActivity* activity : activities_) {
        activity->Tick();
    }
}

bool TutorialStep::Check() {
    return checker_->Check();
}

void TutorialStep::Deactivate(TutorialStepDeactivationReason reason) {
    // Cleared first, so that a node error below leaves the step inactive.
    isActive_ = false;
    // Leaving for the Dispose reason skips this, so an interrupted step is not saved as passed.
    if (reason == TutorialStepDeactivationReason::Complete && checkPoint_ != nullptr) {
        checkPoint_->Register();
    }
    checker_->Dispose();
    for (ITutorialActivity* activity : activities_) {
        activity->Dispose();
    }
}

}  // namespace tobrins::tutorial
