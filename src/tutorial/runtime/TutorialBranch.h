#pragma once

#include <memory>

#include "tutorial/graph/ITutorialStep.h"
#include "tutorial/graph/TutorialBranchData.h"
#include "tutorial/graph/TutorialObjectWithData.h"

namespace tobrins::tutorial {

class ITutorialChecker;
class ITutorialCheckPoint;

// Asks its checker once, in the frame it is reached, and goes on to the true or the false step.
class TutorialBranch final : public TutorialObjectWithData<TutorialBranchData>, public ITutorialStep {
public:
    explicit TutorialBranch(std::shared_ptr<const TutorialBranchData> data);
    ~TutorialBranch() override;

    void Link(const TutorialNodesContainer& nodes) override;

    bool IsVisible() const override { return Data().IsVisible; }
    bool IsActive() const override { return isActive_; }
    // None until the branch has asked its checker.
    ITutorialStep* Next() const override { return next_; }
    const TutorialStepInfo& StepInfo() const override { return TutorialStepInfo::Empty(); }

    void Activate() override;
    void Tick() override {}
    // Chooses the next node; always passes.
    bool Check() override;
    void Deactivate(TutorialStepDeactivationReason reason) override;

private:
    bool isActive_ = false;
    ITutorialStep* next_ = nullptr;
    ITutorialStep* trueStep_ = nullptr;
    ITutorialStep* falseStep_ = nullptr;
    ITutorialCheckPoint* checkPoint_ = nullptr;
    ITutorialChecker* checker_ = nullptr;
    std::unique_ptr<ITutorialChecker> emptyChecker_;
};

}  // namespace tobrins::tutorial
