#pragma once

#include <cstdint>
#include <limits>
#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/ui/Color.h"

namespace tobrins::common {
class UILocale;
}

namespace tobrins::ui::window {

// A countdown to a moment of the game clock, drawn only when its whole number of seconds changes
// and held at 0 once the moment has passed. Parts: "TimerRoot" holding "Text".
class TimeView : public platform::engine::Behaviour {
public:
    static TimeView& Build(platform::engine::GameObject& parent, const char* name);

    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<TimeView>();
    }

    // Unix seconds of the game clock.
    void SetEndTime(std::int64_t endTimeUtc);
    std::int64_t SecondsLeft() const;
    void SetSecondsLeft(std::int64_t seconds);
    void SetColor(platform::ui::Color colour);
    void SetIsVisible(bool isVisible);
    void UpdateViewIfRequired();

protected:
    void LateUpdate() override;
    // The time in words, two units at most; the promotions' timers draw theirs otherwise.
    virtual void UpdateTimerView(std::int64_t seconds, tobrins::common::UILocale& text);

private:
    tobrins::common::UILocale* TimerText() const;

    std::int64_t endTimeUtc_ = 0;
    std::int64_t lastUpdateSecondsLeft_ = std::numeric_limits<std::int64_t>::min();
};

}  // namespace tobrins::ui::window
