#pragma once

#include "tutorial/graph/TutorialNamedAsset.h"

namespace tobrins::tutorial {

struct TutorialCheckPointGroupKind {
    static constexpr const char* ClassName = "TutorialCheckPointGroup";
};

// A line of tutorial progress (one chapter, say): its name keys the saved checkpoints.
using TutorialCheckPointGroup = TutorialNamedAsset<TutorialCheckPointGroupKind>;

}  // namespace tobrins::tutorial
