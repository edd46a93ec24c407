#pragma once

#include "tutorial/graph/SerializableGuid.h"

namespace tobrins::tutorial {

class TutorialNodesContainer;

// One runtime node of a sequence, built from one record of the asset.
class TutorialObject {
public:
    virtual ~TutorialObject() = default;
    TutorialObject(const TutorialObject&) = delete;
    TutorialObject& operator=(const TutorialObject&) = delete;

    const SerializableGuid& Guid() const { return guid_; }

    // Called once on every node of the sequence, in node order, after all of them exist and before
    // the sequence first runs: the node turns the ports it reads into references to other nodes
    // and keeps them for its whole life. Authoring errors throw TutorialError.
    virtual void Link(const TutorialNodesContainer& nodes) { static_cast<void>(nodes); }

protected:
    explicit TutorialObject(SerializableGuid guid) : guid_(guid) {}

private:
    SerializableGuid guid_;
};

}  // namespace tobrins::tutorial
