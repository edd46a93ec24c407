/*
 * Builds the help popup by handing the inherited BuildInfo a header, a text and four icon names,
 * then adds the provider component to the same root.
 */
#include "ui/popup/promotions/RubyPromotionInfoPopupProvider.h"

#include "platform/engine/GameObject.h"

namespace tobrins::ui::popup::promotions {

void RubyPromotionInfoPopupProvider::Build(platform::engine::GameObject& root) {
    BuildInfo(root, {"RubyPromotionInfoPopup_Header",
                     "RubyPromotionInfoPopup_Text",
                     {"game.header-panel.icon.gem", "chest.small.Silver", "game.header-panel.icon.potion 1",
                      "chest.small.Royal"}});
    root.AddComponent<RubyPromotionInfoPopupProvider>();
}

}  // namespace tobrins::ui::popup::promotions
