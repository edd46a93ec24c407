#pragma once

#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/ReadOnlyReactiveProperty.h"

namespace tobrins::startup {

// The target of the loading bar while the global services start. Every progress step adds one
// share when it completes. There are 42 such steps and the share is 1/43, so a finished start-up
// stands at 42/43 (98 percent): the bar never reads 100 before the game scene is up.
class StartupProgress {
public:
    static constexpr float StepShare = 1.0f / 43.0f;

    StartupProgress() = default;
    StartupProgress(const StartupProgress&) = delete;
    StartupProgress& operator=(const StartupProgress&) = delete;

    // What the loading window shows, from 0 on.
    const platform::reactive::ReadOnlyReactiveProperty<float>& LoadingProgress() const { return value_; }
    float Value() const { return value_.Value(); }

    void Advance() { value_.SetValue(value_.Value() + StepShare); }

private:
    platform::reactive::ReactiveProperty<float> value_{0.0f};
};

}  // namespace tobrins::startup
