/*
 * Measures the safe area's bottom inset on the level by projecting its corner and the screen's
 * corner and subtracting their z. Corners landing at z 3.5 and 2.0 give 1.5; their x is ignored.
 */
#include "field/view/CameraServiceExtensions.h"

#include "field/view/CameraService.h"
#include "platform/device/DeviceInfo.h"

namespace tobrins::field::view {

float CameraServiceExtensions::GetSafeAreaToLevelSpaceProjectionLength(const CameraService& cameraService) {
    const platform::device::ScreenRect safeArea = cameraService.SafeArea();
    const auto safeCorner = cameraService.ProjectScreenPointOnLevelPlane({safeArea.x, safeArea.y});
    const auto screenCorner = cameraService.ProjectScreenPointOnLevelPlane({0.0f, 0.0f});
    if (!safeCorner.has_value() || !screenCorner.has_value()) {
        return 0.0f;
    }
    return safeCorner->z - screenCorner->z;
}

}  // namespace tobrins::field::view
