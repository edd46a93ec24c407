#pragma once

namespace tobrins::startup {

class GameContext;

// The magic items' upgrade popups and the level-up popup they end with.
class ItemUpgradePopupsModule final {
public:
    explicit ItemUpgradePopupsModule(GameContext& ctx);
    ~ItemUpgradePopupsModule();
    ItemUpgradePopupsModule(const ItemUpgradePopupsModule&) = delete;
    ItemUpgradePopupsModule& operator=(const ItemUpgradePopupsModule&) = delete;

    void BindItemUpgradePopups();

private:
    friend class GameContext;

    GameContext& ctx_;
};

}  // namespace tobrins::startup
