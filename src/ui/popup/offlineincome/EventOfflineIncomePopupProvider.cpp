/*
 * Builds the live event's popup from the shared parts alone, with the claim button in the middle
 * at x 0.
 */
#include "ui/popup/offlineincome/EventOfflineIncomePopupProvider.h"

#include "platform/engine/GameObject.h"

namespace tobrins::ui::popup::offlineincome {

void EventOfflineIncomePopupProvider::Build(platform::engine::GameObject& root) {
    BuildCommon(root, "OfflineIncomePopup_Title", "OfflineIncomePopup_Claim", 0.0f);
    root.AddComponent<EventOfflineIncomePopupProvider>();
}

}  // namespace tobrins::ui::popup::offlineincome
