#pragma once

#include <memory>
#include <vector>

namespace tobrins::tutorial {

class TutorialSequence;
struct TutorialSequenceData;

// A tutorial service's sequences, in tick order.
using TutorialSequenceList = std::vector<std::unique_ptr<TutorialSequence>>;

// Turns one sequence asset into a runnable sequence: a node for every record, linked.
class ITutorialSequenceFactory {
public:
    virtual ~ITutorialSequenceFactory() = default;

    // An unknown record class, an authoring error or a failing node constructor throws, and no
    // sequence is made.
    virtual std::unique_ptr<TutorialSequence> CreateSequence(const TutorialSequenceData& asset) = 0;

protected:
    ITutorialSequenceFactory() = default;
    ITutorialSequenceFactory(const ITutorialSequenceFactory&) = default;
    ITutorialSequenceFactory& operator=(const ITutorialSequenceFactory&) = default;
};

}  // namespace tobrins::tutorial
