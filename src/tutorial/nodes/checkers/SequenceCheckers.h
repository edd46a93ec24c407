#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "tutorial/graph/TutorialChecker.h"
#include "tutorial/nodes/checkers/AnotherTutorialActiveCheckerData.h"
#include "tutorial/nodes/checkers/AnotherTutorialActiveWithPriorityCheckerData.h"
#include "tutorial/nodes/checkers/IsLowPriorityTutorialsOkCheckerData.h"
#include "tutorial/nodes/checkers/Tutorial2BarrelHintCheckerData.h"
#include "tutorial/nodes/checkers/TutorialActiveCheckerData.h"
#include "tutorial/nodes/checkers/TutorialCheckpointCheckerData.h"
#include "tutorial/runtime/ITutorialSequenceFactory.h"
#include "userdata/IUserDataProxy.h"

namespace tobrins::tutorial {

class TutorialData;
class TutorialSequence;

// The checkers that wait on the other sequences read the tutorial service's list of its sequences,
// ordered by priority from the highest; a sequence is active while it shows a visible step. Their
// state carries over from one activation to the next.

// The priority of the first sequence named `name`, looked up until one is found; the smallest int
// until then.
class OwnPriority {
public:
    std::int32_t Get(const TutorialSequenceList& sequences, const std::string& name);

private:
    std::int32_t priority_ = std::numeric_limits<std::int32_t>::min();
    bool isSet_ = false;
};

// Passes while some sequence other than CurrentSequence is active.
class AnotherTutorialActiveChecker final : public TutorialChecker<AnotherTutorialActiveCheckerData> {
public:
    AnotherTutorialActiveChecker(std::shared_ptr<const AnotherTutorialActiveCheckerData> data,
                                 const TutorialSequenceList& sequences);

    bool Check() override;

private:
    const TutorialSequenceList& sequences_;
    std::string currentSequenceName_;
};

// Passes while some sequence of a priority strictly above CurrentSequence's is active.
class AnotherTutorialActiveWithPriorityChecker final
    : public TutorialChecker<AnotherTutorialActiveWithPriorityCheckerData> {
public:
    AnotherTutorialActiveWithPriorityChecker(
        std::shared_ptr<const AnotherTutorialActiveWithPriorityCheckerData> data,
        const TutorialSequenceList& sequences);

    bool Check() override;

private:
    const TutorialSequenceList& sequences_;
    OwnPriority myPriority_;
};

// Lets a sequence go ahead while no sequence of lower priority is active, or once the first active
// one of them has stayed so for DelaySeconds of checks; another one taking its place starts the
// count again.
class IsLowPriorityTutorialsOkChecker final : public TutorialChecker<IsLowPriorityTutorialsOkCheckerData> {
public:
    IsLowPriorityTutorialsOkChecker(std::shared_ptr<const IsLowPriorityTutorialsOkCheckerData> data,
                                    const TutorialSequenceList& sequences);

    bool Check() override;

private:
    const TutorialSequence* GetLowPrioritySequence(std::int32_t myPriority) const;

    const TutorialSequenceList& sequences_;
    OwnPriority myPriority_;
    const TutorialSequence* activeSequence_ = nullptr;
    float activeSequenceTimer_ = 0.0f;
};

// Passes while the sequence Sequence is active.
class TutorialActiveChecker final : public TutorialChecker<TutorialActiveCheckerData> {
public:
    TutorialActiveChecker(std::shared_ptr<const TutorialActiveCheckerData> data,
                          const TutorialSequenceList& sequences);

    bool Check() override;

private:
    const TutorialSequenceList& sequences_;
};

// Passes while its child holds, once the sequence Sequence was active at a check since the child
// began to hold; a failing child clears it. The child is only asked, never activated or ended.
class Tutorial2BarrelHintChecker final : public TutorialChecker<Tutorial2BarrelHintCheckerData> {
public:
    Tutorial2BarrelHintChecker(std::shared_ptr<const Tutorial2BarrelHintCheckerData> data,
                               const TutorialSequenceList& sequences);

    void Link(const TutorialNodesContainer& nodes) override;
    bool Check() override;
    void Dispose() override { isActive_ = false; }

private:
    const TutorialSequenceList& sequences_;
    ITutorialChecker* checker_ = nullptr;
    bool isActive_ = false;
    const TutorialSequence* tutorial3Sequence_ = nullptr;
};

// Passes while the last checkpoint saved in Group is CheckPointMarker; a group without a saved
// checkpoint fails.
class TutorialCheckpointChecker final : public TutorialChecker<TutorialCheckpointCheckerData> {
public:
    TutorialCheckpointChecker(std::shared_ptr<const TutorialCheckpointCheckerData> data,
                              const userdata::IUserDataProxy<TutorialData>& progress);

    bool Check() override;

private:
    const userdata::IUserDataProxy<TutorialData>& progress_;
};

}  // namespace tobrins::tutorial
