#pragma once

#include <memory>
#include <vector>

namespace tobrins::tutorial {

struct TutorialSequenceData;

// The loaded tutorial sequences, in the order they were loaded.
class ITutorialLoader {
public:
    using SequenceList = std::vector<std::shared_ptr<const TutorialSequenceData>>;

    virtual ~ITutorialLoader() = default;

    virtual const SequenceList& Sequences() const = 0;

protected:
    ITutorialLoader() = default;
    ITutorialLoader(const ITutorialLoader&) = default;
    ITutorialLoader& operator=(const ITutorialLoader&) = default;
};

}  // namespace tobrins::tutorial
