/*
 * Declares a checker that wraps a single child and gives the opposite of its answer.
 */
#pragma once

#include <memory>

#include "tutorial/graph/TutorialChecker.h"
#include "tutorial/nodes/checkers/NotCheckerData.h"

namespace tobrins::tutorial {

// Passes when its child does not.
class NotChecker final : public TutorialChecker<NotCheckerData> {
public:
    explicit NotChecker(std::shared_ptr<const NotCheckerData> data);

    void Link(const TutorialNodesContainer& nodes) override;
    bool Check() override;
    void Initialize() override;
    void Dispose() override;

private:
    // Not owned. Null until Link, which has to run before the other overrides.
    ITutorialChecker* checker_ = nullptr;
};

}  // namespace tobrins::tutorial
