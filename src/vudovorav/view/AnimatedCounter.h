#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/tween/Tween.h"

namespace tobrins::common {
class UILocale;
}

namespace tobrins::vudovorav::view {

// A number that counts up (or down) to each new value over a short time, shown as the parameter
// of the text beside it on the same object.
class AnimatedCounter final : public platform::engine::Behaviour {
public:
    static constexpr float DefaultTweenDuration = 0.5f;

    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    // A new target: the number runs from what it shows to it.
    void SetValue(std::int32_t value);
    std::int32_t Shown() const { return shown_; }
    std::int32_t Target() const { return target_; }
    void SetTweenDuration(float seconds) { tweenDuration_ = seconds; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Show(std::int32_t value);

    float tweenDuration_ = DefaultTweenDuration;
    std::int32_t shown_ = 0;
    std::int32_t target_ = 0;
    platform::engine::tween::Tween tween_;
};

}  // namespace tobrins::vudovorav::view
