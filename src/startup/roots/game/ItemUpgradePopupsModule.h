#pragma once

namespace tobrins::startup {

class GameContext;

// The magic items' upgrade popups and the level-up popup they end with, and the magic-level window
// the items are upgraded from.
class ItemUpgradePopupsModule final {
public:
    explicit ItemUpgradePopupsModule(GameContext& ctx);
    ~ItemUpgradePopupsModule();
    ItemUpgradePopupsModule(const ItemUpgradePopupsModule&) = delete;
    ItemUpgradePopupsModule& operator=(const ItemUpgradePopupsModule&) = delete;

    void BindItemUpgradePopups();
    // The magic-level window, in the main game and in events, and its level-up popup.
    void BindMagicLevelWindow();

private:
    friend class GameContext;

    GameContext& ctx_;
};

}  // namespace tobrins::startup
