/*
 * Turns the ids of child checkers into raw pointers and then runs Check, Initialize and Dispose
 * over such a list in order. Resolving rejects unset ids with an error that names the owner, so
 * the loops call each child without a null test.
 */
#include "tutorial/nodes/checkers/CheckerChildren.h"

#include <cstddef>
#include <string>
#include <typeinfo>

#include "tutorial/graph/TutorialError.h"
#include "tutorial/graph/TutorialNodesContainer.h"

namespace tobrins::tutorial {

std::vector<ITutorialChecker*> CheckerChildren::Resolve(const TutorialNodesContainer& nodes,
                                                        const std::vector<SerializableGuid>& ids,
                                                        const TutorialObject& owner) {
    std::vector<ITutorialChecker*> children;
    children.reserve(ids.size());
    for (std::size_t index = 0; index < ids.size(); ++index) {
        // Tested before the lookup so that the message can give the position: an unset second id
        // is reported as Checkers[1].
        if (ids[index].IsEmpty()) {
            throw TutorialError("Checkers[" + std::to_string(index) + "] of " +
                                TutorialNodesContainer::ClassName(typeid(owner)) + " " +
                                owner.Guid().ToString() + " is not connected");
        }
        children.push_back(nodes.GetTutorialObject<ITutorialChecker>(ids[index]));
    }
    return children;
}

ITutorialChecker& CheckerChildren::ResolveOne(const TutorialNodesContainer& nodes, const SerializableGuid& id,
                                              const TutorialObject& owner) {
    ITutorialChecker* child = nodes.GetTutorialObject<ITutorialChecker>(id);
    // A null from the lookup counts as not connected, which keeps the returned reference from
    // being bound to nothing.
    if (child == nullptr) {
        throw TutorialError("The Checker of " + TutorialNodesContainer::ClassName(typeid(owner)) + " " +
                            owner.Guid().ToString() + " is not connected");
    }
    return *child;
}

bool CheckerChildren::AllPass(const std::vector<ITutorialChecker*>& children) {
    for (ITutorialChecker* child : children) {
        // Asking can change a child: a tap flag consumed by an earlier child is spent even if a
        // later one fails, while children after the failure keep theirs.
        if (!child->Check()) {
            return false;
        }
    }
    return true;
}

void CheckerChildren::InitializeAll(const std::vector<ITutorialChecker*>& children) {
    for (ITutorialChecker* child : children) {
        child->Initialize();
    }
}

void CheckerChildren::DisposeAll(const std::vector<ITutorialChecker*>& children) {
    for (ITutorialChecker* child : children) {
        child->Dispose();
    }
}

}  // namespace tobrins::tutorial
