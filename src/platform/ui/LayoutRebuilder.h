#pragma once

#include <cstddef>

namespace tobrins::platform::ui {

class RectTransform;

// Runs layout passes. A pass over a rectangle walks its active subtree four times: layout
// sizes bottom-up horizontally, controllers top-down horizontally (size fitters before the
// groups of the same object), then the same vertically.
//
// Changes mark a rectangle dirty; dirty layouts are rebuilt once per frame, in the main loop's
// LateUpdate phase (after the LateUpdate callbacks), from the outermost layout group above each
// marked rectangle. Code that needs the result at once (to scroll to a child just added, say)
// calls ForceRebuild.
class LayoutRebuilder {
public:
    static void ForceRebuild(RectTransform& rect);

    // Marks made while a pass runs are ignored: a pass moving children must not queue itself.
    static void MarkLayoutForRebuild(RectTransform& rect);

    // Rebuilds everything marked so far; what the passes mark meanwhile waits for the next run.
    static void RebuildPending();
    static std::size_t PendingCount();
    static bool IsRebuilding();
};

}  // namespace tobrins::platform::ui
