/*
 * Shows a whole number as the parameter of a localized text and moves it to each new target with a
 * tween. The tween reads shown_ and writes its steps back through Show, which records the number
 * before it updates the text.
 */
#include "vudovorav/view/AnimatedCounter.h"

#include "common/LocaleArgument.h"
#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/tween/TweenTarget.h"
#include "platform/engine/tween/Tweens.h"

namespace tobrins::vudovorav::view {

std::unique_ptr<platform::engine::Behaviour> AnimatedCounter::Clone() const {
    auto copy = std::make_unique<AnimatedCounter>();
    // The duration alone is carried over: a clone starts again at 0.
    copy->tweenDuration_ = tweenDuration_;
    return copy;
}

void AnimatedCounter::Awake() {
    Show(shown_);
}

void AnimatedCounter::OnDestroy() {
    tween_.Kill();
}

void AnimatedCounter::SetValue(std::int32_t value) {
    // Compared with the target, not the shown number, so repeating a value mid-count does not
    // restart the tween.
    if (value == target_) {
        return;
    }
    target_ = value;
    // Stopped first, or two tweens would write shown_. At 40 on the way to 100, SetValue(10)
    // counts down from 40.
    tween_.Kill();
    platform::engine::tween::TweenTarget<int> number{[this] { return shown_; },
                                                     [this](const int& step) {
                                                         if (step != shown_) {
                                                             Show(step);
                                                         }
                                                     }};
    tween_ = platform::engine::tween::Tweens::To(std::move(number), value, tweenDuration_);
}

void AnimatedCounter::Show(std::int32_t value) {
    shown_ = value;
    if (auto* text = Owner().GetComponent<tobrins::common::UILocale>()) {
        text->SetParams({tobrins::common::LocaleArgument(value)});
    }
}

}  // namespace tobrins::vudovorav::view
