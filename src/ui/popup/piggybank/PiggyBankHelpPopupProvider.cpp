#include "ui/popup/piggybank/PiggyBankHelpPopupProvider.h"

#include "platform/engine/GameObject.h"

namespace tobrins::ui::popup::piggybank {

namespace {

// A tobrin collects, the gems fill the jar, the jar's gems go to the player.
constexpr commonpopups::AnimatedHelpPopupProvider::Part PiggyHelpParts[] = {
    {"Picture1", -300.0f, "worker_icon"},
    {"Arrow1", -150.0f, "ui.icon.help.arrow"},
    {"Picture2", 0.0f, "piggybank_icon"},
    {"Arrow2", 150.0f, "ui.icon.help.arrow"},
    {"Picture3", 300.0f, "game.header-panel.icon.gem"},
};

}  // namespace

void PiggyBankHelpPopupProvider::Build(platform::engine::GameObject& root) {
    BuildHelp(root, "PiggyBankHelpPopup_Title", "PiggyBankHelpPopup_Description", PiggyHelpParts);
    root.AddComponent<PiggyBankHelpPopupProvider>();
}

}  // namespace tobrins::ui::popup::piggybank
