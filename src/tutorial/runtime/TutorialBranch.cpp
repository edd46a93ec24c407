/*
 * Picks one of two onward nodes from a checker's answer. Link resolves the nodes, Activate
 * prepares the checker, Check stores the choice that Next returns, and Deactivate releases the
 * checker. Link has to come first, because the later calls use checker_ without testing it.
 */
#include "tutorial/runtime/TutorialBranch.h"

#include <utility>

#include "tutorial/graph/ITutorialCheckPoint.h"
#include "tutorial/graph/TutorialNodesContainer.h"
#include "tutorial/nodes/checkers/EmptyChecker.h"

namespace tobrins::tutorial {

TutorialBranch::TutorialBranch(std::shared_ptr<const TutorialBranchData> data)
    : TutorialObjectWithData(std::move(data)) {}

TutorialBranch::~TutorialBranch() = default;

void TutorialBranch::Link(const TutorialNodesContainer& nodes) {
    trueStep_ = nodes.GetTutorialObject<ITutorialStep>(Data().TrueStep);
    falseStep_ = nodes.GetTutorialObject<ITutorialStep>(Data().FalseStep);
    checker_ = nodes.GetTutorialObject<ITutorialChecker>(Data().Checker);
    // With no checker connected the branch owns a fallback, so checker_ is not null after linking.
    if (checker_ == nullptr) {
        emptyChecker_ = std::make_unique<EmptyChecker>();
        checker_ = emptyChecker_.get();
    }
    checkPoint_ = nodes.GetTutorialObject<ITutorialCheckPoint>(Data().CheckPointOut);
}

void TutorialBranch::Activate() {
    isActive_ = true;
    checker_->Initialize();
}

bool TutorialBranch::Check() {
    next_ = checker_->Check() ? trueStep_ : falseStep_;
    return true;
}

void TutorialBranch::Deactivate(TutorialStepDeactivationReason reason) {
    // Cleared before the calls below: if one throws, TutorialSequence::Stop finds the branch
    // inactive and does not deactivate it twice.
    isActive_ = false;
    if (reason == TutorialStepDeactivationReason::Complete && checkPoint_ != nullptr) {
        checkPoint_->Register();
    }
    checker_->Dispose();
}

}  // namespace tobrins::tutorial
