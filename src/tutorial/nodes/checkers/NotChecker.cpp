/*
 * Inverts one child checker and forwards activation and end to it, so the child's state follows
 * this node's. Link must run first, since the other methods call straight through the pointer it
 * sets.
 */
#include "tutorial/nodes/checkers/NotChecker.h"

#include <utility>

#include "tutorial/nodes/checkers/CheckerChildren.h"

namespace tobrins::tutorial {

NotChecker::NotChecker(std::shared_ptr<const NotCheckerData> data) : TutorialChecker(std::move(data)) {}

void NotChecker::Link(const TutorialNodesContainer& nodes) {
    checker_ = &CheckerChildren::ResolveOne(nodes, Data().Checker, *this);
}

bool NotChecker::Check() {
    return !checker_->Check();
}

void NotChecker::Initialize() {
    checker_->Initialize();
}

void NotChecker::Dispose() {
    checker_->Dispose();
}

}  // namespace tobrins::tutorial
