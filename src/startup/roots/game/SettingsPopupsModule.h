#pragma once

namespace tobrins::startup {

class GameContext;

// The settings popup with its language and invitation popups; its restore button calls the
// purchases' restore.
class SettingsPopupsModule final {
public:
    explicit SettingsPopupsModule(GameContext& ctx);
    ~SettingsPopupsModule();
    SettingsPopupsModule(const SettingsPopupsModule&) = delete;
    SettingsPopupsModule& operator=(const SettingsPopupsModule&) = delete;

    void BindSettingsPopups();

private:
    friend class GameContext;

    GameContext& ctx_;
};

}  // namespace tobrins::startup
