#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "tutorial/graph/ITutorialStep.h"
#include "tutorial/graph/TutorialObject.h"

namespace tobrins::tutorial {

class ITutorialCheckPoint;
struct TutorialSequenceData;

// One running tutorial graph: the node it stands on, advanced as checkers pass, with the step
// events. Its service chooses the start point, activates it and ticks it once per frame.
//
// An error raised by one of its nodes (or a cycle of nodes that all pass at once) stops this
// sequence alone: it is logged with the sequence's name, the current node is disposed as far as
// it lets itself be, and the sequence never runs again (IsStopped).
class TutorialSequence {
public:
    // A reported step of this sequence became active or completed.
    struct StepChange {
        std::string SequenceName;
        std::string StepId;
    };

    TutorialSequence(std::string name, std::int32_t priority, bool isHint,
                     std::vector<std::unique_ptr<TutorialObject>> nodes);
    ~TutorialSequence();
    TutorialSequence(const TutorialSequence&) = delete;
    TutorialSequence& operator=(const TutorialSequence&) = delete;

    // Builds the node index over `nodes` (in the asset's record order), links every node in that
    // order and wraps them with the asset's name and properties. Authoring errors throw
    // TutorialError and nothing is returned.
    static std::unique_ptr<TutorialSequence> Assemble(const TutorialSequenceData& asset,
                                                      std::vector<std::unique_ptr<TutorialObject>> nodes);

    const std::string& Name() const { return name_; }
    std::int32_t Priority() const { return priority_; }
    bool IsHint() const { return isHint_; }
    const std::vector<std::unique_ptr<TutorialObject>>& TutorialObjects() const { return nodes_; }

    // A node is current.
    bool IsRunning() const { return step_ != nullptr; }
    // A node is current and it is visible.
    bool IsActive() const { return step_ != nullptr && step_->IsVisible(); }
    // Stopped by an error; Activate, Tick and Dispose do nothing from then on.
    bool IsStopped() const { return stopped_; }
    ITutorialStep* CurrentStep() const { return step_; }

    // Starts at the start point's step (nowhere for none). The point is restored by the next Tick.
    void Activate(ITutorialCheckPoint* startCheckPoint);
    // One frame: restores a pending start point, advances while nodes pass, then ticks the node
    // that waits.
    void Tick();
    // Leaves the current node without completing it: no event, no checkpoint.
    void Dispose();

    platform::reactive::Observable<StepChange> StepActivated() const { return stepActivated_; }
    platform::reactive::Observable<StepChange> StepDeactivated() const { return stepDeactivated_; }

private:
    bool ProcessStep();
    void Stop(std::exception_ptr error);

    std::string name_;
    std::int32_t priority_;
    bool isHint_;
    std::vector<std::unique_ptr<TutorialObject>> nodes_;
    ITutorialStep* step_ = nullptr;
    ITutorialCheckPoint* startCheckPoint_ = nullptr;
    bool stopped_ = false;
    platform::reactive::Subject<StepChange> stepActivated_;
    platform::reactive::Subject<StepChange> stepDeactivated_;
};

}  // namespace tobrins::tutorial
