/*
 * Clears an object of its direct children by passing each one to the engine's Destroy.
 */
#include "ui/common/TransformExtensions.h"

#include <array>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/device/DeviceInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/task/Task.h"
#include "platform/task/Waits.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/world/Camera.h"

namespace tobrins::ui::common {

void TransformExtensions::DestroyAllChildren(platform::engine::GameObject& object) {
    // The loop walks a local copy of the child pointers, so it does not depend on the object's own
    // list while children are being destroyed.
    const std::vector<platform::engine::GameObject*> children = object.Children();
    for (platform::engine::GameObject* child : children) {
        platform::engine::Destroy(*child);
    }
}

}  // namespace tobrins::ui::common
