#pragma once

#include <memory>
#include <vector>

#include "tutorial/graph/ITutorialStep.h"
#include "tutorial/graph/TutorialObjectWithData.h"
#include "tutorial/graph/TutorialStepData.h"

namespace tobrins::tutorial {

class ITutorialActivity;
class ITutorialChecker;
class ITutorialCheckPoint;

// A step: its activities run while its checker does not pass. Completing it registers its
// out-checkpoint before the checker and the activities are disposed.
class TutorialStep final : public TutorialObjectWithData<TutorialStepData>, public ITutorialStep {
public:
    explicit TutorialStep(std::shared_ptr<const TutorialStepData> data);
    ~TutorialStep() override;

    void Link(const TutorialNodesContainer& nodes) override;

    bool IsVisible() const override { return Data().IsVisible; }
    bool IsActive() const override { return isActive_; }
    ITutorialStep* Next() const override { return next_; }
    const TutorialStepInfo& StepInfo() const override { return stepInfo_; }

    void Activate() override;
    void Tick() override;
    bool Check() override;
    void Deactivate(TutorialStepDeactivationReason reason) override;

private:
    TutorialStepInfo stepInfo_;
    bool isActive_ = false;
    ITutorialStep* next_ = nullptr;
    ITutorialCheckPoint* checkPoint_ = nullptr;
    ITutorialChecker* checker_ = nullptr;
    // Waited on when no checker is connected.
    std::unique_ptr<ITutorialChecker> emptyChecker_;
    std::vector<ITutorialActivity*> activities_;
};

}  // namespace tobrins::tutorial
