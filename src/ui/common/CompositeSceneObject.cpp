/*
 * Passes one active state on to each object in the list, skipping null entries.
 */
#include "ui/common/CompositeSceneObject.h"

#include "platform/engine/GameObject.h"

namespace tobrins::ui::common {

void CompositeSceneObject::SetActive(bool isActive) {
    for (platform::engine::GameObject* object : Objects) {
        if (object != nullptr) {
            object->SetActive(isActive);
        }
    }
}

}  // namespace tobrins::ui::common
