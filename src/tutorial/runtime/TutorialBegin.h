#pragma once

#include <memory>

#include "tutorial/graph/ITutorialCheckPoint.h"
#include "tutorial/graph/TutorialBeginData.h"
#include "tutorial/graph/TutorialObjectWithData.h"

namespace tobrins::tutorial {

// Where a sequence starts when none of its checkpoints was saved. It has nothing to restore or
// register.
class TutorialBegin final : public TutorialObjectWithData<TutorialBeginData>, public ITutorialCheckPoint {
public:
    explicit TutorialBegin(std::shared_ptr<const TutorialBeginData> data);

    void Link(const TutorialNodesContainer& nodes) override;

    ITutorialStep* Step() const override { return step_; }
    void Restore() override {}
    void Register() override {}

private:
    ITutorialStep* step_ = nullptr;
};

}  // namespace tobrins::tutorial
