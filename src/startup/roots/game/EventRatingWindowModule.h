/*
 * Declares the module that registers the rating window's builder; it owns no services and keeps
 * only a reference to the GameContext, which must outlive it.
 */
#pragma once

namespace tobrins::startup {

class GameContext;

// The event's rating window.
class EventRatingWindowModule final {
public:
    explicit EventRatingWindowModule(GameContext& ctx);
    ~EventRatingWindowModule();
    EventRatingWindowModule(const EventRatingWindowModule&) = delete;
    EventRatingWindowModule& operator=(const EventRatingWindowModule&) = delete;

    void BindEventRatingWindow();

private:
    friend class GameContext;

    GameContext& ctx_;
};

}  // namespace tobrins::startup
