#pragma once

namespace tobrins::startup {

class GameContext;

// The feedback form with its request and sent popups, and the permission and tracking popups.
class SupportPopupsModule final {
public:
    explicit SupportPopupsModule(GameContext& ctx);
    ~SupportPopupsModule();
    SupportPopupsModule(const SupportPopupsModule&) = delete;
    SupportPopupsModule& operator=(const SupportPopupsModule&) = delete;

    void BindSupportPopups();

private:
    friend class GameContext;

    GameContext& ctx_;
};

}  // namespace tobrins::startup
