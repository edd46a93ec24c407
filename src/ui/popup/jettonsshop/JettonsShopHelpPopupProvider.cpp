#include "ui/popup/jettonsshop/JettonsShopHelpPopupProvider.h"

#include "platform/engine/GameObject.h"

namespace tobrins::ui::popup::jettonsshop {

namespace {

// Jettons buy a slot, the jettons spent fill the bonus bar, the full bar pays a chest.
constexpr commonpopups::AnimatedHelpPopupProvider::Part JettonsShopHelpParts[] = {
    {"Picture1", -300.0f, "jettons-icon"},      {"Arrow1", -150.0f, "ui.icon.help.arrow"},
    {"Picture2", 0.0f, "ui.bar.fill"},          {"Arrow2", 150.0f, "ui.icon.help.arrow"},
    {"Picture3", 300.0f, "chest.small.Golden"},
};

}  // namespace

void JettonsShopHelpPopupProvider::Build(platform::engine::GameObject& root) {
    BuildHelp(root, "JettonsShopHelpPopup_Title", "JettonsShopHelpPopup_Description", JettonsShopHelpParts);
    root.AddComponent<JettonsShopHelpPopupProvider>();
}

}  // namespace tobrins::ui::popup::jettonsshop
