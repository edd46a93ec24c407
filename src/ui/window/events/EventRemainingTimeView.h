#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "common/EventType.h"
#include "platform/engine/Behaviour.h"

namespace tobrins::common {
class UILocale;
}

namespace tobrins::ui::window::events {

// The label of the event windows that counts down to an event's start or end: "{event} starts in
// {time}" or "ends in", the time in words with two units at most, redrawn every frame. Parts:
// "DurationText" (a locale text).
class EventRemainingTimeView : public platform::engine::Behaviour {
public:
    static constexpr std::string_view StartsInToken = "EventStartsIn_1.7";
    static constexpr std::string_view EndsInToken = "EventEndsIn_1.7";

    static EventRemainingTimeView& Build(platform::engine::GameObject& parent, const char* name);

    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<EventRemainingTimeView>();
    }

    // The event whose name the label shows.
    void SetEventToken(tobrins::common::EventType eventType);
    // `date`: Unix seconds of the game clock.
    void RunStartsInTimer(std::int64_t date);
    void RunEndInTimer(std::int64_t date);
    // Replaces a running countdown. Its first frame shows the token; the next ones add the event's
    // name and the time left, until less than a second is left (the text then keeps what it shows).
    void RunRemainingTimer(std::string localizationToken, std::int64_t date);
    // Stops the countdown; the label shows the event's name.
    void StopRemainingTimer();

    bool IsDestroyed() const { return isDestroyed_; }
    bool IsCounting() const { return counting_; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    tobrins::common::UILocale* DurationText() const;
    std::int64_t Remaining() const;

    std::string localizationToken_;
    std::string eventToken_;
    std::int64_t date_ = 0;
    std::int64_t startFrame_ = -1;
    bool counting_ = false;
    bool isDestroyed_ = false;
};

}  // namespace tobrins::ui::window::events
