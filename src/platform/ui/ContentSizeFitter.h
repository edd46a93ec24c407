#pragma once

#include <memory>

#include "platform/ui/ILayoutController.h"
#include "platform/ui/UiBehaviour.h"

namespace tobrins::platform::ui {

// Sizes its own object to what the object's layout elements ask for (typically a layout group
// that adds up its children), e.g. a scroll view's content that grows with its list.
class ContentSizeFitter : public UiBehaviour, public ILayoutController {
public:
    std::unique_ptr<engine::Behaviour> Clone() const override {
        return std::make_unique<ContentSizeFitter>(*this);
    }
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode HorizontalFit() const { return horizontal_; }
    void SetHorizontalFit(FitMode mode);
    FitMode VerticalFit() const { return vertical_; }
    void SetVerticalFit(FitMode mode);

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    bool ControlsItself() const override { return true; }

protected:
    void OnEnabledChanged() override { SetDirty(); }

private:
    void Fit(int axis);
    void SetDirty();

    FitMode horizontal_ = FitMode::Unconstrained;
    FitMode vertical_ = FitMode::Unconstrained;
};

}  // namespace tobrins::platform::ui
