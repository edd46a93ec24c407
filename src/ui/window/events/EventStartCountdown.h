#pragma once

#include <cstdint>
#include <optional>

namespace tobrins::common {
class UILocale;
}

namespace tobrins::ui::window::events {

// The countdown to an event's start that the event windows show in their start-countdown text:
// the time left in two units, shown a frame late, until less than a second is left. The window
// steps it every frame while it runs.
class EventStartCountdown {
public:
    // Counts down to `date` (Unix seconds of the server clock) in place of the countdown before.
    void Run(std::int64_t date);
    void Stop();
    bool IsRunning() const { return date_.has_value(); }
    // One frame: the text gets the time left the frame before, then the time left now is worked out.
    void Step(tobrins::common::UILocale* text);

private:
    std::optional<std::int64_t> date_;
    std::optional<std::int64_t> previousRemaining_;
};

}  // namespace tobrins::ui::window::events
