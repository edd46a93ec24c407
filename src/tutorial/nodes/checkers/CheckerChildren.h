#pragma once

#include <vector>

#include "tutorial/graph/ITutorialChecker.h"
#include "tutorial/graph/SerializableGuid.h"

namespace tobrins::tutorial {

class TutorialNodesContainer;
class TutorialObject;

// The child checkers of a checker that combines others, resolved when the sequence is built. An
// unset id among them is an authoring error there, never a call into a missing child later.
class CheckerChildren {
public:
    // Each id resolved as a checker, in order. Throws TutorialError for an unset id, a missing
    // node or a node that is no checker.
    static std::vector<ITutorialChecker*> Resolve(const TutorialNodesContainer& nodes,
                                                  const std::vector<SerializableGuid>& ids,
                                                  const TutorialObject& owner);
    static ITutorialChecker& ResolveOne(const TutorialNodesContainer& nodes, const SerializableGuid& id,
                                        const TutorialObject& owner);

    // Every child passes, asked in order up to the first that does not; true without children.
    static bool AllPass(const std::vector<ITutorialChecker*>& children);
    static void InitializeAll(const std::vector<ITutorialChecker*>& children);
    static void DisposeAll(const std::vector<ITutorialChecker*>& children);
};

}  // namespace tobrins::tutorial
