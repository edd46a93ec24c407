#pragma once

#include <memory>
#include <utility>

#include "tutorial/graph/TutorialNodesContainer.h"
#include "tutorial/nodes/checkers/TutorialTargetChecker.h"

namespace tobrins::tutorial {

// A checker over the answer of a finder of one kind, linked from the record's Finder port. An
// empty port leaves it without a finder: it then answers false, logged once per activation.
template <typename Record, typename Finder>
class TutorialFinderChecker : public TutorialTargetChecker<Record> {
public:
    void Link(const TutorialNodesContainer& nodes) override {
        finder_ = nodes.GetTutorialObject<Finder>(this->Data().Finder);
    }

protected:
    explicit TutorialFinderChecker(std::shared_ptr<const Record> data)
        : TutorialTargetChecker<Record>(std::move(data)) {}

    bool NoFinder() { return this->Missing("no finder is linked"); }

    Finder* finder_ = nullptr;
};

}  // namespace tobrins::tutorial
