/*
 * Supplies the pictures, arrows and texts from which the shared help popup base builds this popup.
 */
#include "ui/popup/dailytasks/DailyTasksInfoPopupProvider.h"

#include "platform/engine/GameObject.h"

namespace tobrins::ui::popup::dailytasks {

namespace {

// A task done, its hammers, the weekly reward they pay for.
constexpr commonpopups::AnimatedHelpPopupProvider::Part DailyTasksInfoParts[] = {
    {"Picture1", -300.0f, "ui.icon.dailytasks"},
    {"Arrow1", -150.0f, "ui.icon.help.arrow"},
    {"Picture2", 0.0f, "hammerIcon"},
    {"Arrow2", 150.0f, "ui.icon.help.arrow"},
    {"Picture3", 300.0f, "game.header-panel.icon.gem"},
};

}  // namespace

// The base builds the objects first, then the provider is added to the finished root. The parts
// run from left to right, 150 units apart and centred on 0.
void DailyTasksInfoPopupProvider::Build(platform::engine::GameObject& root) {
    BuildHelp(root, "DailyQuest_InfoTitle", "DailyQuest_InfoDescription", DailyTasksInfoParts);
    root.AddComponent<DailyTasksInfoPopupProvider>();
}

}  // namespace tobrins::ui::popup::dailytasks
