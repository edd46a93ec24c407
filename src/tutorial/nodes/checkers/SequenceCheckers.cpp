/*
 * Answers tutorial conditions that depend on other sequences or on a saved checkpoint. Most
 * checkers here walk the shared sequence list on each check, comparing names or priorities with
 * those named in their data. OwnPriority gives the two priority checkers their own sequence's rank
 * and remembers it once found. Some checkers carry state between checks, so how often and in what
 * order Check is called affects their answers.
 */
#include "tutorial/nodes/checkers/SequenceCheckers.h"

#include <optional>
#include <utility>

#include "tutorial/TutorialData.h"
#include "tutorial/nodes/checkers/CheckerChildren.h"
#include "tutorial/nodes/checkers/TutorialTime.h"
#include "tutorial/runtime/TutorialSequence.h"

namespace tobrins::tutorial {

std::int32_t OwnPriority::Get(const TutorialSequenceList& sequences, const std::string& name) {
    // A separate flag marks success, because the starting priority, the smallest int, could also
    // be a real one. A name not found is searched for again on the next call.
    if (!isSet_) {
        for (const std::unique_ptr<TutorialSequence>& sequence : sequences) {
            if (sequence->Name() == name) {
                priority_ = sequence->Priority();
                isSet_ = true;
                break;
            }
        }
    }
    return priority_;
}

AnotherTutorialActiveChecker::AnotherTutorialActiveChecker(
    std::shared_ptr<const AnotherTutorialActiveCheckerData> data, const TutorialSequenceList& sequences)
    : TutorialChecker(std::move(data)),
      sequences_(sequences),
      currentSequenceName_(Data().CurrentSequence.Name) {}

bool AnotherTutorialActiveChecker::Check() {
    for (const std::unique_ptr<TutorialSequence>& sequence : sequences_) {
        // Sequences are told apart by name, so another one sharing the current name does not
        // count.
        if (sequence->IsActive() && sequence->Name() != currentSequenceName_) {
            return true;
        }
    }
    return false;
}

AnotherTutorialActiveWithPriorityChecker::AnotherTutorialActiveWithPriorityChecker(
    std::shared_ptr<const AnotherTutorialActiveWithPriorityCheckerData> data,
    const TutorialSequenceList& sequences)
    : TutorialChecker(std::move(data)), sequences_(sequences) {}

bool AnotherTutorialActiveWithPriorityChecker::Check() {
    const std::int32_t mine = myPriority_.Get(sequences_, Data().CurrentSequence.Name);
    for (const std::unique_ptr<TutorialSequence>& sequence : sequences_) {
        // The strict comparison leaves out the own sequence and its equals. While the own priority
        // is still unknown, mine is the smallest int and any active sequence above that passes.
        if (sequence->Priority() > mine && sequence->IsActive()) {
            return true;
        }
    }
    return false;
}

IsLowPriorityTutorialsOkChecker::IsLowPriorityTutorialsOkChecker(
    std::shared_ptr<const IsLowPriorityTutorialsOkCheckerData> data, const TutorialSequenceList& sequences)
    : TutorialChecker(std::move(data)), sequences_(sequences) {}

const TutorialSequence* IsLowPriorityTutorialsOkChecker::GetLowPrioritySequence(
    std::int32_t myPriority) const {
    for (const std::unique_ptr<TutorialSequence>& sequence : sequences_) {
        // Returns the first match in list order. While the own priority is unknown nothing can be
        // below the smallest int, so the result is null and the check passes.
        if (sequence->Priority() < myPriority && sequence->IsActive()) {
            return sequence.get();
        }
    }
    return nullptr;
}

bool IsLowPriorityTutorialsOkChecker::Check() {
    const std::int32_t mine = myPriority_.Get(sequences_, Data().CurrentSequence.Name);
    const TutorialSequence* low = GetLowPrioritySequence(mine);
    // Restarts the count when the blocking sequence changes, including when it goes away. The kept
    // pointer is only compared, never dereferenced.
    if (low != activeSequence_) {
        activeSequence_ = low;
        activeSequenceTimer_ = 0.0f;
    }
    if (low == nullptr) {
        return true;
    }
    // The frame's time is added on the very check that first sees the sequence. With DelaySeconds
    // 1 and frames of 0.25 s, the fourth check in a row passes. Time between checks that are
    // skipped is not counted.
    activeSequenceTimer_ += static_cast<float>(TutorialTime::FrameDeltaSeconds());
    return activeSequenceTimer_ >= Data().DelaySeconds;
}

TutorialActiveChecker::TutorialActiveChecker(std::shared_ptr<const TutorialActiveCheckerData> data,
                                             const TutorialSequenceList& sequences)
    : TutorialChecker(std::move(data)), sequences_(sequences) {}

bool TutorialActiveChecker::Check() {
    for (const std::unique_ptr<TutorialSequence>& sequence : sequences_) {
        if (sequence->IsActive() && sequence->Name() == Data().Sequence.Name) {
            return true;
        }
    }
    return false;
}

Tutorial2BarrelHintChecker::Tutorial2BarrelHintChecker(
    std::shared_ptr<const Tutorial2BarrelHintCheckerData> data, const TutorialSequenceList& sequences)
    : TutorialChecker(std::move(data)), sequences_(sequences) {}

void Tutorial2BarrelHintChecker::Link(const TutorialNodesContainer& nodes) {
    // Must run before Check, which calls the child without testing the pointer.
    checker_ = &CheckerChildren::ResolveOne(nodes, Data().Checker, *this);
}

bool Tutorial2BarrelHintChecker::Check() {
    const bool holds = checker_->Check();
    // Once latched, the sequence is no longer asked: it may end and the check still passes as long
    // as the child holds.
    if (holds && isActive_) {
        return true;
    }
    // Looked up by name until found, then kept as a plain pointer, which is valid only while the
    // list keeps that sequence.
    if (tutorial3Sequence_ == nullptr) {
        for (const std::unique_ptr<TutorialSequence>& sequence : sequences_) {
            if (sequence->Name() == Data().Sequence.Name) {
                tutorial3Sequence_ = sequence.get();
                break;
            }
        }
    }
    const bool active = tutorial3Sequence_ != nullptr && tutorial3Sequence_->IsActive();
    // Both must hold at the same check to latch. Child true with the sequence idle gives false;
    // then both true gives true; then the sequence idle again still gives true; a failing child
    // resets it.
    isActive_ = holds && active;
    return isActive_;
}

TutorialCheckpointChecker::TutorialCheckpointChecker(
    std::shared_ptr<const TutorialCheckpointCheckerData> data,
    const userdata::IUserDataProxy<TutorialData>& progress)
    : TutorialChecker(std::move(data)), progress_(progress) {}

bool TutorialCheckpointChecker::Check() {
    const std::optional<std::string> saved = progress_.ReadOnly().LoadCheckPoint(Data().Group);
    // The has_value test comes first because dereferencing an empty optional is undefined.
    return saved.has_value() && *saved == Data().CheckPointMarker.Name;
}

}  // namespace tobrins::tutorial
