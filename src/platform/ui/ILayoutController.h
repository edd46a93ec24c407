#pragma once

namespace tobrins::platform::ui {

// Something that sets sizes and positions during a layout pass, top-down: parents before their
// children, each axis in turn (horizontal first, so heights may depend on widths).
class ILayoutController {
public:
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;

    // A self controller (a size fitter) changes its own rectangle and runs before the
    // controllers of the same object that place its children.
    virtual bool ControlsItself() const { return false; }

protected:
    ~ILayoutController() = default;
};

}  // namespace tobrins::platform::ui
