/*
 * Runs one tutorial graph as a small state machine around step_. Assemble links the nodes,
 * Activate sets the start, and each Tick restores a pending checkpoint, passes nodes through
 * ProcessStep until one waits, and ticks that one. Errors thrown by nodes during Tick or Dispose
 * end in Stop, which sets stopped_ for good, so they do not reach the caller.
 */
#include "tutorial/runtime/TutorialSequence.h"

#include <stdexcept>
#include <utility>

#include "tutorial/graph/ITutorialCheckPoint.h"
#include "tutorial/graph/TutorialError.h"
#include "tutorial/graph/TutorialLog.h"
#include "tutorial/graph/TutorialNodesContainer.h"
#include "tutorial/graph/TutorialSequenceData.h"

namespace tobrins::tutorial {
namespace {

// An exception_ptr cannot be inspected directly, so it is rethrown here to reach its message.
std::string ErrorMessageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "an error that is not a std::exception";
    }
}

}  // namespace

TutorialSequence::TutorialSequence(std::string name, std::int32_t priority, bool isHint,
                                   std::vector<std::unique_ptr<TutorialObject>> nodes)
    : name_(std::move(name)), priority_(priority), isHint_(isHint), nodes_(std::move(nodes)) {}

TutorialSequence::~TutorialSequence() = default;

std::unique_ptr<TutorialSequence> TutorialSequence::Assemble(
    const TutorialSequenceData& asset, std::vector<std::unique_ptr<TutorialObject>> nodes) {
    const TutorialNodesContainer container(nodes);
    // Nodes keep plain pointers to each other. These survive the move of the vector below, since
    // the objects stay where they are on the heap.
    for (TutorialObject* node : container.Nodes()) {
        node->Link(container);
    }
    return std::make_unique<TutorialSequence>(asset.Name, asset.Properties.Priority, asset.Properties.IsHint,
                                              std::move(nodes));
}

void TutorialSequence::Activate(ITutorialCheckPoint* startCheckPoint) {
    if (stopped_) {
        return;
    }
    startCheckPoint_ = startCheckPoint;
    step_ = startCheckPoint != nullptr ? startCheckPoint->Step() : nullptr;
}

void TutorialSequence::Tick() {
    if (stopped_) {
        return;
    }
    try {
        // Taken out before the call, so a checkpoint is restored once, even if Restore throws.
        if (ITutorialCheckPoint* start = std::exchange(startCheckPoint_, nullptr)) {
            start->Restore();
        }
        // Every authored cycle holds a node that waits, so no tick passes more nodes than the
        // graph has; one that does would never end.
        std::size_t advances = 0;
        while (ProcessStep()) {
            // With 5 nodes, five advances in one tick are accepted and the sixth throws, which the
            // handler below turns into a stop.
            if (++advances > nodes_.size()) {
                throw TutorialError("The sequence passed " + std::to_string(advances) +
                                    " nodes in one frame, more than it has: a cycle of nodes passes at once");
            }
        }
        if (step_ != nullptr) {
            step_->Tick();
        }
    } catch (...) {
        Stop(std::current_exception());
    }
}

// Returns true when the current node passed and step_ moved on, false when there is no node or it
// has to wait.
bool TutorialSequence::ProcessStep() {
    if (step_ == nullptr) {
        return false;
    }
    // A waiting node is still active on the next tick, so it is activated and announced once per
    // visit.
    if (!step_->IsActive()) {
        if (step_->StepInfo().IsValid()) {
            stepActivated_.OnNext(StepChange{name_, step_->StepInfo().StepIndex});
        }
        step_->Activate();
    }
    if (!step_->Check()) {
        return false;
    }
    // Announced before Deactivate, so subscribers hear of the completion before the node registers
    // its checkpoint.
    if (step_->StepInfo().IsValid()) {
        stepDeactivated_.OnNext(StepChange{name_, step_->StepInfo().StepIndex});
    }
    step_->Deactivate(TutorialStepDeactivationReason::Complete);
    // Read after Check, because a branch chooses its next node there.
    step_ = step_->Next();
    return true;
}

void TutorialSequence::Dispose() {
    startCheckPoint_ = nullptr;
    if (stopped_ || step_ == nullptr) {
        return;
    }
    // Cleared before Deactivate, so if that throws, Stop finds no current node and does not
    // deactivate it again. stopped_ stays false on a normal exit, and the sequence can be
    // activated again.
    ITutorialStep* step = std::exchange(step_, nullptr);
    // A node made current but not yet reached by a tick was never activated: nothing to undo.
    if (!step->IsActive()) {
        return;
    }
    try {
        step->Deactivate(TutorialStepDeactivationReason::Dispose);
    } catch (...) {
        Stop(std::current_exception());
    }
}

void TutorialSequence::Stop(std::exception_ptr error) {
    stopped_ = true;
    startCheckPoint_ = nullptr;
    TutorialLog::SequenceError(name_, ErrorMessageOf(error));
    // A node that failed while active gets one chance to clean up, with the Dispose reason, so no
    // checkpoint is registered. A second error is only logged.
    if (ITutorialStep* step = std::exchange(step_, nullptr); step != nullptr && step->IsActive()) {
        try {
            step->Deactivate(TutorialStepDeactivationReason::Dispose);
        } catch (...) {
            TutorialLog::SequenceError(name_, "Disposing the stopped sequence failed too: " +
                                                  ErrorMessageOf(std::current_exception()));
        }
    }
}

}  // namespace tobrins::tutorial
