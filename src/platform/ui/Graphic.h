#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/UiBehaviour.h"
#include "platform/ui/Vector2.h"

namespace tobrins::platform::ui {

class Canvas;
class RectTransform;

// Something a canvas shows in its object's rectangle, and what UI raycasts hit. Only
// graphics are hit: a button is pressed through the image on it or under it. A raycast target
// is hit wherever its rectangle is, however transparent it is, so an invisible full-screen
// image is how a screen catches input.
class Graphic : public UiBehaviour {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    // The colour's alpha alone, as fades change it.
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }

    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    // Added to the object when it has none.
    RectTransform& GetRectTransform() const;
    Canvas* GetCanvas() const;

    // A last say on a hit inside the rectangle, for graphics with holes or partial fills.
    virtual bool IsRaycastLocationValid(Vector2 screenPoint) const;

protected:
    Graphic() = default;

    void Awake() override;
    // Graphics report sizes to layouts: a change of what they show lays the parent out again.
    void SetLayoutDirty();
    void OnEnabledChanged() override { SetLayoutDirty(); }

private:
    Color color_ = Color::White();
    bool raycastTarget_ = true;
};

}  // namespace tobrins::platform::ui
