#pragma once

namespace tobrins::field::view {

class CameraService;

class CameraServiceExtensions {
public:
    // How far, in level units along z, the bottom screen inset outside the device's safe area
    // reaches on the level plane; 0 when either corner misses the plane.
    static float GetSafeAreaToLevelSpaceProjectionLength(const CameraService& cameraService);
};

}  // namespace tobrins::field::view
