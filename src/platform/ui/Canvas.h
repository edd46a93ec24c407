#pragma once

#include <memory>

#include "platform/device/DeviceInfo.h"
#include "platform/ui/UiBehaviour.h"
#include "platform/ui/Vector2.h"

namespace tobrins::platform::ui {

class CanvasScaler;
struct Rect;

// Both modes cover the whole screen; the camera mode only records the distance a renderer
// would place the canvas at in front of its camera.
enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

// The root of a UI tree. A root canvas (one with no canvas above it) covers the screen: its
// RectTransform is the screen's size in canvas units, centred, and its transform scales canvas
// units to pixels by the scale factor (from a CanvasScaler on the same object, else its own).
// So the screen point of any element is its "world" position.
//
// A canvas below another is nested: its rectangle is laid out like any other, and its elements
// draw and take hits with the outer canvas's order unless it overrides the sorting.
// A disabled canvas shows nothing and takes no hits, nested canvases inside it included.
class Canvas : public UiBehaviour {
public:
    // The screen is read from the given device info, or from DeviceInfo::Current() at the time
    // of use when none is given.
    explicit Canvas(device::DeviceInfo* device = nullptr);
    Canvas(const Canvas& other);
    std::unique_ptr<engine::Behaviour> Clone() const override { return std::make_unique<Canvas>(*this); }

    RenderMode Mode() const { return mode_; }
    void SetMode(RenderMode mode) { mode_ = mode; }
    float PlaneDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance) { planeDistance_ = distance; }

    // Higher orders draw over lower ones and are hit first. Only root canvases and nested ones
    // that override the sorting have an order of their own.
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool override) { overrideSorting_ = override; }
    // The order this canvas's elements are sorted by: its own when it has one, else that of the
    // nearest canvas above that has one.
    int EffectiveSortingOrder() const;
    // The canvas whose order EffectiveSortingOrder gives.
    const Canvas& SortingCanvas() const;

    bool IsRootCanvas() const;
    Canvas* ParentCanvas() const;
    Canvas* RootCanvas();
    const Canvas* RootCanvas() const;

    // Screen pixels per canvas unit; nested canvases use their root's.
    float ScaleFactor() const;
    // The factor of a root canvas without a CanvasScaler; one that is not positive is refused.
    void SetScaleFactor(float factor);
    float ReferencePixelsPerUnit() const;

    device::ScreenSize ScreenSize() const;
    // The screen in canvas units.
    Vector2 Size() const;

protected:
    void Awake() override;
    // Keeps every transform under the canvas current once a frame, so code reading the engine
    // transforms directly sees where the layout put things.
    void LateUpdate() override;

private:
    friend class RectTransform;

    // Places the rectangles of the tree below `object` in `parentRect`, from the top down.
    static void SynchronizeSubtree(engine::GameObject& object, const Rect& parentRect);

    // Places a root canvas over the screen.
    void FitToScreen();
    const CanvasScaler* Scaler() const;
    device::DeviceInfo& Device() const;

    device::DeviceInfo* device_;
    RenderMode mode_ = RenderMode::ScreenSpaceOverlay;
    float planeDistance_ = 100.0f;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1.0f;
    bool fitting_ = false;
    Vector2 fittedSize_{-1.0f, -1.0f};
};

}  // namespace tobrins::platform::ui
