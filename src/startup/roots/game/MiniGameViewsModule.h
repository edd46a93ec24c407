#pragma once

#include <memory>

namespace tobrins::platform::engine {
class ViewTemplateRegistry;
}
namespace tobrins::ui::window::minigames::storage {
class StorageMiniGameVisualisationFactory;
class StorageRewardPopups;
}  // namespace tobrins::ui::window::minigames::storage

namespace tobrins::startup {

class GameContext;

// The interface's part of the mode's mini-game: the storage game's view templates, the factory the
// host draws the game with and the popups of its paid prizes, handed to the mini-games module.
class MiniGameViewsModule final {
public:
    explicit MiniGameViewsModule(GameContext& ctx);
    ~MiniGameViewsModule();
    MiniGameViewsModule(const MiniGameViewsModule&) = delete;
    MiniGameViewsModule& operator=(const MiniGameViewsModule&) = delete;

    // After the popups, the rewards and the emitters, before the mini-games.
    void BindMiniGameViews();
    void ReleaseMiniGameViews();

private:
    // The mini-game window and its storage info popup, for the HUD's mini-game button.
    void BindMiniGameWindow();
    // The jettons shop popup and its help popup, for the HUD's jettons shop button.
    void BindJettonsShopPopup();

    GameContext& ctx_;
    std::unique_ptr<platform::engine::ViewTemplateRegistry> templates_;
    std::unique_ptr<ui::window::minigames::storage::StorageMiniGameVisualisationFactory> visualisations_;
    std::unique_ptr<ui::window::minigames::storage::StorageRewardPopups> rewardPopups_;
};

}  // namespace tobrins::startup
