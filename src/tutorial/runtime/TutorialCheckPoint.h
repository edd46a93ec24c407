#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/reactive/Subject.h"
#include "tutorial/graph/ITutorialCheckPoint.h"
#include "tutorial/graph/TutorialCheckPointData.h"
#include "tutorial/graph/TutorialObjectWithData.h"
#include "userdata/IUserDataProxy.h"

namespace tobrins::tutorial {

class ITutorialActivity;
class TutorialData;

// A point the sequence resumes at once passed. Registering it saves its marker in its group and
// publishes the record on the service's checkpoint activations (the save service writes the
// player's data on those); resuming here runs its restore activities once.
class TutorialCheckPoint final : public TutorialObjectWithData<TutorialCheckPointData>,
                                 public ITutorialCheckPoint {
public:
    using Activations = platform::reactive::Subject<std::shared_ptr<const TutorialCheckPointData>>;

    // A record without a marker or a group throws TutorialError.
    TutorialCheckPoint(std::shared_ptr<const TutorialCheckPointData> data,
                       userdata::IUserDataProxy<TutorialData>& userData, Activations& checkPointActivation);

    void Link(const TutorialNodesContainer& nodes) override;

    ITutorialStep* Step() const override { return step_; }
    void Restore() override;
    void Register() override;

    const TutorialCheckPointGroup& Group() const { return Data().Group; }
    const std::string& CheckPointMarker() const { return Data().CheckPointMarker.Name; }

private:
    userdata::IUserDataProxy<TutorialData>& userData_;
    Activations& checkPointActivation_;
    ITutorialStep* step_ = nullptr;
    std::vector<ITutorialActivity*> restoreActivities_;
};

}  // namespace tobrins::tutorial
