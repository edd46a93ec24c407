/*
 * The terminal node of a graph, which passes in the tick that reaches it and leaves the sequence
 * without a current node.
 */
#pragma once

#include <memory>
#include <utility>

#include "tutorial/graph/ITutorialStep.h"
#include "tutorial/graph/TutorialEndData.h"
#include "tutorial/graph/TutorialObjectWithData.h"

namespace tobrins::tutorial {

// Reaching it finishes the sequence; nothing is written for it.
class TutorialEnd final : public TutorialObjectWithData<TutorialEndData>, public ITutorialStep {
public:
    explicit TutorialEnd(std::shared_ptr<const TutorialEndData> data)
        : TutorialObjectWithData(std::move(data)) {}

    bool IsVisible() const override { return false; }
    // Stays false, so disposing a sequence that stands here skips Deactivate.
    bool IsActive() const override { return false; }
    // TutorialSequence::ProcessStep takes this null as its current step, which ends the advancing
    // loop and makes IsRunning false.
    ITutorialStep* Next() const override { return nullptr; }
    const TutorialStepInfo& StepInfo() const override { return TutorialStepInfo::Empty(); }

    void Activate() override {}
    void Tick() override {}
    bool Check() override { return true; }
    void Deactivate(TutorialStepDeactivationReason) override {}
};

}  // namespace tobrins::tutorial
