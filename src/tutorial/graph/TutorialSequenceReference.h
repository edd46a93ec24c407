#pragma once

#include "tutorial/graph/TutorialNamedAsset.h"

namespace tobrins::tutorial {

struct TutorialSequenceReferenceKind {
    static constexpr const char* ClassName = "TutorialSequenceReference";
};

// A node's reference to another sequence asset: its name, which is the running sequence's name.
using TutorialSequenceReference = TutorialNamedAsset<TutorialSequenceReferenceKind>;

}  // namespace tobrins::tutorial
