#pragma once

namespace tobrins::startup {

class GameContext;

// The live event's presentation window and its popups of event mode.
class EventWindowsModule final {
public:
    explicit EventWindowsModule(GameContext& ctx);
    ~EventWindowsModule();
    EventWindowsModule(const EventWindowsModule&) = delete;
    EventWindowsModule& operator=(const EventWindowsModule&) = delete;

    void BindEventWindows();

private:
    friend class GameContext;

    GameContext& ctx_;
};

}  // namespace tobrins::startup
