/*
 * Shows progress as a slider, a readable count and an extra object that appears once the bar is
 * full. Build creates the children by name, and Bind later finds them by those same names, so the
 * two have to change together. Both SetValue overloads bind, write the text and pass a fraction to
 * Show, which moves the slider and then derives the full state from it.
 */
#include "ui/common/ProgressBar.h"

#include "common/BigIntExtensions.h"
#include "common/IntExtensions.h"
#include "common/UILocale.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/common/WidgetParts.h"

namespace tobrins::ui::common {

ProgressBar& ProgressBar::Build(platform::engine::GameObject& parent, const char* name) {
    platform::engine::GameObject& root = parts::Child(parent, name, {0.0f, 0.0f}, {300.0f, 40.0f});
    platform::engine::GameObject& bar = parts::Child(root, "Slider", {0.0f, 0.0f}, {300.0f, 40.0f});
    bar.AddComponent<platform::ui::Image>();
    platform::engine::GameObject& fill = parts::Child(bar, "Fill", {0.0f, 0.0f}, {0.0f, 0.0f});
    fill.AddComponent<platform::ui::Image>();
    auto& slider = bar.AddComponent<platform::ui::Slider>();
    // The slider only displays a value here, so the user must not be able to drag it.
    slider.SetInteractable(false);
    slider.SetFillRect(&platform::ui::RectTransform::Of(fill));
    parts::Child(root, "Filled", {0.0f, 0.0f}, {300.0f, 40.0f}).AddComponent<platform::ui::Image>();
    platform::engine::GameObject& text = parts::Child(root, "Text", {0.0f, 0.0f}, {300.0f, 40.0f});
    text.AddComponent<platform::ui::Text>().SetRaycastTarget(false);
    text.AddComponent<tobrins::common::UILocale>().Token = "ProgressBar_Count";
    return root.AddComponent<ProgressBar>();
}

void ProgressBar::Bind() const {
    if (bound_) {
        return;
    }
    // Set before the lookups, so they run once per instance; a part that isn't found then is not
    // searched for again.
    bound_ = true;
    progressBar_ = parts::ComponentAt<platform::ui::Slider>(Owner(), "Slider");
    filledProgressBar_ = parts::ObjectAt(Owner(), "Filled");
    progressText_ = parts::ComponentAt<tobrins::common::UILocale>(Owner(), "Text");
}

void ProgressBar::SetValue(std::int32_t current, std::int32_t target) {
    Bind();
    if (auto* text = progressText_.Get()) {
        text->SetParams({tobrins::common::IntExtensions::ToReadable(current),
                         tobrins::common::IntExtensions::ToReadable(target)});
    }
    // For example, 30 of 120 gives 0.25. The cast comes before the division, as integer division
    // would give 0.
    Show(target > 0 ? static_cast<float>(current) / static_cast<float>(target) : 0.0f);
}

void ProgressBar::SetValue(const platform::numeric::BigInteger& a, const platform::numeric::BigInteger& b,
                           const platform::numeric::BigInteger& value) {
    Bind();
    if (auto* text = progressText_.Get()) {
        // The text shows value against b; the lower end a only affects the fraction.
        text->SetParams({tobrins::common::BigIntExtensions::ToReadable(value),
                         tobrins::common::BigIntExtensions::ToReadable(b)});
    }
    Show(tobrins::common::BigIntExtensions::InverseLerp(a, b, value));
}

void ProgressBar::Show(float fraction) {
    if (auto* slider = progressBar_.Get()) {
        slider->SetValue(fraction);
    }
    // Has to follow the slider update, because IsFilled reads the slider's value back and would
    // otherwise report the previous state.
    parts::SetActive(filledProgressBar_, IsFilled());
}

// Binds by itself, so it may be asked before any value was set; without a slider the bar never
// counts as full.
bool ProgressBar::IsFilled() const {
    Bind();
    const auto* slider = progressBar_.Get();
    return slider != nullptr && slider->NormalizedValue() >= 1.0f;
}

}  // namespace tobrins::ui::common
