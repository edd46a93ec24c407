#pragma once

#include "tutorial/graph/TutorialNamedAsset.h"

namespace tobrins::tutorial {

struct TutorialCheckPointMarkerKind {
    static constexpr const char* ClassName = "TutorialCheckPointMarker";
};

// One checkpoint within its group: its name is what the progress record saves.
using TutorialCheckPointMarker = TutorialNamedAsset<TutorialCheckPointMarkerKind>;

}  // namespace tobrins::tutorial
