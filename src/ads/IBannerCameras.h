#pragma once

#include "platform/device/DeviceInfo.h"

namespace tobrins::ads {

// The screen and the two cameras (the field's and the interface's) that make room for the banner.
// The game scene's root answers from its world camera, its UI camera and the device.
class IBannerCameras {
public:
    virtual ~IBannerCameras() = default;

    // In screen pixels.
    virtual float ScreenWidth() const = 0;
    virtual float ScreenHeight() const = 0;
    // The screen's safe area in screen pixels, origin bottom left: its y is the bottom inset.
    virtual platform::device::ScreenRect SafeArea() const = 0;
    // The vertical viewport coordinate (0 at the bottom to 1 at the top) of a screen point in the
    // world camera.
    virtual float WorldViewportY(float screenX, float screenY) const = 0;
    // Sets the viewport rectangle (fractions of the screen, origin bottom left) of both cameras.
    virtual void SetViewports(const platform::device::ScreenRect& viewport) = 0;

protected:
    IBannerCameras() = default;
    IBannerCameras(const IBannerCameras&) = default;
    IBannerCameras& operator=(const IBannerCameras&) = default;
};

}  // namespace tobrins::ads
