/*
 * Shows a fraction on a slider and swaps between a normal and a full look. Bind finds the parts by
 * name on first use, and SetValue writes the slider, then chooses the look from what the slider
 * reports. The slider is the only store of the value, so there is no separate copy to keep in
 * step.
 */
#include "ui/common/BaseProgressBar.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "ui/common/WidgetParts.h"

namespace tobrins::ui::common {
namespace {

// The slider only displays progress, so it is made non-interactable and the player cannot drag it.
platform::ui::Slider& BuildProgressSlider(platform::engine::GameObject& parent) {
    platform::engine::GameObject& bar = parts::Child(parent, "Slider", {0.0f, 0.0f}, {300.0f, 32.0f});
    bar.AddComponent<platform::ui::Image>();
    platform::engine::GameObject& fill = parts::Child(bar, "Fill", {0.0f, 0.0f}, {0.0f, 0.0f});
    fill.AddComponent<platform::ui::Image>();
    auto& slider = bar.AddComponent<platform::ui::Slider>();
    slider.SetInteractable(false);
    slider.SetFillRect(&platform::ui::RectTransform::Of(fill));
    return slider;
}

}  // namespace

BaseProgressBar& BaseProgressBar::Build(platform::engine::GameObject& parent, const char* name) {
    platform::engine::GameObject& root = parts::Child(parent, name, {0.0f, 0.0f}, {300.0f, 32.0f});
    BuildProgressSlider(root);
    parts::Child(root, "Progress", {0.0f, 0.0f}, {300.0f, 32.0f});
    parts::Child(root, "Filled", {0.0f, 0.0f}, {300.0f, 32.0f}).AddComponent<platform::ui::Image>();
    return root.AddComponent<BaseProgressBar>();
}

// Runs its lookup once, so the named children must exist before the first read or write of the
// value.
void BaseProgressBar::Bind() const {
    if (bound_) {
        return;
    }
    bound_ = true;
    slider_ = parts::ComponentAt<platform::ui::Slider>(Owner(), "Slider");
    progressBar_ = parts::ObjectAt(Owner(), "Progress");
    filledBar_ = parts::ObjectAt(Owner(), "Filled");
}

float BaseProgressBar::Value() const {
    Bind();
    return slider_ ? slider_->Value() : 0.0f;
}

void BaseProgressBar::SetValue(float value) {
    Bind();
    if (auto* slider = slider_.Get()) {
        slider->SetValue(std::clamp(value, 0.0f, 1.0f));
    }
    // Read back through the slider, not taken from the argument: 1.5 is stored as 1 and counts as
    // full, while a widget without a slider reads 0 and shows "Progress".
    const bool filled = IsFilled();
    parts::SetActive(progressBar_, !filled);
    parts::SetActive(filledBar_, filled);
}

bool BaseProgressBar::IsFilled() const {
    const float value = Value();
    // For values from 0 to 1 the tolerance is 0.000001, so 0.9999995 counts as full and 0.9999
    // does not.
    const float tolerance = std::max(0.000001f * std::max(std::fabs(value), 1.0f),
                                     8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(value - 1.0f) < tolerance;
}

}  // namespace tobrins::ui::common
