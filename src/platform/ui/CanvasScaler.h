#pragma once

#include <memory>

#include "platform/device/DeviceInfo.h"
#include "platform/ui/UiBehaviour.h"
#include "platform/ui/Vector2.h"

namespace tobrins::platform::ui {

enum class ScaleMode {
    // Canvas units are pixels times a fixed factor.
    ConstantPixelSize,
    // The canvas keeps the reference resolution's proportions as the screen changes.
    ScaleWithScreenSize,
};

enum class ScreenMatchMode {
    // Blends, in log space, between following the width (match 0) and the height (match 1).
    MatchWidthOrHeight,
    // The canvas never gets smaller than the reference resolution: the smaller ratio wins.
    Expand,
    // The canvas never gets larger than the reference resolution: the larger ratio wins.
    Shrink,
};

// Decides the scale factor of the root canvas on the same object: screen pixels per canvas
// unit, so views laid out for a reference resolution fit any screen.
class CanvasScaler : public UiBehaviour {
public:
    std::unique_ptr<engine::Behaviour> Clone() const override {
        return std::make_unique<CanvasScaler>(*this);
    }
    ScaleMode Mode() const { return mode_; }
    void SetMode(ScaleMode mode) { mode_ = mode; }

    // Used by ConstantPixelSize; a factor that is not positive is refused with a warning.
    float ConstantScaleFactor() const { return constantScaleFactor_; }
    void SetConstantScaleFactor(float factor);

    // A resolution that is not positive in both directions is refused with a warning.
    Vector2 ReferenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 resolution);

    ScreenMatchMode MatchMode() const { return matchMode_; }
    void SetMatchMode(ScreenMatchMode mode) { matchMode_ = mode; }

    // Kept within 0..1.
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match);

    // How many sprite pixels make one canvas unit at a sprite's own pixels-per-unit.
    float ReferencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float pixelsPerUnit);

    // The factor for a screen of the given size.
    float ScaleFactorFor(device::ScreenSize screen) const;

private:
    ScaleMode mode_ = ScaleMode::ConstantPixelSize;
    float constantScaleFactor_ = 1.0f;
    Vector2 referenceResolution_{800.0f, 600.0f};
    ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float match_ = 0.0f;
    float referencePixelsPerUnit_ = 100.0f;
};

}  // namespace tobrins::platform::ui
