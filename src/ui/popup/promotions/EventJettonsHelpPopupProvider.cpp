/*
 * Fills the root of the jettons help popup with a header key, a text key and alternating jetton
 * and chest icons, then attaches the provider component.
 */
#include "ui/popup/promotions/EventJettonsHelpPopupProvider.h"

#include "platform/engine/GameObject.h"

namespace tobrins::ui::popup::promotions {

void EventJettonsHelpPopupProvider::Build(platform::engine::GameObject& root) {
    BuildInfo(root, {"EventJettonsHelpPopup_Header",
                     "EventJettonsHelpPopup_Text",
                     {"jettons-icon", "chest.small.Wooden", "jettons-icon", "chest.small.Golden"}});
    root.AddComponent<EventJettonsHelpPopupProvider>();
}

}  // namespace tobrins::ui::popup::promotions
