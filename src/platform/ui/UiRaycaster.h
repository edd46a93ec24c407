#pragma once

#include <vector>

#include "platform/ui/RaycastResult.h"
#include "platform/ui/Vector2.h"

namespace tobrins::platform::ui {

// UI raycasts over every live GraphicRaycaster.
class UiRaycaster {
public:
    // The graphics under a screen point, top-most first (see RaycastResult for the order).
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);

    // Whether a lies over b.
    static bool IsAbove(const RaycastResult& a, const RaycastResult& b);
    static void Sort(std::vector<RaycastResult>& results);
};

}  // namespace tobrins::platform::ui
