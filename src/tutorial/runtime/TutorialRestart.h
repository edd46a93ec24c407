#pragma once

#include <memory>

#include "tutorial/graph/ITutorialStep.h"
#include "tutorial/graph/TutorialObjectWithData.h"
#include "tutorial/graph/TutorialRestartData.h"

namespace tobrins::tutorial {

// Passes at once and leads back to the first step of the sequence's (first) begin node. Nothing is
// reset: saved checkpoints and progress stay.
class TutorialRestart final : public TutorialObjectWithData<TutorialRestartData>, public ITutorialStep {
public:
    explicit TutorialRestart(std::shared_ptr<const TutorialRestartData> data);

    // A sequence without a begin node throws TutorialError.
    void Link(const TutorialNodesContainer& nodes) override;

    bool IsVisible() const override { return Data().IsVisible; }
    bool IsActive() const override { return isActive_; }
    ITutorialStep* Next() const override { return next_; }
    const TutorialStepInfo& StepInfo() const override { return TutorialStepInfo::Empty(); }

    void Activate() override { isActive_ = true; }
    void Tick() override {}
    bool Check() override { return true; }
    void Deactivate(TutorialStepDeactivationReason) override { isActive_ = false; }

private:
    bool isActive_ = false;
    ITutorialStep* next_ = nullptr;
};

}  // namespace tobrins::tutorial
