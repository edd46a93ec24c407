/*
 * Assembles the plain gift layout from the shared frame, adding no parts, then attaches the
 * component to the root.
 */
#include "ui/popup/gifts/GiftPopupProviderV1.h"

#include "platform/engine/GameObject.h"

namespace tobrins::ui::popup::gifts {

void GiftPopupProviderV1::Build(platform::engine::GameObject& root) {
    BuildGiftFrame(root, "GiftPopup_Get");
    root.AddComponent<GiftPopupProviderV1>();
}

}  // namespace tobrins::ui::popup::gifts
