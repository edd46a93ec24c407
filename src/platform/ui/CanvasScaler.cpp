/*
 * Holds scaling settings and turns a screen size into pixels per canvas unit. The setters refuse
 * unusable numbers and keep the previous value, so ScaleFactorFor can divide by the reference
 * resolution without checking it again. It compares the screen with that resolution on each axis,
 * and the match mode decides how the two ratios become one factor.
 */
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "platform/log/Logger.h"

namespace tobrins::platform::ui {

namespace {

bool IsPositive(float value) {
    return std::isfinite(value) && value > 0.0f;
}

}  // namespace

void CanvasScaler::SetConstantScaleFactor(float factor) {
    if (!IsPositive(factor)) {
        log::Logger::Warning("UI> canvas scale factor {} refused, keeping {}", factor, constantScaleFactor_);
        return;
    }
    constantScaleFactor_ = factor;
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    // Both sides must pass before either is stored, so a refused pair never leaves a half-changed
    // resolution.
    if (!IsPositive(resolution.x) || !IsPositive(resolution.y)) {
        log::Logger::Warning("UI> reference resolution {}x{} refused, keeping {}x{}", resolution.x,
                             resolution.y, referenceResolution_.x, referenceResolution_.y);
        return;
    }
    referenceResolution_ = resolution;
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    if (std::isnan(match)) {
        log::Logger::Warning("UI> width-or-height match NaN refused, keeping {}", match_);
        return;
    }
    match_ = std::clamp(match, 0.0f, 1.0f);
}

void CanvasScaler::SetReferencePixelsPerUnit(float pixelsPerUnit) {
    if (!IsPositive(pixelsPerUnit)) {
        log::Logger::Warning("UI> reference pixels per unit {} refused, keeping {}", pixelsPerUnit,
                             referencePixelsPerUnit_);
        return;
    }
    referencePixelsPerUnit_ = pixelsPerUnit;
}

float CanvasScaler::ScaleFactorFor(device::ScreenSize screen) const {
    if (mode_ == ScaleMode::ConstantPixelSize) {
        return constantScaleFactor_;
    }
    // A screen without area would give a ratio of zero or less, whose logarithm is no finite
    // number.
    if (screen.width <= 0 || screen.height <= 0) {
        return 1.0f;
    }
    const float widthRatio = static_cast<float>(screen.width) / referenceResolution_.x;
    const float heightRatio = static_cast<float>(screen.height) / referenceResolution_.y;
    switch (matchMode_) {
        case ScreenMatchMode::MatchWidthOrHeight: {
            // Blending the logarithms makes match 0.5 treat doubling the width and halving the
            // height as cancelling out, which a linear blend would not.
            const float logWidth = std::log2(widthRatio);
            const float logHeight = std::log2(heightRatio);
            // With a 1000x1000 reference and a 2000x500 screen the logarithms are 1 and -1; match
            // 0.5 gives 0, hence factor 1, where averaging the ratios would give 1.25.
            return std::exp2(logWidth + (logHeight - logWidth) * match_);
        }
        case ScreenMatchMode::Expand:
            // The smaller ratio keeps the canvas at least as large as the reference: 1920x1080
            // shown on 1920x540 gives 0.5 and a canvas of 3840x1080 units.
            return std::min(widthRatio, heightRatio);
        case ScreenMatchMode::Shrink:
            // The larger ratio keeps the canvas within the reference: the same screen gives 1 and
            // 1920x540 units.
            return std::max(widthRatio, heightRatio);
    }
    return 1.0f;
}

}  // namespace tobrins::platform::ui
