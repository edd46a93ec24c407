#pragma once

#include "platform/engine/GameObject.h"
#include "tutorial/graph/TutorialError.h"
#include "tutorial/nodes/TutorialFinderKinds.h"

namespace tobrins::tutorial {

struct TutorialFinderExtensions {
    // The T on the object the finder finds, or nullptr when the object has none. The finder must
    // find an object: one that finds nothing is an error of the graph (TutorialError).
    template <typename T>
    static T* GetComponent(SceneObjectFinder& finder) {
        platform::engine::GameObject* object = finder.Get();
        if (object == nullptr) {
            throw TutorialError("A finder of a scene object found nothing.");
        }
        return object->GetComponent<T>();
    }
};

}  // namespace tobrins::tutorial
