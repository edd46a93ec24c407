/*
 * Saves progress at a point of a tutorial graph and sets the scene up again when play resumes
 * there. The constructor rejects incomplete records, Link resolves the following step and the
 * activities to restore, and after that Register and Restore work independently of each other.
 */
#include "tutorial/runtime/TutorialCheckPoint.h"

#include <utility>

#include "tutorial/TutorialData.h"
#include "tutorial/graph/ITutorialActivity.h"
#include "tutorial/graph/ITutorialStep.h"
#include "tutorial/graph/TutorialError.h"
#include "tutorial/graph/TutorialLog.h"
#include "tutorial/graph/TutorialNodesContainer.h"

namespace tobrins::tutorial {

TutorialCheckPoint::TutorialCheckPoint(std::shared_ptr<const TutorialCheckPointData> data,
                                       userdata::IUserDataProxy<TutorialData>& userData,
                                       Activations& checkPointActivation)
    : TutorialObjectWithData(std::move(data)),
      userData_(userData),
      checkPointActivation_(checkPointActivation) {
    if (!Data().CheckPointMarker.IsSet()) {
        throw TutorialError("Check point with null marker found");
    }
    // Tested after the marker, because the message uses the marker's name.
    if (!Data().Group.IsSet()) {
        throw TutorialError("Check point " + Data().CheckPointMarker.Name + " has no group");
    }
}

void TutorialCheckPoint::Link(const TutorialNodesContainer& nodes) {
    step_ = nodes.GetTutorialObject<ITutorialStep>(Data().StepOut);
    for (ITutorialActivity* activity : nodes.GetTutorialObjects<ITutorialActivity>(Data().Restore)) {
        // References that resolve to null are dropped here, so Restore can call each entry without
        // a test.
        if (activity != nullptr) {
            restoreActivities_.push_back(activity);
        }
    }
}

void TutorialCheckPoint::Restore() {
    for (ITutorialActivity* activity : restoreActivities_) {
        activity->Initialize();
    }
    TutorialLog::Log("Tutorial check point restored: " + CheckPointMarker() + ", group: " + Group().Name);
}

void TutorialCheckPoint::Register() {
    userData_.ReadWrite().SaveCheckPoint(Data().Group, Data().CheckPointMarker);
    // Published after the save, so a subscriber that writes the player's data on this signal
    // already finds the new marker in it.
    checkPointActivation_.OnNext(SharedData());
    TutorialLog::Log("Tutorial check point registered: " + CheckPointMarker() + ", group: " + Group().Name);
}

}  // namespace tobrins::tutorial
