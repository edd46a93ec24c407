#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "tutorial/graph/TutorialChecker.h"
#include "tutorial/nodes/checkers/CheckerChildren.h"

namespace tobrins::tutorial {

// A checker over the child checkers of its record's `Checkers` port, resolved in Link. Its children
// are initialised and disposed with it, in list order, unless the checker says otherwise.
template <typename T>
class TutorialCompositeChecker : public TutorialChecker<T> {
public:
    void Link(const TutorialNodesContainer& nodes) override {
        checkers_ = CheckerChildren::Resolve(nodes, this->Data().Checkers, *this);
    }
    void Initialize() override { CheckerChildren::InitializeAll(checkers_); }
    void Dispose() override { CheckerChildren::DisposeAll(checkers_); }

protected:
    explicit TutorialCompositeChecker(std::shared_ptr<const T> data) : TutorialChecker<T>(std::move(data)) {}

    const std::vector<ITutorialChecker*>& Children() const { return checkers_; }

private:
    std::vector<ITutorialChecker*> checkers_;
};

}  // namespace tobrins::tutorial
