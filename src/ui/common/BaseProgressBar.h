#pragma once

#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::platform::ui {
class Slider;
}

namespace tobrins::ui::common {

// A bar of a fraction from 0 to 1 that swaps its look once full. Parts: "Slider" (the bar),
// "Progress" (shown while not full) and, when the template has one, "Filled" (shown when full).
class BaseProgressBar : public platform::engine::Behaviour {
public:
    static BaseProgressBar& Build(platform::engine::GameObject& parent, const char* name);

    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<BaseProgressBar>();
    }

    // 0 without a bar.
    float Value() const;
    // Clamped to 0..1.
    void SetValue(float value);
    // Full up to the rounding of single-precision arithmetic.
    bool IsFilled() const;

private:
    void Bind() const;

    mutable bool bound_ = false;
    mutable platform::ui::ComponentRef<platform::ui::Slider> slider_;
    mutable std::weak_ptr<platform::engine::GameObject> progressBar_;
    mutable std::weak_ptr<platform::engine::GameObject> filledBar_;
};

}  // namespace tobrins::ui::common
