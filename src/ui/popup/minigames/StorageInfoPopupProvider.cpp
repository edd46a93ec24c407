#include "ui/popup/minigames/StorageInfoPopupProvider.h"

#include "platform/engine/GameObject.h"

namespace tobrins::ui::popup::minigames {

namespace {

// Jettons pay for a crate, the crate opens on a prize, one crate holds the grand prize.
constexpr commonpopups::AnimatedHelpPopupProvider::Part StorageInfoParts[] = {
    {"Picture1", -300.0f, "jettons-icon"},
    {"Arrow1", -150.0f, "ui.icon.help.arrow"},
    {"Picture2", 0.0f, "storage_mini_game.crate.1"},
    {"Arrow2", 150.0f, "ui.icon.help.arrow"},
    {"Picture3", 300.0f, "storage_mini_game.ultimate"},
};

}  // namespace

void StorageInfoPopupProvider::Build(platform::engine::GameObject& root) {
    BuildHelp(root, "StorageInfoPopup_Title", "StorageInfoPopup_Description", StorageInfoParts);
    root.AddComponent<StorageInfoPopupProvider>();
}

}  // namespace tobrins::ui::popup::minigames
