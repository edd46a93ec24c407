#pragma once

#include <functional>
#include <optional>
#include <string>

#include "config/ChestState.h"
#include "ui/window/chest/ChestUiView.h"

namespace tobrins::config {
class ChestsConfig;
}

namespace tobrins::ui::popup::chestinfo {

// Where the popups that offer or describe a chest read what it holds: the mode's chests, the chest
// contents service's states of a chest and the magic level's chest bonus.
struct ChestInfoSources {
    using StateOf = std::function<config::ChestState(const std::string& chestId)>;

    // How a chest's contents are worked out for the screen.
    enum class Level {
        // At the current mode's player level.
        Current,
        // At the main game's player level, also in a live event.
        MainGame,
    };

    const config::ChestsConfig* Chests = nullptr;
    StateOf State;
    StateOf StateFromMainMode;
    std::function<float()> MagicLevelChestBonus;

    // The chest view's data of the chest; none, logged with the id, when the mode has no such
    // chest (an id the chests no longer hold finds a chest of the same kind, as when it is paid).
    // forEventRewards lists the elixir with the main game's icon.
    std::optional<window::chest::ChestUiView::ViewData> Describe(const std::string& chestId, Level level,
                                                                 bool forEventRewards = false) const;
};

}  // namespace tobrins::ui::popup::chestinfo
